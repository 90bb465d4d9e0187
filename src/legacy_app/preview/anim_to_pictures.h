#pragma once

#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace Tavo::Plimsy {

/// Writes what its object's camera sees into numbered PNG files. Time runs only while it does.
class AnimToPictures : public Component {
public:
    static void Describe(Type<AnimToPictures>& type);

    void SetPlay(bool value) { play = value; }

    /// The files are "<path>_000.png" and so on.
    std::string path = "./stickers/anim_pers1/pers";
    /// Pixels to a world unit.
    float scaleFrame = 0.5f;
    bool play = true;
    float speed = 1;
    /// The frames between two pictures.
    int skip = 3;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Capture(const std::string& file);

    Ref<Camera> camera;
    Ref<RenderTexture> target;
    Ref<Texture2D> picture;
    int frameNumber = 0;
    int framesToSkip = 0;
};

}  // namespace Tavo::Plimsy
