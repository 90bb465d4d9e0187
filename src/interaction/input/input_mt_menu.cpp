/*
 * Works out which buttons a menu holds, where they lie on the screen and which moves between them
 * are allowed. Enabling a menu registers it with InputMT and disabling removes it; Process walks
 * the active objects below it and hands over the enabled buttons. A button's box encloses its
 * projected renderers and is stored by CalcBounds, so it is only as fresh as the last call.
 */
#include "interaction/input/input_mt_menu.h"

#include <algorithm>
#include <optional>

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "interaction/input/input_mt.h"

namespace Tavo::ToolKit {
namespace {

// The first box becomes the total as it is; growing from a default box would take in that box as
// well.
void Grow(std::optional<Bounds>& total, const Bounds& box) {
    if (total) return total->Encapsulate(box);
    total = box;
}

Bounds Project(const Bounds& box, const Ref<Camera>& camera) {
    if (!camera) return box;
    // All eight corners are needed, since the camera may be turned against the box and perspective
    // scales near and far sides differently.
    std::optional<Bounds> projected;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the sides in x, y and z: corner 5, binary 101, gives (1, -1, 1).
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        Grow(projected, {camera->WorldToScreen(box.center + box.extents * side)});
    }
    return *projected;
}

void AddRenderers(const Transform& node, const Ref<Camera>& camera, std::optional<Bounds>& total) {
    // An inactive object hides its whole branch, while a disabled renderer hides only itself and
    // its children still count.
    if (!node.sceneObject().ActiveSelf()) return;
    const auto renderer = node.GetComponent<Renderer>();
    if (renderer && renderer->Enabled()) Grow(total, Project(renderer->WorldBounds(), camera));
    for (int i = 0; i < node.ChildCount(); ++i) AddRenderers(node.Child(i), camera, total);
}

std::optional<Bounds> RenderedBox(const SceneObject& object, const Ref<Camera>& camera) {
    std::optional<Bounds> total;
    AddRenderers(object.transform(), camera, total);
    return total;
}

// An empty list means no restriction.
bool Allows(const std::vector<Ref<SceneObject>>& connections, const Ref<SceneObject>& other) {
    return connections.empty() || std::ranges::count(connections, other) > 0;
}

}  // namespace

void InputMTMenu::Describe(Type<InputMTMenu>& type) {
    type.Field("Priority", &InputMTMenu::Priority)
        .Field("LoopX", &InputMTMenu::LoopX)
        .Field("LoopY", &InputMTMenu::LoopY)
        .Field("AngleLimit", &InputMTMenu::AngleLimit)
        .Field("RepeatDelay", &InputMTMenu::RepeatDelay)
        .Field("RepeatTime", &InputMTMenu::RepeatTime)
        .Field("FistItem", &InputMTMenu::FistItem)
        .Field("FirstImplicit", &InputMTMenu::FirstImplicit)
        .Field("ResetSelection", &InputMTMenu::ResetSelection)
        .Field("ButtonName", &InputMTMenu::ButtonName)
        .Field("Selected", &InputMTMenu::Selected)
        .Field("EmulateMouse", &InputMTMenu::EmulateMouse)
        .Field("ExtraHierarchies", &InputMTMenu::ExtraHierarchies);
}

void InputMTMenu::OnActivation() {
    // AtStart sets the selection on the first activation only, which wasActivated records;
    // otherwise the old selection is kept. An unset FistItem clears the selection.
    if (ResetSelection == ResetSelectionMode::Always ||
        (ResetSelection == ResetSelectionMode::AtStart && !wasActivated)) {
        Selected = FistItem;
    }
    wasActivated = true;
}

void InputMTMenu::Process(FunctionRef<void(InputMTButton&)> buttonProcessor) const {
    ProcessTree(transform(), buttonProcessor);
    for (const Ref<Transform>& root : ExtraHierarchies) {
        if (root) ProcessTree(*root, buttonProcessor);
    }
}

void InputMTMenu::ProcessTree(const Transform& node, FunctionRef<void(InputMTButton&)> buttonProcessor) const {
    if (!node.sceneObject().ActiveInHierarchy()) return;
    if (const auto button = node.GetComponent<InputMTButton>(); button && button->Enabled()) buttonProcessor(*button);
    // A nested enabled menu keeps what lies below it to itself, but a button on its own object
    // still goes to this menu, as the check comes after it. The comparison with transform() keeps
    // the walk from stopping at this menu itself.
    if (const auto menu = node.GetComponent<InputMTMenu>(); menu && menu->Enabled() && &node != &transform()) return;
    for (int i = 0; i < node.ChildCount(); ++i) ProcessTree(node.Child(i), buttonProcessor);
}

void InputMTMenu::WhenEnabled() { InputMT::AddMenu(this); }
void InputMTMenu::WhenDisabled() { InputMT::RemoveMenu(this); }

void InputMTButton::Describe(Type<InputMTButton>& type) {
    type.Field("ButtonName", &InputMTButton::ButtonName)
        .Field("Selectable", &InputMTButton::Selectable)
        .Field("ReactToDefault", &InputMTButton::ReactToDefault)
        .Field("ReactToSelection", &InputMTButton::ReactToSelection)
        .Field("OwnerCamera", &InputMTButton::OwnerCamera)
        .Field("BoundsObject", &InputMTButton::BoundsObject)
        .Field("HorizontalConnections", &InputMTButton::HorizontalConnections)
        .Field("VerticalConnections", &InputMTButton::VerticalConnections)
        .Field("TransitionLeft", &InputMTButton::TransitionLeft)
        .Field("TransitionRight", &InputMTButton::TransitionRight)
        .Field("TransitionUp", &InputMTButton::TransitionUp)
        .Field("TransitionDown", &InputMTButton::TransitionDown);
}

// One permitted axis is enough. With only canGoX set, an object missing from a non-empty
// HorizontalConnections is refused even if VerticalConnections lists it.
bool InputMTButton::CanConnect(const Ref<SceneObject>& other, bool canGoX, bool canGoY) const {
    return !other || (canGoX && Allows(HorizontalConnections, other)) || (canGoY && Allows(VerticalConnections, other));
}

// Horizontal movement wins: (-1, 1) gives TransitionLeft. Null comes back for no movement and for
// an unset transition.
Ref<SceneObject> InputMTButton::GetTransition(int moveX, int moveY) const {
    if (moveX != 0) return moveX < 0 ? TransitionLeft : TransitionRight;
    if (moveY != 0) return moveY < 0 ? TransitionDown : TransitionUp;
    return nullptr;
}

bool InputMTButton::CalcBounds() {
    const Ref<Camera> camera = OwnerCamera ? OwnerCamera : Camera::Main();
    const std::optional<Bounds> rendered = RenderedBox(BoundsObject ? *BoundsObject : sceneObject(), camera);
    // With nothing rendered the box shrinks to the projected position, so bounds still has a
    // place, but the false result keeps it out of the total in UpdateBounds.
    bounds = rendered.value_or(Project({transform().Position()}, camera));
    boundsInitialized = rendered.has_value();
    return boundsInitialized;
}

Bounds InputMTButton::CalcBounds(const Ref<SceneObject>& object) {
    if (!object) return {};
    const Ref<Camera> camera = Camera::Main();
    return RenderedBox(*object, camera).value_or(Project({object->transform().Position()}, camera));
}

// Callers start with isInitialized false; the first rendered button then overwrites totalBounds,
// and later ones extend it.
void InputMTButton::UpdateBounds(Bounds& totalBounds, bool& isInitialized) {
    if (!CalcBounds()) return;
    if (isInitialized) return totalBounds.Encapsulate(bounds);
    totalBounds = bounds;
    isInitialized = true;
}

}  // namespace Tavo::ToolKit
