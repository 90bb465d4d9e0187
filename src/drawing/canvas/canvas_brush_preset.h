#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/canvas/canvas_painter_brush.h"
#include "drawing/canvas/sound_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/type.h"
#include "engine/render/texture.h"

namespace Tavo::ToolKit {

/// One zone's brushes of a preset, one for each picture, which take turns from dab to dab.
class DrawableBrushCollection {
public:
    /// An unset texture, or none at all, stands for the round disc.
    explicit DrawableBrushCollection(const std::vector<Ref<Texture>>& textures);

    void Update(float size, Color32 color);
    void Clear();

    const Ref<CanvasPainterBrush>& CurrentBrush() const;
    /// Moves on to the next brush or, with `random`, to any but the current one and the one before it.
    void Advance(bool random);

    std::vector<Ref<CanvasPainterBrush>> brushes;
    int current_id = 0;
};

/// A family of brush pictures with their spacing, size and sounds.
class CanvasBrushPreset {
public:
    static void Describe(Type<CanvasBrushPreset>& type);

    /// Gives a preset without pictures the one slot of the disc, and forgets all collections.
    void Initialize();

    /// The zone's own brushes, made at the first request.
    Ref<DrawableBrushCollection> GetBrushCollection(const Object& drawable);
    /// Forgets the zone's brushes, if it has any, and then stops the sounds, which it will no longer fade.
    void ClearBrushCollection(const Object& drawable);

    /// `speed` is the length painted in this frame.
    void UpdateSound(bool isEraser, float speed, const PaintSoundSettings& settings);
    void StopSounds();

    std::string name;
    /// The distance between dabs, in brush sizes.
    float interval = 0;
    /// A factor on the brush size.
    float scale = 1;
    bool random = true;
    /// Readable ones.
    std::vector<Ref<Texture>> textures;
    Ref<AudioClip> paintSound;
    Ref<AudioClip> eraseSound;
    SoundState paintSoundState;
    SoundState eraseSoundState;

private:
    /// By the zone's instance id, which is never used twice.
    std::unordered_map<int, Ref<DrawableBrushCollection>> collections;
};

}  // namespace Tavo::ToolKit
