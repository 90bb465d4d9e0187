#include "interaction/animation/controller_reseter.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/type.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::string_view MethodName = "ResetController";

bool IsFor(std::string_view parameters, const Ref<Transform>& controller) {
    return controller && parameters.starts_with(controller->Name() + ":");
}

/// Removes the text up to and including the separator, and answers with what stood before it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <glm::length_t Count>
VectorOf<Count> ParseNumbers(std::string_view text) {
    VectorOf<Count> numbers(0);
    std::string_view rest = text;
    for (int i = 0; i < Count; ++i) {
        const std::optional<float> number = ParseFloat(TakeUntil(rest, ','));
        if (!number) throw FormatError(Format("\"{0}\" is not {1} numbers", text, Count));
        numbers[i] = *number;
    }
    return numbers;
}

Quaternion ParseRotation(std::string_view text) {
    const Vector4 numbers = ParseNumbers<4>(text);
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

}  // namespace

void ControllerReseter::Describe(Type<ControllerReseter>& type) {
    using FromEvent = void (ControllerReseter::*)(const std::string&);
    type.Method(MethodName, static_cast<FromEvent>(&ControllerReseter::ResetController));
}

void ControllerReseter::ResetController(std::string_view parameters, const Ref<Transform>& controller) {
    const Pose pose = ParseParameters(parameters, controller);
    if (pose.position) controller->SetLocalPosition(*pose.position);
    if (pose.rotation) controller->SetLocalRotation(*pose.rotation);
    if (pose.scale) controller->SetLocalScale(*pose.scale);
}

ControllerReseter::Pose ControllerReseter::ParseParameters(std::string_view parameters,
                                                           const Ref<Transform>& controller) {
    Pose pose;
    if (!IsFor(parameters, controller)) return pose;
    parameters.remove_prefix(controller->Name().size() + 1);
    while (!parameters.empty()) {
        std::string_view entry = TakeUntil(parameters, ';');
        if (entry.find('=') == std::string_view::npos) continue;
        const std::string_view key = Trimmed(TakeUntil(entry, '='));
        if (key == "p") pose.position = ParseNumbers<3>(entry);
        if (key == "r") pose.rotation = ParseRotation(entry);
        if (key == "s") pose.scale = ParseNumbers<3>(entry);
    }
    return pose;
}

std::string ControllerReseter::MakeParameters(const Ref<Transform>& controller, bool applyPosition, bool applyRotation,
                                              bool applyScale) {
    if (!controller) return {};
    const Vector3 position = controller->LocalPosition();
    const Quaternion rotation = controller->LocalRotation();
    const Vector3 scale = controller->LocalScale();
    std::string text = controller->Name() + ":";
    if (applyPosition) text += Format("p={0},{1},{2};", position.x, position.y, position.z);
    if (applyRotation) text += Format("r={0},{1},{2},{3};", rotation.x, rotation.y, rotation.z, rotation.w);
    if (applyScale) text += Format("s={0},{1},{2};", scale.x, scale.y, scale.z);
    return text;
}

const AnimationEvent* ControllerReseter::FindResetEvent(std::span<const AnimationEvent> events,
                                                        const Ref<Transform>& controller) {
    const auto found = std::ranges::find_if(events, [&](const AnimationEvent& event) {
        return event.time == 0 && event.method == MethodName && IsFor(event.text, controller);
    });
    return found == events.end() ? nullptr : &*found;
}

}  // namespace Tavo::ToolKit
