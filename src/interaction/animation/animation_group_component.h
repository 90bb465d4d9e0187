#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Something that can take its turn in an `AnimationGroupComponent`.
class IDynamicAnimationObject {
public:
    virtual ~IDynamicAnimationObject() = default;
    virtual void PlayGroupAnimation(Action done) = 0;
};

/// Plays a list of objects one after another.
class AnimationGroupComponent : public Component {
public:
    void StartAnimation(std::vector<Ref<IDynamicAnimationObject>> objects, Action whenDone);
    /// For good: no further object starts, and a sequence that is cut short does not complete.
    void Unload() { unloading = true; }

private:
    void PlayNext();

    std::vector<Ref<IDynamicAnimationObject>> animationObjects;
    Action done;
    size_t playIndex = 0;
    bool unloading = false;
};

}  // namespace Tavo::ToolKit
