#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/animation_event.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Puts its object's parent, the controller, into a local pose written in a clip's event:
/// "Hips:p=0,1.5,0;r=0,0,0,1;s=1,1,1;", where each entry may be left out.
class ControllerReseter : public Component {
public:
    /// The parts of a local pose that a text gives.
    struct Pose {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        std::optional<Vector3> scale;
    };

    static void Describe(Type<ControllerReseter>& type);

    void ResetController(const std::string& parameters) { ResetController(parameters, transform().Parent()); }
    static void ResetController(std::string_view parameters, const Ref<Transform>& controller);

    /// Empty for the text of another controller. Throws `FormatError` for bad or too few numbers.
    static Pose ParseParameters(std::string_view parameters, const Ref<Transform>& controller);
    static std::string MakeParameters(const Ref<Transform>& controller, bool applyPosition, bool applyRotation,
                                      bool applyScale);
    /// The first event that resets this controller at time 0, or null.
    static const AnimationEvent* FindResetEvent(std::span<const AnimationEvent> events,
                                                const Ref<Transform>& controller);
};

}  // namespace Tavo::ToolKit
