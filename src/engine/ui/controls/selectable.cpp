/*
 * Gathers the tinting of controls in `ShowState` and leaves the answer to a click to the derived
 * classes. They ask `IsInteractable` at the click itself, since a switch may have changed after
 * the press. `Toggle` keeps its state and its mark together through `ShowMark`.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Tavo {

void Selectable::Describe(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("tintedGraphic", &Selectable::tintedGraphic)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value && IsActiveAndEnabled()) ShowState(false);
}

bool Selectable::IsInteractable() const {
    // A disabled group has no say. The groups are looked up at every call, so a change in one
    // counts at once.
    const auto allows = [](const Ref<CanvasGroup>& group) { return group->interactable || !group->Enabled(); };
    return interactable && std::ranges::all_of(sceneObject().GetComponentsInParent<CanvasGroup>(), allows);
}

void Selectable::WhenPointerDown(const PointerEvent&) { ShowState(IsInteractable()); }
void Selectable::WhenPointerUp(const PointerEvent&) { ShowState(false); }
void Selectable::WhenEnabled() { ShowState(false); }
// Takes off a pressed tint, should the pointer be released only after this.
void Selectable::WhenDisabled() { ShowState(false); }

void Selectable::ShowState(bool pressed) {
    // The disabled tint comes before the pressed one.
    if (tintedGraphic) tintedGraphic->SetTint(!interactable ? disabledTint : pressed ? pressedTint : Colors::White);
}

void Button::Describe(Type<Button>& type) { type.Base<Selectable>().Field("OnClick", &Button::OnClick); }

void Button::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("mark", &Toggle::mark)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    // The new state is stored before listeners run, and one that sets the same value again ends
    // here, without a loop.
    if (std::exchange(isOn, value) == value) return;
    ShowMark();
    OnValueChanged(value);
}

void Toggle::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::WhenEnabled() {
    Selectable::WhenEnabled();
    // Content sets `isOn` without `SetIsOn`, so the mark has to catch up.
    ShowMark();
}

void Toggle::ShowMark() {
    if (mark) mark->SetActive(isOn);
}

void PointerRelay::Describe(Type<PointerRelay>& type) {
    type.Field("OnEnter", &PointerRelay::OnEnter)
        .Field("OnExit", &PointerRelay::OnExit)
        .Field("OnDown", &PointerRelay::OnDown)
        .Field("OnUp", &PointerRelay::OnUp)
        .Field("OnClick", &PointerRelay::OnClick);
}

}  // namespace Tavo
