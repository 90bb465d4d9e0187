#pragma once

#include <functional>

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {
class AnimationSystem;
class UIButton;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

/// What a button of the settings does.
enum class SettingButtonType { Language, Music, ClearGallery, RateApp, Support, Link, Instagram, Exit };
TAVO_ENUM(SettingButtonType, Language, Music, ClearGallery, RateApp, Support, Link, Instagram, Exit)

/// A button of the settings, which every click turns from selected to unselected or back. While an animation of that
/// runs, it ignores clicks.
class SettingsButton : public Component {
public:
    // The keys of its animation system.
    static constexpr const char* SelectStateKey = "SelectState";
    static constexpr const char* UnSelectStateKey = "UnSelectState";
    static constexpr const char* SelectAnimationKey = "Select";
    static constexpr const char* UnSelectAnimationKey = "UnSelect";

    static void Describe(Type<SettingsButton>& type);

    void Initialize(std::function<void(SettingsButton&)> clicked, bool isSelected);
    /// Only makes it look unselected.
    void UnSelect();
    void Dispose();
    SettingButtonType ButtonType() const { return settingButtonType; }

private:
    void OnClick();
    void Animate(const char* key);

    Ref<UIButton> button;
    SettingButtonType settingButtonType = SettingButtonType::Language;
    Ref<AnimationSystem> animationComponent;
    std::function<void(SettingsButton&)> click;
    bool clickLock = false;
    bool selected = false;
};

/// The flag of one language.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

    void Initialize(std::function<void(LanguageButton&)> chosen, bool isSelected);
    void UnSelect() { SetSelected(false); }
    void Dispose();
    VornAppUILang LanguageType() const { return languageType; }

private:
    void OnClick();
    void SetSelected(bool value);

    Ref<UIButton> button;
    /// Shown while it is selected.
    Ref<SceneObject> selectionObject;
    VornAppUILang languageType = VornAppUILang::none;
    std::function<void(LanguageButton&)> languageSelected;
    bool selected = false;
};

/// Slides the panel of flags out and in.
class LanguagePanelMover : public Component {
public:
    // The keys of its animation system.
    static constexpr const char* ShowLanguage = "ShowLanguage";
    static constexpr const char* HideLanguage = "HideLanguage";

    static void Describe(Type<LanguagePanelMover>& type);

    void Move();

private:
    Ref<AnimationSystem> animationSystem;
    bool active = false;
};

}  // namespace Tavo::Plimsy
