#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class Material;
class Renderer;
class Texture;
}  // namespace Tavo

namespace Tavo::ToolKit {

class ContourDrawable;
class TvAnimReplaceTextures;

/// Swaps a zone's picture when an animation changes its frame, and tints the other frames with the colour that the
/// child gave the zone.
class ContourFrameAnim : public Component {
public:
    static constexpr int DefaultFrame = -1;

    static void Describe(Type<ContourFrameAnim>& type);

    void Init();
    void ReplaceTexture(int index);

private:
    void WhenCreated() override { Init(); }
    void WhenStarted() override { Init(); }
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

    void AE_ReplaceTexture(int index, const Ref<SceneObject>& object);
    void Show(int index);
    /// Each answers whether it showed the default frame.
    bool ShowTexture(int index);
    bool ShowMaterial(int index);

    Ref<Renderer> rndr;
    Ref<ContourDrawable> drawable;
    Ref<TvAnimReplaceTextures> tex_replacer;
    Ref<Material> defaultMaterial;
    Ref<Texture> defaultTexture;
    int currentFrame = DefaultFrame;
};

}  // namespace Tavo::ToolKit
