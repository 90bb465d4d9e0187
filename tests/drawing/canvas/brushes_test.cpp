/*
 * Checks a brush from its stamp up to its sound. A brush caches a pixmap and a texture and
 * rebuilds them when Set changes something; a collection picks the brush for the next dab; a
 * preset hands out one collection per zone and drives the paint sound. Since destruction shows its
 * effect after a step of the host, the tests step before they look for what should be gone.
 */
#include <gtest/gtest.h>

#include <set>

#include "drawing/canvas/canvas_brush_preset.h"
#include "engine/assets/resources.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"
#include "interaction/audio/audio.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

constexpr Color32 White{255, 255, 255, 255};
// An empty reference: a brush given no picture still makes a stamp of its own.
const Ref<Texture> Disc;

TEST(Brush, RebuildsOnlyWhatAChangeTouches) {
    Testing::TestHost host;
    CanvasPainterBrush brush(Disc, 9.5f, White);
    const auto stamp = brush.CachedPixmap();
    const auto texture = brush.CachedTexture();
    EXPECT_EQ(std::pair(texture->Filter(), texture->Wrap()), std::pair(FilterMode::Point, WrapMode::Clamp));
    EXPECT_FALSE(brush.Set(Disc, 9.5f, White));
    EXPECT_EQ(brush.CachedPixmap(), stamp);

    // A new colour calls for a new pixmap, while the texture object is kept and so stays valid for
    // whoever holds it.
    EXPECT_TRUE(brush.Set(Disc, 9.5f, {10, 20, 30, 128}));
    EXPECT_NE(brush.CachedPixmap(), stamp);
    EXPECT_EQ(brush.CachedTexture(), texture);
    // The pixel lies on the stamp's left rim and is partly covered: alpha falls from 128 to 60,
    // but the colour is not darkened.
    EXPECT_EQ((*brush.CachedPixmap())(0, 4), (Color32{10, 20, 30, 60}));

    brush.Clear();
    host.Step();
    EXPECT_FALSE(texture || brush.CachedPixmap());
    EXPECT_EQ(brush.Width(), 0);
}

TEST(Brush, KeepsThePicturesProportionsAndNeverDestroysIt) {
    Testing::TestHost host;
    const Ref<Texture> picture = PixmapTextureExtensions::ToTexture(Pixmap(40, 20, White), false);
    CanvasPainterBrush brush(picture, 0, White);
    // Size 0 keeps the picture's own size, and the brush size is its longer side. With 10.4 the 40
    // by 20 picture becomes 10 by 5.
    EXPECT_EQ(Vector3(brush.BrushSize(), brush.Width(), brush.Height()), Vector3(40, 40, 20));
    brush.Set(picture, 10.4f, White);
    EXPECT_EQ(brush.CachedPixmap()->Size(), Int2D(10, 5));

    // Scaled to a width of 3, a height of 1 shrinks to 3 / 40 and ends as 0.
    brush.Set(New<Pixmap<Color32>>(40, 1, White), 3, White);
    EXPECT_EQ(brush.Height(), 0) << "too thin to stamp anything";
    host.Step();
    EXPECT_TRUE(picture);
}

TEST(BrushCollection, RotatesWithoutRepeatingItself) {
    const struct {
        int count;
        bool random;
        // The steps forward that may occur. With five brushes, 0 would repeat the last one and 4
        // would go back to the one before it in the row, so neither may turn up.
        std::set<int> steps;
    } cases[] = {
        {5, true, {1, 2, 3}},
        {5, false, {1}},
        {2, true, {1}},
        {1, true, {0}},
    };
    for (const auto& [count, random, steps] : cases) {
        DrawableBrushCollection collection(std::vector(count, Disc));
        std::set<int> seen;
        for (int dab = 0; dab < 200; ++dab) {
            const int before = collection.current_id;
            collection.Advance(random);
            // Adding `count` keeps the remainder from going negative when the index wraps round.
            seen.insert((collection.current_id - before + count) % count);
        }
        EXPECT_EQ(seen, steps) << count;
    }
}

TEST(BrushPreset, SoundFollowsTheStrokeAndStopsWithItsZone) {
    Testing::TestHost host;
    // One object serves as the zone and as the main camera.
    const auto zone = host.Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    CanvasBrushPreset preset;
    preset.paintSound = Resources::Load<AudioClip>("Sounds/pencil_loop");
    preset.Initialize();
    const auto brushes = preset.GetBrushCollection(*zone);
    EXPECT_EQ(preset.GetBrushCollection(*zone), brushes);
    // Reports the stroke twice within one step, the second time standing still, and reads the
    // volume after both.
    const auto volumeAfter = [&](float speed, bool eraser) {
        host.Step();
        preset.UpdateSound(eraser, speed, {.scale = 0.1f});
        preset.UpdateSound(eraser, 0, {.scale = 0.1f});
        return Audio::FindSound(preset.paintSound)->Volume();
    };
    EXPECT_FLOAT_EQ(volumeAfter(10, false), 0.8f);
    // The two values fit a volume that closes four fifths of the gap to 1 at each step: 0.8 + 0.8
    // × 0.2 = 0.96. The eraser then plays at half of that.
    EXPECT_FLOAT_EQ(volumeAfter(10, false), 0.96f);
    EXPECT_FLOAT_EQ(volumeAfter(10, true), 0.48f);

    preset.ClearBrushCollection(*zone);
    host.Step();
    EXPECT_FALSE(Audio::FindSound(preset.paintSound));
    EXPECT_NE(preset.GetBrushCollection(*zone), brushes);
}

}  // namespace
}  // namespace Tavo::ToolKit
