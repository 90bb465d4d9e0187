#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/scene/component.h"

namespace Tavo {
class Material;
class Renderer;
class Texture;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// The bus messages that clips' events are turned into.
namespace AnimMessages {
/// Carries the texture's index (`int`) and the target (`Ref<SceneObject>`).
inline constexpr std::string_view ReplaceTexture = "AE_ReplaceTexture";
/// Carries the `AnimationEvent`: its text names the object, its number is the end alpha, its integer counts frames.
inline constexpr std::string_view TransparentEffect = "AE_TransparentEffect";
}  // namespace AnimMessages

/// Swaps its renderer's texture by an index that clips key or send. An index outside the list means the starting
/// texture.
class TvAnimReplaceTextures : public Component, public IAnimationEventListener {
public:
    static void Describe(Type<TvAnimReplaceTextures>& type);

    /// False when nothing changed.
    bool ReplaceTexture(int index) { return Replace(index, true); }

    /// Used truncated toward zero.
    float activeTextureIndex = -1;
    std::vector<Ref<Texture>> textures;

private:
    static constexpr int StartingTexture = -1;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override { ReplaceTexture(ToInt(activeTextureIndex)); }
    void EachFrame() override { Replace(ToInt(activeTextureIndex), false); }
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenAnimationEvent(const AnimationEvent& event) override;

    bool Replace(int index, bool storeIndex);
    void Show(const Ref<Texture>& texture, Renderer& renderer, Material& material);
    void ShowStartingTexture(Renderer& renderer, Material& material);
    const Ref<Renderer>& FindRenderer();
    Ref<Material> FindMaterial();

    Ref<Texture> originalTexture;
    bool isFirstReplace = true;
    bool wasRendererEnabled = true;
    int cachedActiveIndex = StartingTexture;
    int restoreActiveIndex = StartingTexture;
    Ref<Renderer> cachedRenderer;
};

/// Turns the events of its object's clips into bus messages.
class TvAnimEventDecorator : public Component, public IAnimationEventListener {
public:
    static void Describe(Type<TvAnimEventDecorator>& type);

    /// The event's text names an object at or below this one, and its integer is the texture's index.
    void ReplaceTexture(const AnimationEvent& animationEvent);
    void TransparentEffect(const AnimationEvent& animationEvent);

private:
    void WhenAnimationEvent(const AnimationEvent& event) override;

    bool isTrace = false;
};

}  // namespace Tavo::ToolKit
