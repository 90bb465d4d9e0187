#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// Scales and shifts the root of an interface so that it keeps its apparent size, whatever the camera's size and the
/// screen's shape.
class AdaptiveUIContainer : public Component {
public:
    /// The bus message that makes every container adapt again.
    static constexpr std::string_view AdaptMessage = "vn_uiCamSizeToUIView";

    static void Describe(Type<AdaptiveUIContainer>& type);

    /// The main camera, when unset at the start.
    Ref<Camera> WorkCamera;
    /// The camera size at which the root keeps its own scale; worked out anew at each adaptation to the camera.
    float BaseUICamSize = 768;
    /// How much the camera's size must change before the root follows.
    float SensitivityCamSize = 0.1f;
    /// Whether the root is also shifted vertically.
    bool ShiftAtDeltaCamSize = true;
    /// Whether that shift goes by `BaseUICamSize` instead of the camera's present size.
    bool AdaptiveCamSize = true;
    /// Whether it also makes up for the offset of the camera's parent.
    bool AdaptiveShiftCamSize = true;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrameLate() override;

    /// The camera size at which the interface looks as it was meant.
    virtual float DesignedCameraSize() const;

    Routine AdaptAtEndOfFrame();
    void Adapt();
    void AdaptToCamera();
    void AdaptScale();

    Vector3 startScale{1};
    Vector3 startPosition{0};
    float previousCameraSize = 0;
    float shift = 0;
    bool hasStartValues = false;
    bool waitingForInitialisation = true;
};

}  // namespace Tavo::ToolKit
