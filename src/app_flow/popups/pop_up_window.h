#pragma once

#include <string>

#include "app_flow/characters/category_type.h"
#include "app_flow/common/toolkit.h"
#include "foundation/collections/serializable_dictionary.h"
#include "interaction/windows/base_view.h"

namespace Tavo {
class Animator;
}

namespace Tavo::ToolKit {
class UIButton;
}

namespace Tavo::Plimsy {

class IAnalyticsManager;
class IPopUpSystemManager;
class PopUpAnalytics;
class PopUpSystemModel;

/// The face of one pop-up: its two buttons, and an animation that is repeated when the child does nothing.
class PopUpBaseView : public Component {
public:
    static void Describe(Type<PopUpBaseView>& type);

    void Initialize(bool enableCloseButton, Action onClose, Action onButtonPressed);

private:
    void WhenDisabled() override;
    Routine LoopAnimation();

    Ref<UIButton> closeButton;
    Ref<UIButton> popUpButton;
    Ref<Animator> animator;
    /// A state of the animator; empty for none.
    std::string loopAnimation;
    // Seconds.
    float loopDelay = 5;
    float initialDelay = 10;
};

/// Shows the intro pop-up, or else that of the active new pack.
class PopUpWindow : public BaseView {
public:
    static void Describe(Type<PopUpWindow>& type);

    void Construct(Ref<IPopUpSystemManager> popUpManager, Ref<PopUpSystemModel> popUpModel,
                   Ref<IAnalyticsManager> analyticsManager);

private:
    void InternalInitialize() override;
    void InternalDispose() override;
    Ref<SceneObject> ChooseTemplate() const;
    std::string PopUpName() const;
    void OnClosePressed();
    void OnButtonPressed();

    Ref<SceneObject> introPopUpTemplate;
    SerializableDictionaryBase<CategoryType, Ref<SceneObject>> popUpTemplates;
    Ref<IPopUpSystemManager> manager;
    Ref<PopUpSystemModel> model;
    Ref<PopUpAnalytics> analytics;
    CategoryType activeCategory = CategoryType::None;
    bool isIntroPopUp = false;
    Ref<SceneObject> window;
};

}  // namespace Tavo::Plimsy
