/*
 * Holds the controls of the settings window: buttons that flip on a click, language flags that can
 * be chosen but not clicked off, and the mover of the flags' panel. The buttons know nothing of
 * each other; they report clicks through the callback passed to Initialize, whose owner unselects
 * the previous one. Initialize subscribes to the click, and Dispose undoes it.
 */
#include "app_flow/settings/settings_buttons.h"

#include "interaction/animation/animation_system.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {

void SettingsButton::Describe(Type<SettingsButton>& type) {
    type.Field("button", &SettingsButton::button)
        .Field("settingButtonType", &SettingsButton::settingButtonType)
        .Field("animationComponent", &SettingsButton::animationComponent);
}

void SettingsButton::Initialize(std::function<void(SettingsButton&)> clicked, bool isSelected) {
    click = std::move(clicked);
    selected = isSelected;
    button->OnClick.Subscribe(this, &SettingsButton::OnClick);
    if (animationComponent) animationComponent->SetImmediately(selected ? SelectStateKey : UnSelectStateKey);
}

void SettingsButton::UnSelect() {
    if (selected) Animate(UnSelectAnimationKey);
}

void SettingsButton::Dispose() { button->OnClick.Unsubscribe(this); }

void SettingsButton::OnClick() {
    // The first click sets the lock and passes; the next one finds it set until an animation ends.
    // Without an animation system there is no lock, as nothing would release it.
    if (animationComponent && std::exchange(clickLock, true)) return;
    click(*this);
    // Picked from the state before the flip: an unselected button plays Select.
    Animate(selected ? UnSelectAnimationKey : SelectAnimationKey);
    selected = !selected;
}

void SettingsButton::Animate(const char* key) {
    if (!animationComponent) return;
    // Every animation unlocks, as it may cut short the one that would have.
    animationComponent->Play(key, [self = Ref<SettingsButton>(this)] {
        // The button may be gone by the time the animation ends.
        if (self) self->clickLock = false;
    });
}

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("button", &LanguageButton::button)
        .Field("selectionObject", &LanguageButton::selectionObject)
        .Field("languageType", &LanguageButton::languageType);
}

void LanguageButton::Initialize(std::function<void(LanguageButton&)> chosen, bool isSelected) {
    languageSelected = std::move(chosen);
    SetSelected(isSelected);
    button->OnClick.Subscribe(this, &LanguageButton::OnClick);
}

void LanguageButton::Dispose() { button->OnClick.Unsubscribe(this); }

void LanguageButton::OnClick() {
    // A click on the chosen flag stops here, so the window is not told of a change.
    if (selected) return;
    SetSelected(true);
    languageSelected(*this);
}

void LanguageButton::SetSelected(bool value) {
    selected = value;
    selectionObject->SetActive(value);
}

void LanguagePanelMover::Describe(Type<LanguagePanelMover>& type) {
    type.Field("animationSystem", &LanguagePanelMover::animationSystem);
}

void LanguagePanelMover::Move() {
    // The flag starts false, so the first call shows the panel and the second hides it.
    animationSystem->Play(active ? HideLanguage : ShowLanguage);
    active = !active;
}

}  // namespace Tavo::Plimsy
