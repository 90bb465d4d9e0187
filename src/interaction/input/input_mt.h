#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "foundation/singletons/scene_singleton.h"
#include "interaction/input/pointer_tracker.h"
#include "interaction/input/raycast_utility.h"

namespace Tavo::ToolKit {

class InputMTMenu;

/// The app's one pointer: three buttons, a position and stylus values, from the mouse, one touch or the remote control.
///
/// The first use in a frame refreshes it, which also sends the object under the pointer its messages and runs key
/// navigation. All state is global; the instance only makes sure that every frame has a refresh.
class InputMT : public SceneSingleton<InputMT> {
public:
    static constexpr SceneSingletonAttribute SingletonOptions{
        .OnlyActive = true, .AutoCreate = true, .DontDestroyOnLoad = true};

    using TrackingMode = ToolKit::TrackingMode;
    using SwitchingCondition = ToolKit::SwitchingCondition;
    using RaycastPreference = ToolKit::RaycastPreference;

    /// On the event bus, with the previous and the new object under the pointer as `Ref<SceneObject>`.
    static constexpr std::string_view HighlightChangeNameOld = "OnHightlightChange";
    static constexpr std::string_view HighlightChangeName = "OnHighlightChange";

    /// A component answers these with described methods that take nothing.
    static constexpr std::string_view MouseEnterName = "OnMouseEnterMT";
    static constexpr std::string_view MouseOverName = "OnMouseOverMT";
    static constexpr std::string_view MouseExitName = "OnMouseExitMT";
    static constexpr std::string_view MouseDownName = "OnMouseDownMT";
    static constexpr std::string_view MouseDragName = "OnMouseDragMT";
    static constexpr std::string_view MouseUpAsButtonName = "OnMouseUpAsButtonMT";
    static constexpr std::string_view MouseUpName = "OnMouseUpMT";
    static constexpr std::string_view MouseNavigateLeftName = "OnMouseNavigateLeftMT";
    static constexpr std::string_view MouseNavigateRightName = "OnMouseNavigateRightMT";
    static constexpr std::string_view MouseNavigateDownName = "OnMouseNavigateDownMT";
    static constexpr std::string_view MouseNavigateUpName = "OnMouseNavigateUpMT";

    /// Start-up hook: has the app state's start-up sequence create the instance.
    static void AddToInitialization();

    /// In screen pixels.
    static Vector3 mousePosition();
    static float touchPressure();
    /// In radians.
    static float touchAltitude();
    static float touchAzimuth();

    /// Button 0, 1 or 2; any other is never pressed.
    static bool GetMouseButton(int buttonIndex);
    static bool GetMouseButtonDown(int buttonIndex);
    static bool GetMouseButtonUp(int buttonIndex);

    /// All buttons as one: down with the first and up with the last. `update` says whether to refresh first.
    static bool GetMouseButton(bool update);
    static bool GetMouseButtonDown(bool update);
    static bool GetMouseButtonUp(bool update);

    /// The object that was pressed, and gets the drag and release messages.
    static Ref<SceneObject> DragObject();
    static void SetDragObject(Ref<SceneObject> object);

    static RaycastPreference raycastPreference();
    static void SetRaycastPreference(RaycastPreference preference);
    static bool IsCheckTouchOverUI();
    static void SetIsCheckTouchOverUI(bool check);

    static void AddMenu(const Ref<InputMTMenu>& menu);
    static void RemoveMenu(const Ref<InputMTMenu>& menu);

    /// Lets the wheel change the pressure (with left Control) and altitude (with left Shift) of mouse and fingers.
    static void EmulatePressureAndAngle();

    static inline TrackingMode trackingMode = TrackingMode::Last;
    static inline SwitchingCondition switchingCondition = SwitchingCondition::OnCollider;

private:
    void WhenStarted() override;
    void EachFixedStep() override { EachFrame(); }
    void EachFrame() override;
};

}  // namespace Tavo::ToolKit
