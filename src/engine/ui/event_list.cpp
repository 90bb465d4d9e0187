/*
 * Carries out calls wired in content, trying the target itself first and, if it is a scene object
 * without that method, each of its components.
 */
#include "engine/ui/event_list.h"

#include "engine/scene/component.h"

namespace Tavo {
namespace {

Argument ToArgument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsNumber()) return json.AsFloat();
    if (json.IsText()) return json.AsText();
    // Whatever is no truth value, number or text is read as a vector.
    return FromJson<Vector2>(json);
}

}  // namespace

void WiredCall::Describe(Type<WiredCall>& type) {
    type.Field("target", &WiredCall::target)
        .Field("method", &WiredCall::method)
        .Field("argument", &WiredCall::argument)
        .Field("objectArgument", &WiredCall::objectArgument);
}

void WiredCall::Make(const Argument& eventValue) const {
    if (!target) return;
    // An object goes before a written argument, and that before the event's own value.
    const Argument value = objectArgument ? objectArgument : argument.IsNull() ? eventValue : ToArgument(argument);
    if (CallMethod(*target, method, value)) return;

    // Fetched beforehand, as a called component might destroy the target.
    const std::string name = target->Name();
    bool received = false;
    if (const auto object = target.As<SceneObject>()) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (component && CallMethod(*component, method, value)) received = true;
        }
    }
    if (!received) EngineLog::Error("\"" + name + "\" has no method \"" + method + "\" for its event list");
}

}  // namespace Tavo
