#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/math/bounds.h"
#include "interaction/input/input_mt_menu.h"

namespace Tavo::ToolKit {

/// Moves the current menu's selection with the arrow keys or the remote control, and activates it.
class MenuNavigator {
public:
    static constexpr std::string_view HorizontalAxisName = "Horizontal";
    static constexpr std::string_view VerticalAxisName = "Vertical";
    /// Activation names that mean a push of an axis.
    static constexpr std::string_view HorizontalLeftButtonName = "Horizontal:Left";
    static constexpr std::string_view HorizontalRightButtonName = "Horizontal:Right";
    static constexpr std::string_view VerticalUpButtonName = "Vertical:Up";
    static constexpr std::string_view VerticalDownButtonName = "Vertical:Down";
    /// The least real seconds between two moves.
    static constexpr float MinNavigationDelay = 0.05f;

    /// How far an axis must be pushed: all the way on a TV.
    static float AxisSignThreshold();
    static int GetAxisSign(std::string_view axis);
    /// On a TV whether a key went down, elsewhere whether one is held.
    static bool AnyKey();

    void AddMenu(const Ref<InputMTMenu>& menu);
    void RemoveMenu(const Ref<InputMTMenu>& menu);
    /// The menu of highest priority; among equals the one added last.
    Ref<InputMTMenu> FindMenu();

    /// One frame's step. The selection does not move while an object is dragged.
    void RefreshMenu(const Ref<InputMTMenu>& menu, const Ref<SceneObject>& dragObject);

    /// An object, its screen box, and whether it is pressed and released.
    Event<const Ref<SceneObject>&, const Bounds&, bool, bool> OnInteraction;
    /// The object that the selection leaves, and the signs of the move.
    Event<const Ref<SceneObject>&, int, int> OnNavigation;

    bool previousAnyKey = false;

private:
    /// The axes along which the selection is to move in this frame.
    struct Press {
        bool x = false;
        bool y = false;

        bool Any() const { return x || y; }
    };

    class ButtonSearcher;

    Press ProcessNavigationRepeat(const InputMTMenu& menu, Press press);
    void NavigateMenu(const Ref<InputMTMenu>& menu, const Bounds& totalBounds, Press press);
    Ref<SceneObject> MoveSelection(InputMTMenu& menu, const Bounds& totalBounds, Press press) const;
    void CheckButton(const InputMTMenu& menu, const Ref<InputMTButton>& button, std::string_view defaultName);
    ButtonState StateOf(std::string_view name) const;

    int moveX = 0, moveY = 0, previousMoveX = 0, previousMoveY = 0;
    float keyRepeatPeriod = 0;
    float lastNavigationTime = 0;
    Ref<InputMTMenu> lastMenu;
    std::vector<Ref<InputMTMenu>> menus;
};

}  // namespace Tavo::ToolKit
