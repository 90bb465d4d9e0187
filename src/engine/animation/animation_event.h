#pragma once

#include <string>

namespace Tavo {

class SceneObject;
template <class T>
class Type;

/// A call by name that a clip makes at a given time, on the components of the animated root.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string method{};
    std::string text{};
    float number = 0;
    int integer = 0;
};

/// For a component that needs more than one of an event's values. It hears every event, in place of calls by name.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void WhenAnimationEvent(const AnimationEvent& event) = 0;
};

/// A described method gets the first of text, number and integer that is not empty or zero. What a receiver throws is
/// logged; having no receiver is no error.
void SendAnimationEvent(SceneObject& root, const AnimationEvent& event);

}  // namespace Tavo
