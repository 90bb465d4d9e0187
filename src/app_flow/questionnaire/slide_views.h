#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/screen_scroll/scroll_behaviour.h"

namespace Tavo {
class Image;
class RichText;
namespace ToolKit {
class UIButton;
}
}  // namespace Tavo

namespace Tavo::Plimsy {

class QuestionnaireModel;

/// Base of the questionnaire's slides. A slide's buttons work only while it is the active one.
class BaseSlideView : public Component, public IPoolingSceneObject, public IScreenScrollItem {
public:
    void Initialize(int slideIndex, Ref<QuestionnaireModel> model, Action answerClicked, Action closeClicked);

    int Index() const { return index; }
    Transform& GetTransform() override { return transform(); }
    void ShowOnScreen(Action) override {}
    void HideOnScreen(bool, Action) override {}

    virtual bool AvailableMultiChoice() const { return false; }
    virtual bool IsPaginationActive() const { return false; }
    /// Whether the parent may go on.
    virtual bool AllowsChanging() const { return true; }
    virtual void SetAllowsChanging(bool) {}

    virtual void SubscribeButtons() = 0;
    virtual void UnsubscribeButtons() = 0;

protected:
    virtual void InternalInitialize() {}
    /// Asks for the questionnaire to be closed.
    virtual void OnSlideClosed() { CloseClicked(); }

    Ref<QuestionnaireModel> Model;
    Action AnswerClicked;
    Action CloseClicked;

private:
    int index = 0;
};

/// The first slide: go on, or skip the questionnaire where that is allowed.
class StartSlideView : public BaseSlideView {
public:
    static void Describe(Type<StartSlideView>& type);

    void SubscribeButtons() override;
    void UnsubscribeButtons() override;

private:
    void InternalInitialize() override;

    Ref<UIButton> continueButton;
    Ref<UIButton> skipButton;
};

/// The last slide: a bar fills up, and then the questionnaire counts as completed and closes.
class EndSlideView : public BaseSlideView {
public:
    static constexpr float LoadingSeconds = 5;
    static constexpr float ClosingSeconds = 1;

    static void Describe(Type<EndSlideView>& type);

    void SubscribeButtons() override { loading = StartRoutine(Load()); }
    void UnsubscribeButtons() override { loading.Stop(); }

private:
    void InternalInitialize() override { ShowProgress(0); }
    Routine Load();
    void ShowProgress(float progress);

    Ref<Image> progressImage;
    Ref<RichText> progressText;

    RoutineHandle loading;
};

}  // namespace Tavo::Plimsy
