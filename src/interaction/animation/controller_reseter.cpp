/*
 * Writes a controller's local pose as text and applies such text back to it. The text has the form
 * "Name:p=x,y,z;r=x,y,z,w;s=x,y,z;", where each part is optional. `MakeParameters` writes it,
 * `ParseParameters` reads it, and `FindResetEvent` looks for an animation event at time 0 that
 * carries it for a given controller.
 */
#include "interaction/animation/controller_reseter.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/type.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::string_view MethodName = "ResetController";

bool IsFor(std::string_view parameters, const Ref<Transform>& controller) {
    // The colon belongs to the comparison: without it a controller named "Arm" would also accept
    // text meant for "Arm2".
    return controller && parameters.starts_with(controller->Name() + ":");
}

template <glm::length_t Count>
VectorOf<Count> ParseNumbers(std::string_view text) {
    VectorOf<Count> numbers(0);
    const std::vector<std::string_view> words = Strings::Split(text, ',');
    // For three numbers, "1,2" throws at the third and "1,x,3" at the second, while "1,2,3,4"
    // yields 1, 2, 3 and the surplus is ignored.
    for (int i = 0; i < Count; ++i) {
        const std::optional<float> number = i < std::ssize(words) ? ParseFloat(words[i]) : std::nullopt;
        if (!number) throw FormatError(Format("\"{0}\" is not {1} numbers", text, Count));
        numbers[i] = *number;
    }
    return numbers;
}

Quaternion ParseRotation(std::string_view text) {
    const Vector4 numbers = ParseNumbers<4>(text);
    // The text has w last, but the constructor takes it first. "0,0,0,1" therefore gives the
    // rotation that turns nothing.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

}  // namespace

void ControllerReseter::Describe(Type<ControllerReseter>& type) {
    using FromEvent = void (ControllerReseter::*)(const std::string&);
    // The cast picks the overload that takes only a string, as the method's name is overloaded.
    type.Method(MethodName, static_cast<FromEvent>(&ControllerReseter::ResetController));
}

void ControllerReseter::ResetController(std::string_view parameters, const Ref<Transform>& controller) {
    // Everything is parsed before anything is set, so malformed numbers throw while the controller
    // still has its old pose. Parts that the text lacks stay unchanged.
    const Pose pose = ParseParameters(parameters, controller);
    if (pose.position) controller->SetLocalPosition(*pose.position);
    if (pose.rotation) controller->SetLocalRotation(*pose.rotation);
    if (pose.scale) controller->SetLocalScale(*pose.scale);
}

ControllerReseter::Pose ControllerReseter::ParseParameters(std::string_view parameters,
                                                           const Ref<Transform>& controller) {
    Pose pose;
    // Text for another controller, or an unset controller, gives an empty pose, so the name can be
    // read below.
    if (!IsFor(parameters, controller)) return pose;
    // The extra 1 is the colon: "Arm:p=1,2,3;" leaves "p=1,2,3;".
    parameters.remove_prefix(controller->Name().size() + 1);
    for (const std::string_view entry : Strings::Split(parameters, ';')) {
        const size_t equals = entry.find('=');
        // Also passes over an empty entry, such as one after the closing semicolon.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Strings::Trim(entry.substr(0, equals));
        const std::string_view numbers = entry.substr(equals + 1);
        // Unknown keys are ignored, and when a key occurs twice the later entry wins.
        if (key == "p") pose.position = ParseNumbers<3>(numbers);
        if (key == "r") pose.rotation = ParseRotation(numbers);
        if (key == "s") pose.scale = ParseNumbers<3>(numbers);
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
    // This order must match `ParseRotation`, which expects w as the fourth number.
    if (applyRotation) text += Format("r={0},{1},{2},{3};", rotation.x, rotation.y, rotation.z, rotation.w);
    if (applyScale) text += Format("s={0},{1},{2};", scale.x, scale.y, scale.z);
    return text;
}

// The result points into `events`, so it is valid only as long as they are. Of several matches the
// first is returned.
const AnimationEvent* ControllerReseter::FindResetEvent(std::span<const AnimationEvent> events,
                                                        const Ref<Transform>& controller) {
    const auto found = std::ranges::find_if(events, [&](const AnimationEvent& event) {
        return event.time == 0 && event.method == MethodName && IsFor(event.text, controller);
    });
    return found == events.end() ? nullptr : &*found;
}

}  // namespace Tavo::ToolKit
