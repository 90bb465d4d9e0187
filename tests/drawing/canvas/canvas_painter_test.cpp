/*
 * Paints on both canvas painters and reads the pixels back. Dabs go in between Begin and End and
 * land on tiles that are made on demand under the painter's parent; neighbouring tiles share one
 * column or row. The CPU tests read the tile textures directly after End, the GPU test must let
 * the cameras render first, and the tests with graphics photograph the canvas. Tile parts go back
 * to shared pools on Dispose, so several tests also check what a later painter gets from there.
 */
#include <gtest/gtest.h>

#include "drawing/canvas/canvas_painter_cpu.h"
#include "drawing/canvas/canvas_painter_gpu.h"
#include "drawing/canvas/tile_pools.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/render/mesh_renderer.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
using Indices = std::vector<Int2D>;

// Brush size 0 keeps the pixmap's own side, so the stamp has hard edges and its extent can be
// counted in pixels.
Ref<CanvasPainterBrush> Square(int side, Color32 color) {
    return New<CanvasPainterBrush>(New<Pixmap<Color32>>(side, side, White), 0.0f, color);
}

// Paints the points as one batch. The result counts the tiles that changed and not the dabs: one
// dab across a border gives 2.
int Dabs(CanvasPainter& painter, std::initializer_list<Vector2> points) {
    painter.Begin();
    for (const Vector2& point : points) painter.Paint(point.x, point.y);
    return painter.End();
}

/// What the tile's texture holds for a canvas pixel.
Color32 Shown(const CanvasPainter& painter, Int2D index, Int2D pixel) {
    // The tile must exist. Its origin is taken off to get from canvas to tile pixels; tile (1, 0)
    // starts at x = 63, which is also the last column of tile (0, 0).
    const TextureTile& tile = *painter.Tiles().At(index);
    return tile.texture_front_2d->GetPicture().At(pixel.X - tile.Origin().X, pixel.Y - tile.Origin().Y);
}

/// What a camera sees of the first 32 by 32 canvas pixels, on blue.
Picture Photograph() {
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    // An orthographic size of 16 around 15.5 shows -0.5 to 31.5, so canvas pixel n falls exactly
    // on picture pixel n.
    camera->transform().SetPosition({15.5f, 15.5f, -10});
    camera->SetOrthographicSize(16);
    camera->SetBackgroundColor(Colors::Blue);
    camera->SetTargetTexture(New<RenderTexture>(32, 32));
    camera->Render();
    const ScopedView view(View::Of(camera->TargetTexture()));
    return Immediate::ReadPixels({0, 0, 32, 32});
}

class CpuCanvas : public testing::Test {
protected:
    explicit CpuCanvas(const Testing::TestOptions& options = {}) : host(options) {
        painter.Parent = SceneObject::Create("Canvas")->transform();
        painter.BackgroundColor = White;
        painter.Brush = Square(10, Red);
    }

    // Declared before the painter, so the host is there first and outlives it.
    Testing::TestHost host;
    CanvasPainter_CPU painter;
};

TEST_F(CpuCanvas, PaintsTheSharedColumnOfBothTiles) {
    EXPECT_EQ(Dabs(painter, {}), 0);
    // A stamp of side 10 at x = 66 covers 61 to 70, which makes 70 the last red column. Column 63
    // must be painted in both tiles.
    EXPECT_EQ(Dabs(painter, {{65, 20}, {66, 20}}), 2);
    EXPECT_EQ(Shown(painter, {0, 0}, {63, 20}), Red);
    EXPECT_EQ(Shown(painter, {1, 0}, {63, 20}), Red);
    EXPECT_EQ(Shown(painter, {1, 0}, {70, 24}), Red);
    EXPECT_EQ(Shown(painter, {1, 0}, {71, 24}), (Color32{255, 255, 255, 0}));
    EXPECT_EQ(painter.Tiles().At({1, 0})->tfm->Name(), "1,0");
}

TEST_F(CpuCanvas, MakesTilesOnlyWhereItMay) {
    // The dab at (0, 0) covers -5 to 4 and so touches four tiles. One is marked false and (-1, 0)
    // is not listed, which leaves two. The eraser makes no tiles, and a point that is not a number
    // paints nothing.
    painter.AllowedTiles = TileSet{{{-1, -1}, true}, {{0, -1}, false}, {{0, 0}, true}};
    painter.EraserMode = true;
    EXPECT_EQ(Dabs(painter, {{0, 0}}), 0);
    painter.EraserMode = false;
    Dabs(painter, {{0, 0}, {NAN, 0}});
    EXPECT_EQ(painter.Tiles().Keys(), (Indices{{-1, -1}, {0, 0}}));
    EXPECT_EQ(Shown(painter, {-1, -1}, {-5, -5}), Red);
}

TEST_F(CpuCanvas, AnotherColourOrTheEraserStartsWithAWholeDab) {
    Dabs(painter, {{20, 20}, {21, 20}});
    // The last red dab covered x from 16 to 25, the first blue one covers 17 to 26. Were just the
    // new edge stamped, column 26 alone would turn blue and the pixel at 20 would stay red.
    painter.Brush->Set(painter.Brush->BrushPixmap(), 0, Blue);
    Dabs(painter, {{22, 20}, {23, 20}});
    EXPECT_EQ(Shown(painter, {0, 0}, {20, 20}), Blue);
    painter.EraserMode = true;
    Dabs(painter, {{24, 20}});
    // Erasing takes the alpha and leaves the colour.
    EXPECT_EQ(Shown(painter, {0, 0}, {20, 20}), (Color32{0, 0, 255, 0}));

    painter.Brush = nullptr;
    EXPECT_EQ(Dabs(painter, {{24, 20}}), 0);
    EXPECT_FALSE(painter.IsStroke());
}

TEST_F(CpuCanvas, RestoresAPictureAndDropsTilesMidBatch) {
    Pixmap picture(70, 4, Red);
    picture(69, 3) = Blue;
    painter.Begin();
    // Placed at (1, 1), the picture spans x from 1 to 70 and so two tiles; its corner (69, 3)
    // lands on (70, 4).
    painter.InitFromPixmap(picture, 1, 1);
    // The key alone counts here: tile (1, 0) stays although its value is false. The dropped tile
    // is no longer counted by End.
    painter.IntersectTileSet({{{1, 0}, false}});
    EXPECT_EQ(painter.End(), 1);
    EXPECT_EQ(Shown(painter, {1, 0}, {70, 4}), Blue);
    EXPECT_EQ(painter.Parent->ChildCount(), 1);
}

TEST_F(CpuCanvas, ReusesTilePartsCleanAlsoAfterASweep) {
    Dabs(painter, {{20, 20}});
    const Ref<Transform> quad = painter.Tiles().At({0, 0})->tfm;
    painter.Dispose();
    // A second Dispose must do nothing; parts handed back twice could end up in two tiles at once.
    painter.Dispose();
    EXPECT_FALSE(quad->sceneObject().ActiveSelf());
    // The sweep must spare the mesh and material of pooled parts, which the next painter takes
    // over below.
    RuntimeAssets::GCCollect();

    CanvasPainter_CPU next;
    next.Brush = Square(2, Blue);
    Dabs(next, {{5, 5}});
    host.Step();
    const TextureTile& tile = *next.Tiles().At({0, 0});
    EXPECT_EQ(tile.tfm, quad);
    EXPECT_TRUE(tile.mesh && tile.material && quad->sceneObject().ActiveSelf());
    // The earlier painter left red here, so a reused pixmap has to be cleared.
    EXPECT_EQ(Shown(next, {0, 0}, {20, 20}).a, 0);
    EXPECT_EQ(TilePools::Get().pixmaps.Count(), 1);
}

TEST_F(CpuCanvas, CanBeDisposedWhileItsParentIsTornDown) {
    struct Owner : Component {
        void WhenDestroyed() override { painter->Dispose(); }
        Ref<CanvasPainter> painter;
    };
    // The painter is disposed from within the destruction of its parent, when its tile quads are
    // going down too. Such quads must not go back to the pool, where a later painter would pick up
    // dead objects.
    painter.Parent->sceneObject().AddComponent<Owner>()->painter = painter;
    Dabs(painter, {{20, 20}});
    Destroy(painter.Parent->sceneObject());
    host.Step();
    EXPECT_EQ(TilePools::Get().quads.Count(), 0);
    EXPECT_EQ(TilePools::Get().textures.CountActive(), 0);
}

class ShownCanvas : public CpuCanvas {
protected:
    ShownCanvas() : CpuCanvas({.graphics = true, .width = 64, .height = 64}) { painter.TileSize = 16; }
};

TEST_F(ShownCanvas, ShowsDabsAcrossTilesWithoutASeam) {
    // With tiles of 16 the borders run through pixel 15, so this dab of 10 to 19 lies on four
    // tiles and the diagonal crosses their common corner.
    Dabs(painter, {{15, 15}});
    const Picture picture = Photograph();
    for (int i = 11; i < 19; ++i) EXPECT_EQ(picture.At(i, i), Red) << i;
    EXPECT_EQ(picture.At(8, 15), Blue);
    EXPECT_EQ(picture.At(21, 15), Blue);
}

TEST_F(ShownCanvas, HidesPaintOutsideTheMask) {
    Pixmap mask(2, 1, Color32{255, 0, 255, 255});
    mask(1, 0) = {0, 255, 0, 0};
    for (const char* keyword : {"VECTOR_OFF", "VECTOR_ON"}) {
        painter.Dispose();
        painter.CanvasMaterial = Material::Create("Painter/CanvasMaskedShader");
        painter.CanvasMaterial->SetTexture("_MaskTex", PixmapTextureExtensions::ToTexture(mask, false));
        // The mask covers x from 4 to 24, so its left texel ends at 14. Of the samples, 9 falls on
        // the left texel and is hidden, 19 falls on the right one and shows, and 28 lies outside
        // the mask and is hidden as well.
        painter.CanvasMaterial->SetVector("_OffsetSize", {4, 0, 20, 32});
        painter.CanvasMaterial->EnableKeyword(keyword);
        painter.Brush = Square(32, Red);
        Dabs(painter, {{16, 16}});
        const Picture picture = Photograph();
        EXPECT_EQ((std::vector{picture.At(9, 9), picture.At(19, 9), picture.At(28, 9)}), (std::vector{Blue, Red, Blue}))
            << keyword;
    }
}

TEST(GpuCanvas, PaintsAndErasesWhenTheCamerasRender) {
    Testing::TestHost host({.graphics = true, .width = 8, .height = 8});
    CanvasPainter_GPU painter;
    painter.Parent = SceneObject::Create("Canvas")->transform();
    // The parent's scale must not change which canvas pixels a dab reaches.
    painter.Parent->SetLocalScale({3, 2, 1});
    painter.Brush = Square(9, Red);
    EXPECT_EQ(Dabs(painter, {{63, 20}}), 2);
    // The dabs are drawn when the cameras render, so each batch gets its step before the brush or
    // the mode changes.
    host.Step();
    painter.Brush = Square(3, Blue);
    Dabs(painter, {{10, 10}, {59, 16}});
    host.Step();
    painter.EraserMode = true;
    Dabs(painter, {{63, 24}});
    host.Step();

    // What an untouched pixel holds when no background colour has been set.
    constexpr Color32 Blank{128, 128, 128, 0};
    const struct {
        Int2D tile, pixel;
        // The red stamp covers x from 59 to 67, the blue ones 9 to 11 and 58 to 60, and the eraser
        // 62 to 64. The pairs sit on either side of these edges, and the erased pixel keeps its
        // red with alpha 0.
        Color32 color;
    } cases[] = {
        {{0, 0}, {11, 9}, Blue}, {{0, 0}, {12, 9}, Blank},  {{0, 0}, {60, 17}, Blue},           {{0, 0}, {61, 17}, Red},
        {{1, 0}, {67, 16}, Red}, {{1, 0}, {68, 16}, Blank}, {{1, 0}, {63, 23}, {255, 0, 0, 0}},
    };
    for (const auto& [tile, pixel, color] : cases) EXPECT_EQ(Shown(painter, tile, pixel), color) << pixel.ToString();
    EXPECT_FALSE(painter.Tiles().At({0, 0})->tex_painter->Enabled());
    painter.Dispose();
}

}  // namespace
}  // namespace Tavo::ToolKit
