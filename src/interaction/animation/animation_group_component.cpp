/*
 * Runs objects in turn, each one starting the next through the callback it is given, and calls
 * `done` after the last.
 */
#include "interaction/animation/animation_group_component.h"

namespace Tavo::ToolKit {

void AnimationGroupComponent::StartAnimation(std::vector<Ref<IDynamicAnimationObject>> objects, Action whenDone) {
    animationObjects = std::move(objects);
    done = std::move(whenDone);
    playIndex = 0;
    PlayNext();
}

void AnimationGroupComponent::PlayNext() {
    if (unloading) return;
    while (playIndex < animationObjects.size()) {
        // The index advances before the object plays, so a callback that comes at once already
        // moves on to the next. Unset entries are skipped.
        if (const auto object = animationObjects[playIndex++]) {
            return object->PlayGroupAnimation([self = Ref<AnimationGroupComponent>(this)] {
                if (self) self->PlayNext();
            });
        }
    }
    // A copy, because it may start another sequence.
    if (const Action completed = done) completed();
}

}  // namespace Tavo::ToolKit
