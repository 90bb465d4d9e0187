#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/core/function_ref.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

class InputMTButton;

/// When a menu's selection returns to its first item.
enum class ResetSelectionMode { Never, AtStart, Always };
TAVO_ENUM(ResetSelectionMode, Never, AtStart, Always)

/// Lets keys and the remote control move a selection among the buttons below it, while it is enabled.
class InputMTMenu : public Component {
public:
    using ResetSelectionMode = ToolKit::ResetSelectionMode;

    static void Describe(Type<InputMTMenu>& type);

    /// The menu has become the current one.
    void OnActivation();
    /// Visits the enabled buttons, depth first. Those below a nested menu belong to that one.
    void Process(FunctionRef<void(InputMTButton&)> buttonProcessor) const;

    /// The menu of highest priority is the current one.
    int Priority = 0;
    /// Whether moving off one edge reaches the opposite one.
    bool LoopX = false;
    bool LoopY = false;
    /// The widest angle, in degrees, between the pushed direction and a button that it reaches.
    float AngleLimit = 45;
    /// Seconds until a held direction first repeats, and between repeats; 0 for none.
    float RepeatDelay = 0.35f;
    float RepeatTime = 0.15f;
    Ref<SceneObject> FistItem;
    /// Whether the first item counts as selected before the first move.
    bool FirstImplicit = false;
    ResetSelectionMode ResetSelection = ResetSelectionMode::Never;
    /// What activates the selection: a virtual button, or a direction such as "Horizontal:Left".
    std::string ButtonName = "Submit";
    Ref<SceneObject> Selected;
    /// Whether selecting and activating move and press the pointer.
    bool EmulateMouse = false;
    /// Further trees whose buttons belong to this menu.
    std::vector<Ref<Transform>> ExtraHierarchies;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ProcessTree(const Transform& node, FunctionRef<void(InputMTButton&)> buttonProcessor) const;

    bool wasActivated = false;
};

/// An item of a navigable menu.
class InputMTButton : public Component {
public:
    static void Describe(Type<InputMTButton>& type);

    /// The nearest menu on or above this object.
    Ref<InputMTMenu> Menu() const { return GetComponentInParent<InputMTMenu>(); }

    /// Whether a move along one of the allowed axes may join this button and `other`.
    bool CanConnect(const Ref<SceneObject>& other, bool canGoX, bool canGoY) const;
    /// The explicit neighbour in that direction; a horizontal move counts first.
    Ref<SceneObject> GetTransition(int moveX, int moveY) const;

    /// Measures `bounds` again, and answers whether there was a renderer to measure.
    bool CalcBounds();
    /// The screen box of any object, through the main camera.
    static Bounds CalcBounds(const Ref<SceneObject>& object);
    /// Measures again, and starts or grows `totalBounds` with the box.
    void UpdateBounds(Bounds& totalBounds, bool& isInitialized);
    bool BoundsInitialized() const { return boundsInitialized; }

    /// Activates this button besides the menu's.
    std::string ButtonName;
    /// A button that is not selectable reacts only to its own `ButtonName`.
    bool Selectable = true;
    bool ReactToDefault = true;
    /// Whether being selected activates it.
    bool ReactToSelection = false;
    /// Unset for the main camera.
    Ref<Camera> OwnerCamera;
    /// Whose renderers give its extent; unset for its own object.
    Ref<SceneObject> BoundsObject;
    /// When not empty, the only objects that a move along that axis connects it to.
    std::vector<Ref<SceneObject>> HorizontalConnections;
    std::vector<Ref<SceneObject>> VerticalConnections;
    Ref<SceneObject> TransitionLeft, TransitionRight, TransitionUp, TransitionDown;
    /// x and y in screen pixels, z the distance from the camera.
    Bounds bounds;

private:
    bool boundsInitialized = false;
};

}  // namespace Tavo::ToolKit
