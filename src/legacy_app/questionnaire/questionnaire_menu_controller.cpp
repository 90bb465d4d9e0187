/*
 * Switches between question panels and closes with a timed loading panel that stores the answers.
 * A panel's events lead to MoveTo, which triggers both animators and hands the navigation controls
 * from the old panel to the new one. The answers gather in QuestionController's static, which is
 * reset when the menu is created and read by FinalQuestion at the end.
 */
#include "legacy_app/questionnaire/questionnaire_menu_controller.h"

#include "app_flow/keys/prefs_names.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/engine_prefs.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SecondsAtFullBar = 1;

/// "Animals, Sea", or "None".
std::string NamesOf(UserPreference::InterestingThemes themes) {
    std::string names;
    for (const auto theme : EnumValues<UserPreference::InterestingThemes>()) {
        if (Contains(themes, theme)) names += (names.empty() ? "" : ", ") + EnumName(theme);
    }
    return names.empty() ? EnumName(themes) : names;
}

}  // namespace

void QuestionnaireMenuController::Describe(Type<QuestionnaireMenuController>& type) {
    type.Field("questions", &QuestionnaireMenuController::questions);
}

void QuestionnaireMenuController::WhenCreated() {
    // The static outlives the menu, so answers from an earlier opening would otherwise remain.
    QuestionController::UserPreference = {};
    for (const auto& question : questions) {
        question->NextQuestion.Subscribe(this, &QuestionnaireMenuController::Next);
        question->BackQuestion.Subscribe(this, &QuestionnaireMenuController::Back);
    }
}

void QuestionnaireMenuController::MoveTo(int index, const char* leaveTrigger, const char* enterTrigger) {
    // Going back from the first panel or on from the last does nothing.
    if (index < 0 || index >= std::ssize(questions)) return;
    // The exchange stores the new index and yields the old: going from 2 to 3, left is panel 2.
    const QuestionController& left = *questions[std::exchange(currentQuestion, index)];
    QuestionController& entered = *questions[index];
    left.GetComponent<Animator>()->SetTrigger(leaveTrigger);
    // Activation precedes the handover, which replaces listeners set in WhenEnabled and starts a
    // routine on this panel.
    entered.sceneObject().SetActive(true);
    entered.SetBackButtonAndPagination(left.GetBackButtonAndPagination());
    entered.GetComponent<Animator>()->SetTrigger(enterTrigger);
}

void FinalQuestion::Describe(Type<FinalQuestion>& type) {
    type.Field("LoadingProgress", &FinalQuestion::LoadingProgress)
        .Field("LoadingPercentage", &FinalQuestion::LoadingPercentage)
        .Field("FinishFunctional", &FinalQuestion::FinishFunctional);
}

void FinalQuestion::SaveUserPreference() {
    const UserPreferenceProperties& answers = QuestionController::UserPreference;
    EnginePrefs::SetString(PrefsNames::QuestionnaireAge, EnumName(answers.Age));
    EnginePrefs::SetString(PrefsNames::QuestionnaireGender, EnumName(answers.Gender));
    EnginePrefs::SetString(PrefsNames::QuestionnaireHand, EnumName(answers.DominantHand));
    EnginePrefs::SetString(PrefsNames::QuestionnaireThemes, NamesOf(answers.InterestingThemes));
}

void FinalQuestion::WhenEnabled() {
    EnginePrefs::SetInt(PrefsNames::QuestionnaireFinish, 1);
    StartRoutine(Load());
}

Routine FinalQuestion::Load() {
    for (float loadProgress = 0; !Approximately(loadProgress, 1);) {
        // A frame of 0.1 s adds 0.1 / 5 = 0.02, so the bar takes about 50 such frames. The cap
        // keeps the label at 100% or less and lets the loop end.
        loadProgress = std::min(loadProgress + Time::Delta() / TimeForLoading, 1.0f);
        LoadingProgress->SetFillAmount(loadProgress);
        LoadingPercentage->SetText(Format("{0}%", RoundToInt(loadProgress * 100)));
        co_await NextFrame();
    }
    co_await Seconds(SecondsAtFullBar);
    // Saved before the press, so that whatever reacts to the button finds the answers stored.
    SaveUserPreference();
    FinishFunctional->EmulateTouch();
}

}  // namespace Tavo::Plimsy
