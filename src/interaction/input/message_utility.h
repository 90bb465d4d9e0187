#pragma once

#include <string_view>

#include "engine/core/event_bus.h"
#include "engine/scene/scene_object.h"

/// Sends what needs no receiver.
namespace Tavo::ToolKit::MessageUtility {

/// Calls the described method of that name on every component of the object, if it is alive.
inline void Send(const Ref<SceneObject>& object, std::string_view message) {
    if (object) object->SendMessage(message);
}

template <class First, class Second>
void Broadcast(std::string_view eventName, const First& first, const Second& second) {
    EventBus::Broadcast(eventName, first, second);
}

}  // namespace Tavo::ToolKit::MessageUtility
