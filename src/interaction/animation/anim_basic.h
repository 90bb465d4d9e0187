#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// One named animation of an object, handled alike whether a clip player or an animator plays it. It only watches the
/// component: once that is gone, `IsActive` is false and most other operations throw.
class AnimBasic {
public:
    /// Over the object's clip player, or else its animator. An empty name means what is playing now. Unset when there
    /// is no such component or clip.
    static Ref<AnimBasic> Create(const Ref<SceneObject>& obj, const std::string& animName);

    virtual ~AnimBasic() = default;

    bool AnimWasSpecified() const { return animWasSpecified; }
    /// Empty for a facade that found nothing to play.
    const std::string& AnimName() const { return animName; }

    Ref<Transform> GetTransform() const { return component->transform(); }
    /// Unset once the component is gone.
    Ref<SceneObject> GetSceneObject() const { return component ? &component->sceneObject() : nullptr; }
    bool Enabled() const { return component->Enabled(); }
    void SetEnabled(bool value) { component->SetEnabled(value); }
    bool IsActive() const { return component && component->sceneObject().ActiveInHierarchy() && Enabled(); }

    /// In seconds.
    virtual float Length() const = 0;
    virtual Ref<AnimationClip> CurrentClip() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    /// In whole plays per second.
    virtual float NormalizedSpeed() const = 0;
    virtual void SetNormalizedSpeed(float value) = 0;
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    virtual float NormalizedTime() const = 0;
    virtual void SetNormalizedTime(float value) = 0;
    virtual ClipWrap WrapMode() const = 0;
    /// Keeps the pose: the time is first folded by the old mode.
    virtual void SetWrapMode(ClipWrap mode) = 0;

    /// With `speedIsTime`, `animSpeed` counts whole plays per second. A negative one starts from the end.
    virtual void Play(float animSpeed, bool speedIsTime) = 0;
    virtual void Stop() = 0;
    /// Shows the current pose at once.
    virtual void Update() = 0;

    /// `Time`, folded into the clip's range by the wrap mode.
    float WrapAnimTime() const;

protected:
    AnimBasic(Ref<Component> component, const std::string& animName)
        : animName(animName), component(std::move(component)), animWasSpecified(!animName.empty()) {}

    /// Sets the speed, and the time from which that speed starts.
    void ApplyPlaySpeed(float animSpeed, bool speedIsTime);

    std::string animName;

private:
    Ref<Component> component;
    bool animWasSpecified;
};

}  // namespace Tavo::ToolKit
