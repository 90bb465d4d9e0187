#pragma once

#include "engine/ui/event_list.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_element.h"

namespace Tavo {

/// Base of the controls that answer the pointer. It tints one graphic while it is pressed or not interactable.
class Selectable : public UiElement, public IPointerListener {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowState(bool pressed);

    bool interactable = true;
    Ref<Graphic> tintedGraphic;
    Color pressedTint{0.8f, 0.8f, 0.8f};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};
};

/// Reports clicks.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    void WhenClicked(const PointerEvent& event) override;

    EventList<> OnClick;
};

/// A switch that a click turns over.
class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `OnValueChanged` for a real change.
    void SetIsOn(bool value);

    void WhenClicked(const PointerEvent& event) override;

    EventList<bool> OnValueChanged;

protected:
    void WhenEnabled() override;

private:
    void ShowMark();

    bool isOn = false;
    /// Active while the toggle is on.
    Ref<SceneObject> mark;
};

/// Offers what the pointer does to its object as event lists.
class PointerRelay : public Component, public IPointerListener {
public:
    static void Describe(Type<PointerRelay>& type);

    void WhenPointerEnters(const PointerEvent&) override { OnEnter(); }
    void WhenPointerExits(const PointerEvent&) override { OnExit(); }
    void WhenPointerDown(const PointerEvent&) override { OnDown(); }
    void WhenPointerUp(const PointerEvent&) override { OnUp(); }
    void WhenClicked(const PointerEvent&) override { OnClick(); }

    EventList<> OnEnter, OnExit, OnDown, OnUp, OnClick;
};

}  // namespace Tavo
