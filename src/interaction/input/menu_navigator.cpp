/*
 * Turns axis signs and key changes into moves of a menu's selection and into pointer presses.
 * RefreshMenu is the frame's entry: it shifts the axis signs, filters them through the repeat
 * timer, measures the buttons, moves the selection and last checks the activation button. A move
 * takes the first item, an explicit neighbour or the cheapest button of the searcher, in that
 * order. Moving and activation share the signs of this frame and the one before, so RefreshMenu
 * should run once a frame.
 */
#include "interaction/input/menu_navigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit {
namespace {

Ref<InputMTButton> ButtonOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<InputMTButton>() : nullptr;
}

Bounds BoxOf(const Ref<SceneObject>& object) {
    const Ref<InputMTButton> button = ButtonOf(object);
    return button ? button->bounds : InputMTButton::CalcBounds(object);
}

/// Distance plus sideways distance; infinite for what lies behind or beyond the angle.
float CostOfMove(Vector2 offset, Vector2 direction, float angleLimit) {
    // With direction (1, 0) and a limit of 45, an offset of (4, 3) has ahead 4 and aside 3, about
    // 37 degrees, and costs 3 + 5 = 8. An offset of (7, 0) costs 7 and wins although it is farther
    // away. (3, 4) lies at about 53 degrees and is out of reach.
    const float ahead = Dot(offset, direction);
    const float aside = Length(offset - direction * ahead);
    const bool reachable = ahead > 0 && ToDegrees(std::atan2(aside, ahead)) <= angleLimit;
    return reachable ? aside + Length(offset) : Infinity;
}

}  // namespace

/// Finds the best-placed button in the pushed direction.
class MenuNavigator::ButtonSearcher {
public:
    ButtonSearcher(const InputMTMenu& menu, const Bounds& totalBounds, Press press, Vector2 direction)
        : menu(menu),
          selectedButton(ButtonOf(menu.Selected)),
          press(press),
          origin(menu.Selected ? BoxOf(menu.Selected).center : totalBounds.center),
          direction(direction),
          period(totalBounds.Size()) {}

    void Search(InputMTButton& button) {
        if (!IsCandidate(button)) return;
        // A looping menu is searched as if it were tiled along that axis.
        const int flipX = menu.LoopX ? 1 : 0;
        const int flipY = menu.LoopY ? 1 : 0;
        for (int y = -flipY; y <= flipY; ++y) {
            for (int x = -flipX; x <= flipX; ++x)
                Process(button, Vector2(button.bounds.center) + period * Vector2(x, y));
        }
    }

    Ref<SceneObject> best;

private:
    bool IsCandidate(const InputMTButton& button) const {
        // Both ends must agree: the button must accept the selection and the selection must accept
        // the button, so connections listed on one side alone can rule a move out.
        return button.Selectable && button.BoundsInitialized() && selectedButton != &button &&
               button.CanConnect(menu.Selected, press.x, press.y) &&
               (!selectedButton || selectedButton->CanConnect(button.sceneObject(), press.x, press.y));
    }

    void Process(const InputMTButton& button, Vector2 position) {
        const float cost = CostOfMove(position - origin, direction, menu.AngleLimit);
        // The best cost starts at infinity, so an unreachable button never wins, and best stays
        // null if none is reachable. On a tie the button visited first stays.
        if (!(cost < bestCost)) return;
        bestCost = cost;
        best = button.sceneObject();
    }

    const InputMTMenu& menu;
    Ref<InputMTButton> selectedButton;
    Press press;
    Vector2 origin, direction, period;
    float bestCost = Infinity;
};

float MenuNavigator::AxisSignThreshold() { return SystemUtilitiesProxy::IsTV() ? 1 : 0.1f; }

int MenuNavigator::GetAxisSign(std::string_view axis) {
    const float value = Input::Axis(axis);
    return std::abs(value) < AxisSignThreshold() ? 0 : value < 0 ? -1 : 1;
}

bool MenuNavigator::AnyKey() { return SystemUtilitiesProxy::IsTV() ? Input::AnyKeyWentDown() : Input::AnyKeyHeld(); }

void MenuNavigator::AddMenu(const Ref<InputMTMenu>& menu) {
    if (std::ranges::count(menus, menu) == 0) menus.push_back(menu);
}

void MenuNavigator::RemoveMenu(const Ref<InputMTMenu>& menu) { std::erase(menus, menu); }

Ref<InputMTMenu> MenuNavigator::FindMenu() {
    std::erase(menus, nullptr);
    Ref<InputMTMenu> current;
    for (const Ref<InputMTMenu>& menu : menus) {
        if (!current || menu->Priority >= current->Priority) current = menu;
    }
    return current;
}

void MenuNavigator::RefreshMenu(const Ref<InputMTMenu>& menu, const Ref<SceneObject>& dragObject) {
    // Runs even without a menu, so a direction already held when one appears is not taken for a
    // new push.
    previousMoveX = std::exchange(moveX, GetAxisSign(HorizontalAxisName));
    previousMoveY = std::exchange(moveY, GetAxisSign(VerticalAxisName));
    const bool anyKeyChanged = std::exchange(previousAnyKey, AnyKey()) != AnyKey();
    const bool menuChanged = std::exchange(lastMenu, menu) != menu;
    if (!menu) return;
    if (menuChanged) menu->OnActivation();

    const Press press =
        ProcessNavigationRepeat(*menu, {moveX != 0 && moveX != previousMoveX, moveY != 0 && moveY != previousMoveY});
    if (!anyKeyChanged && !press.Any()) return;

    Bounds totalBounds;
    bool anyBox = false;
    menu->Process([&](InputMTButton& button) {
        if (button.Selectable) return button.UpdateBounds(totalBounds, anyBox);
        // Its own key presses where it is now, though no move goes to it.
        button.CalcBounds();
        CheckButton(*menu, button, {});
    });
    if (press.Any() && anyBox && !dragObject) NavigateMenu(menu, totalBounds, press);
    // Comes after the move, so the button checked is the new selection. The menu is tested again
    // because receivers of the events may have destroyed it.
    if (menu) CheckButton(*menu, ButtonOf(menu->Selected), menu->ButtonName);
}

MenuNavigator::Press MenuNavigator::ProcessNavigationRepeat(const InputMTMenu& menu, Press press) {
    const float now = Time::RealNow();
    // A push within 0.05 seconds of the last move is dropped: after a move at 10.00, one at 10.03
    // is lost and one at 10.06 counts.
    if (press.Any() && now > lastNavigationTime + MinNavigationDelay) {
        lastNavigationTime = now;
    } else {
        press = {};
    }

    if (moveX == 0 && moveY == 0) {
        // While the axes rest, the longer first wait is armed. With the menu's defaults, holding a
        // direction moves at once, again after about 0.35 seconds, then about every 0.15.
        keyRepeatPeriod = std::max({menu.RepeatDelay, menu.RepeatTime, MinNavigationDelay});
    } else if (menu.RepeatTime > 0 && now > lastNavigationTime + keyRepeatPeriod) {
        lastNavigationTime = now;
        keyRepeatPeriod = std::max(menu.RepeatTime, MinNavigationDelay);
        press = {moveX != 0, moveY != 0};
    }
    return press;
}

void MenuNavigator::NavigateMenu(const Ref<InputMTMenu>& menu, const Bounds& totalBounds, Press press) {
    const Ref<SceneObject> target = MoveSelection(*menu, totalBounds, press);
    // Read after MoveSelection, which may itself set Selected to the first item. Read earlier, the
    // comparison below would take that for a receiver's choice and drop the target.
    const Ref<SceneObject> previous = menu->Selected;
    OnNavigation(previous, press.x ? moveX : 0, press.y ? moveY : 0);

    // A receiver of the messages may have chosen for itself, or destroyed the menu.
    if (!menu) return;
    if (target && menu->Selected == previous) menu->Selected = target;
    if (!menu->Selected || !menu->EmulateMouse) return;
    const Ref<InputMTButton> button = ButtonOf(menu->Selected);
    const bool click = button && button->ReactToSelection;
    OnInteraction(menu->Selected, BoxOf(menu->Selected), click, click);
}

Ref<SceneObject> MenuNavigator::MoveSelection(InputMTMenu& menu, const Bounds& totalBounds, Press press) const {
    if (menu.FistItem && !menu.Selected) {
        if (!menu.FirstImplicit) return menu.FistItem;
        // Now the move starts from the first item instead of landing on it.
        menu.Selected = menu.FistItem;
    }
    if (const Ref<InputMTButton> button = ButtonOf(menu.Selected)) {
        const Ref<SceneObject> neighbour = button->GetTransition(press.x ? moveX : 0, press.y ? moveY : 0);
        if (neighbour && neighbour->ActiveInHierarchy()) return neighbour;
    }
    // The direction takes in an axis that is held but not newly pushed: up pressed while right is
    // held searches diagonally, though connections are tested for the vertical axis alone.
    ButtonSearcher searcher(menu, totalBounds, press, Normalized(Vector2(moveX, moveY)));
    menu.Process([&](InputMTButton& button) { searcher.Search(button); });
    return searcher.best;
}

void MenuNavigator::CheckButton(const InputMTMenu& menu, const Ref<InputMTButton>& button,
                                std::string_view defaultName) {
    if (!button || !menu.EmulateMouse) return;
    const ButtonState byDefault = button->ReactToDefault ? StateOf(defaultName) : ButtonState();
    const ButtonState own = StateOf(button->ButtonName);
    if (byDefault.wentDown || own.wentDown) OnInteraction(button->sceneObject(), button->bounds, true, false);
    if (byDefault.wentUp || own.wentUp) OnInteraction(button->sceneObject(), button->bounds, false, true);
}

ButtonState MenuNavigator::StateOf(std::string_view name) const {
    // A sign that jumps from 1 to -1 releases Right and presses Left in the same frame.
    if (name == HorizontalLeftButtonName) return ButtonState::Between(previousMoveX < 0, moveX < 0);
    if (name == HorizontalRightButtonName) return ButtonState::Between(previousMoveX > 0, moveX > 0);
    if (name == VerticalUpButtonName) return ButtonState::Between(previousMoveY > 0, moveY > 0);
    if (name == VerticalDownButtonName) return ButtonState::Between(previousMoveY < 0, moveY < 0);
    return Input::VirtualButton(name);
}

}  // namespace Tavo::ToolKit
