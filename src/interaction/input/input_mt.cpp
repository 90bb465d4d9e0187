/*
 * Keeps one pointer for the whole app in a static Pointer and refreshes it once for each frame
 * count, on the first access or callback that asks for it. A refresh reads the devices, lets the
 * menu's key navigation step in, finds the object under the pointer and sends the messages. The
 * position, stylus and button accessors read the tracker after that refresh; the raycast settings
 * and the drag object are read without one.
 */
#include "interaction/input/input_mt.h"

#include <utility>

#include "engine/platform/screen.h"
#include "interaction/input/menu_navigator.h"
#include "interaction/input/message_utility.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {
namespace {

using MessageUtility::Send;

/// Everything behind InputMT, and the steps of its refresh.
class Pointer {
public:
    Pointer() {
        menuNavigator.OnInteraction.Subscribe(this, &Pointer::OnMenuInteraction);
        menuNavigator.OnNavigation.Subscribe(OnMenuNavigation);
    }

    void Refresh() {
        // The frame is marked before the work starts, so a message receiver that reads the pointer
        // gets the present state instead of starting a second refresh.
        if (std::exchange(lastFrame, frameCount) == frameCount) return;
        tracker.RefreshMouseState(InputMT::trackingMode, [this](const Touch& touch) { return MayTakeOver(touch); });

        const Ref<InputMTMenu> menu = menuNavigator.FindMenu();
        menuNavigator.RefreshMenu(menu, dragObject);

        // Without pointer activity the menu's selection stays, or the last object if there is no
        // menu. With activity the raycast decides, and the selection follows it even when nothing
        // is hit.
        Ref<SceneObject> hitObject = menu ? menu->Selected : previousHitObject;
        if (tracker.mouseActivityDetected) hitObject = raycastUtility.Raycast(tracker.currentMousePosition);
        if (menu) menu->Selected = hitObject;
        RefreshMouseEvents(hitObject);
    }

    PointerTracker tracker;
    RaycastUtility raycastUtility;
    MenuNavigator menuNavigator;
    Ref<SceneObject> dragObject;
    /// Frames ended since the pointer started; there is one refresh for each value.
    int frameCount = 0;

private:
    bool MayTakeOver(const Touch& touch) {
        switch (InputMT::switchingCondition) {
            case SwitchingCondition::NotWhileDrag: return !dragObject;
            case SwitchingCondition::OnCollider: return raycastUtility.Raycast(Vector3(touch.position, 0)) != nullptr;
            default: return true;
        }
    }

    void RefreshMouseEvents(const Ref<SceneObject>& hitObject) {
        if (hitObject.Get() != previousHitObject.Get()) ChangeHighlight(hitObject);
        Send(hitObject, InputMT::MouseOverName);
        if (hitObject && tracker.AnyDown()) {
            dragObject = hitObject;
            Send(hitObject, InputMT::MouseDownName);
        }

        // While a button is held the drag message repeats and the release waits; the refresh of
        // the press itself sends both down and drag. The copy of dragObject shields the message
        // from a receiver that calls SetDragObject.
        if (tracker.AnyHeld()) return Send(Ref(dragObject), InputMT::MouseDragName);
        // Only a release over the pressed object counts as a click on it.
        if (dragObject == hitObject && !tracker.resetTracking) Send(hitObject, InputMT::MouseUpAsButtonName);
        Send(Ref(dragObject), InputMT::MouseUpName);
        dragObject = nullptr;
    }

    void ChangeHighlight(const Ref<SceneObject>& next) {
        const Ref<SceneObject> previous = std::exchange(previousHitObject, next);
        Send(previous, InputMT::MouseExitName);
        Send(next, InputMT::MouseEnterName);
        MessageUtility::Broadcast(InputMT::HighlightChangeNameOld, previous, next);
        MessageUtility::Broadcast(InputMT::HighlightChangeName, previous, next);
    }

    // Makes a key press look like button 0 at the middle of the given bounds. Clearing
    // mouseActivityDetected keeps Refresh from casting a ray there, so the menu's selection
    // stands.
    void OnMenuInteraction(const Ref<SceneObject>&, const Bounds& bounds, bool isPressed, bool isReleased) {
        tracker.mouseActivityDetected = false;
        tracker.currentMousePosition = {bounds.center.x, bounds.center.y, 0};
        MouseButtonState& button = tracker.mouseButtonStates[0];
        if (isPressed && isReleased) {
            // A press and release in one go still sets IsHeld, so the up messages wait for a later
            // refresh with nothing held.
            button.IsHeld = button.IsDown = button.IsUp = true;
        } else if (isPressed) {
            button.Press();
        } else if (isReleased) {
            button.Unpress();
        }
    }

    static void OnMenuNavigation(const Ref<SceneObject>& button, int x, int y) {
        // A diagonal move sends two messages: x = -1 with y = 1 gives left, then up.
        if (x != 0) Send(button, x < 0 ? InputMT::MouseNavigateLeftName : InputMT::MouseNavigateRightName);
        if (y != 0) Send(button, y < 0 ? InputMT::MouseNavigateDownName : InputMT::MouseNavigateUpName);
    }

    // Differs from the first frameCount, 0, so that the first refresh runs.
    int lastFrame = -1;
    Ref<SceneObject> previousHitObject;
};

Pointer& State() {
    static Pointer pointer;
    return pointer;
}

/// While the app quits there is no instance, and the last state stands.
PointerTracker& Tracker(bool update = true) {
    if (update && InputMT::Instance()) State().Refresh();
    return State().tracker;
}

Routine CountFrames() {
    for (;;) {
        co_await EndOfFrame();
        // Counts at the end of the frame, so that the fixed steps, frame callbacks and accessors
        // before it share a single refresh.
        ++State().frameCount;
    }
}

MouseButtonState Button(int index) {
    const auto& buttons = Tracker().mouseButtonStates;
    return index >= 0 && index < std::ssize(buttons) ? buttons[index] : MouseButtonState();
}

}  // namespace

void InputMT::AddToInitialization() {
    AppState::InputMTInitialization.Subscribe([] { Instance(); });
}

Vector3 InputMT::mousePosition() { return Tracker().currentMousePosition; }
float InputMT::touchPressure() { return Tracker().stylus.pressure; }
float InputMT::touchAltitude() { return Tracker().stylus.altitude; }
float InputMT::touchAzimuth() { return Tracker().stylus.azimuth; }

bool InputMT::GetMouseButton(int buttonIndex) { return Button(buttonIndex).IsHeld; }
bool InputMT::GetMouseButtonDown(int buttonIndex) { return Button(buttonIndex).IsDown; }
bool InputMT::GetMouseButtonUp(int buttonIndex) { return Button(buttonIndex).IsUp; }

bool InputMT::GetMouseButton(bool update) { return Tracker(update).AnyHeld(); }
bool InputMT::GetMouseButtonDown(bool update) { return Tracker(update).AnyDown(); }
bool InputMT::GetMouseButtonUp(bool update) { return Tracker(update).AnyUp(); }

Ref<SceneObject> InputMT::DragObject() { return State().dragObject; }
void InputMT::SetDragObject(Ref<SceneObject> object) { State().dragObject = std::move(object); }

RaycastPreference InputMT::raycastPreference() { return State().raycastUtility.Preference; }
void InputMT::SetRaycastPreference(RaycastPreference preference) { State().raycastUtility.Preference = preference; }
bool InputMT::IsCheckTouchOverUI() { return State().raycastUtility.CheckTouchOverUI; }
void InputMT::SetIsCheckTouchOverUI(bool check) { State().raycastUtility.CheckTouchOverUI = check; }

void InputMT::AddMenu(const Ref<InputMTMenu>& menu) {
    // Refreshes first, so the new menu takes part only from the next refresh on.
    if (Instance()) State().Refresh();
    State().menuNavigator.AddMenu(menu);
}

void InputMT::RemoveMenu(const Ref<InputMTMenu>& menu) { State().menuNavigator.RemoveMenu(menu); }

void InputMT::EmulatePressureAndAngle() { State().tracker.EmulatePressureAndAngle(); }

void InputMT::WhenStarted() {
    // Without this routine frameCount would stand still and Refresh would do its work just once.
    StartRoutine(CountFrames());
    State().tracker.currentMousePosition = Vector3(Screen::Size() / 2.0f, 0);
    State().menuNavigator.previousAnyKey = MenuNavigator::AnyKey();
}

void InputMT::EachFrame() {
    if (Instance() == this) State().Refresh();
}

}  // namespace Tavo::ToolKit
