/*
 * Describes an event's fields for content and hands an event to the root's components in turn: a
 * listener gets the whole event, another component a call by name with one argument.
 */
#include "engine/animation/animation_event.h"

#include "engine/core/engine_log.h"
#include "engine/core/type.h"
#include "engine/scene/component.h"

namespace Tavo {
namespace {

Argument ArgumentOf(const AnimationEvent& event) {
    if (!event.text.empty()) return event.text;
    // With all three values unset, the method still gets an argument, the integer 0.
    return event.number != 0 ? Argument(event.number) : Argument(event.integer);
}

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("method", &AnimationEvent::method)
        .Field("text", &AnimationEvent::text)
        .Field("number", &AnimationEvent::number)
        .Field("integer", &AnimationEvent::integer);
}

void SendAnimationEvent(SceneObject& root, const AnimationEvent& event) {
    for (const Ref<Component>& component : root.GetComponents<Component>()) {
        // Guarded one by one, so a receiver that throws does not keep the event from those after
        // it.
        Guarded([&] {
            if (const auto listener = component.As<IAnimationEventListener>()) {
                listener->WhenAnimationEvent(event);
            } else if (component) {
                CallMethod(*component, event.method, ArgumentOf(event));
            }
        });
    }
}

}  // namespace Tavo
