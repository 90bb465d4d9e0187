/*
 * Runs one questionnaire panel: its buttons' events become stored answers and requests to move on,
 * go back or finish. An answer is recorded through InteractiveReaction, while OnClick does the
 * navigating. The answers live in a static shared by all panels, so each panel changes just its
 * own part. The back button and pagination are passed between panels, and the receiving panel must
 * drop its old listeners before it adopts them.
 */
#include "legacy_app/questionnaire/question_controller.h"

#include "engine/core/type.h"
#include "engine/ui/rich_text.h"

namespace Tavo::Plimsy {
namespace {

/// By then the animator has left the state in which the panel was handed the buttons.
constexpr int SettleFrames = 3;

// None means that the button doesn't answer this question, so a gender button leaves the age from
// an earlier panel as it was.
template <class Answer>
void TakeIfGiven(Answer& stored, Answer given) {
    if (given != Answer::None) stored = given;
}

// Exclusive or adds missing bits and removes present ones: 5 with 4 gives 1, and 4 again gives 5.
template <class Bits>
void Flip(Bits& set, Bits bits) {
    set = static_cast<Bits>(static_cast<int>(set) ^ static_cast<int>(bits));
}

}  // namespace

void QuestionController::Describe(Type<QuestionController>& type) {
    type.Field("next", &QuestionController::next)
        .Field("finish", &QuestionController::finish)
        .Field("back", &QuestionController::back)
        .Field("pagination", &QuestionController::pagination)
        .Field("interactions", &QuestionController::interactions)
        .Field("isCanHaveMultipleAnswers", &QuestionController::isCanHaveMultipleAnswers)
        .Field("isNeedToDisableBackButton", &QuestionController::isNeedToDisableBackButton);
}

void QuestionController::WhenCreated() {
    animator = GetComponent<Animator>();
    CollectButtons();
}

void QuestionController::CollectButtons() {
    uiButtons = {next, finish, back};
    // A panel may lack any of these three, and EachFrame uses the list without null checks.
    std::erase(uiButtons, nullptr);
    uiButtons.insert(uiButtons.end(), interactions.begin(), interactions.end());
}

void QuestionController::WhenEnabled() {
    const auto listen = [this](const Ref<Legacy::UIButton>& button, void (QuestionController::*clicked)()) {
        if (!button) return;
        button->OnClick.Subscribe(this, clicked);
        ListenToReaction(*button);
    };
    listen(next, &QuestionController::NextOnSelected);
    listen(finish, &QuestionController::FinishOnSelected);
    listen(back, &QuestionController::BackOnSelected);
    for (const auto& answer : interactions) {
        answer->InteractiveReaction.Subscribe(this, &QuestionController::InteractionOnStartReaction);
        answer->OnClick.Subscribe(this, &QuestionController::InteractionOnClick);
        // With multiple answers, a reacting answer doesn't set isButtonPressed, so the others stay
        // available meanwhile.
        if (!isCanHaveMultipleAnswers) ListenToReaction(*answer);
    }
    CheckNextButton();
}

void QuestionController::WhenDisabled() {
    for (const auto& button : uiButtons) {
        if (button) StopListening(*button);
    }
    for (const auto& answer : interactions) {
        if (answer) answer->InteractiveReaction.Unsubscribe(this);
    }
    // Cleared here so that the panel accepts presses when it is entered again.
    isProcessing = isButtonPressed = false;
}

void QuestionController::ListenToReaction(Legacy::UIButton& button) {
    button.OnStartReaction.Subscribe(this, &QuestionController::StartButtonReaction);
    button.OnEndReaction.Subscribe(this, &QuestionController::EndButtonReaction);
}

void QuestionController::StopListening(Legacy::UIButton& button) {
    for (auto* event : {&button.OnClick, &button.OnStartReaction, &button.OnEndReaction}) event->Unsubscribe(this);
}

void QuestionController::EachFrame() {
    const bool isInteractable = IsAtRest() && !isButtonPressed;
    for (const auto& button : uiButtons) button->SetInteractable(isInteractable);
}

void QuestionController::InteractionOnStartReaction(const InteractionButton::QuestionInteractionEventArgs& args) {
    isCanHaveMultipleAnswers ? ToggleAnswer(args) : ChooseAnswer(args);
}

void QuestionController::ToggleAnswer(const InteractionButton::QuestionInteractionEventArgs& args) {
    // The marker's own active state records the choice, so it is read before it is switched. The
    // count must change before CheckNextButton reads it.
    const bool isChosen = !args.ActiveInteraction->ActiveSelf();
    selectedCount += isChosen ? 1 : -1;
    args.ActiveInteraction->SetActive(isChosen);
    CheckNextButton();
    Flip(UserPreference.InterestingThemes, args.InterestingThemes);
}

void QuestionController::ChooseAnswer(const InteractionButton::QuestionInteractionEventArgs& args) {
    // Hiding the old marker comes first: if the same answer is chosen again, its marker still ends
    // up shown.
    if (selectedInteractiveObject) selectedInteractiveObject->SetActive(false);
    selectedInteractiveObject = args.ActiveInteraction;
    selectedInteractiveObject->SetActive(true);
    TakeIfGiven(UserPreference.Age, args.Age);
    TakeIfGiven(UserPreference.Gender, args.Gender);
    TakeIfGiven(UserPreference.DominantHand, args.DominantHand);
}

void QuestionController::InteractionOnClick() {
    // The first click moves on; further ones are ignored until WhenDisabled clears the flag.
    if (!isCanHaveMultipleAnswers && !isProcessing) NextOnSelected();
    isProcessing = true;
}

void QuestionController::NextOnSelected() {
    // The passive material is only a look, so a click with nothing chosen has to be stopped here.
    if (isCanHaveMultipleAnswers && selectedCount <= 0) return;
    if (pagination) pagination->SetTrigger(NextPagination);
    NextQuestion();
}

void QuestionController::BackOnSelected() {
    if (pagination) pagination->SetTrigger(BackPagination);
    BackQuestion();
}

void QuestionController::CheckNextButton() {
    if (isCanHaveMultipleAnswers && next) next->ChangeMaterial(selectedCount > 0);
}

void QuestionController::SetBackButtonAndPagination(const Navigation& given) {
    if (!given.back || !given.pagination || !back) return;
    // WhenEnabled may already have subscribed to this button, and dropping that first avoids a
    // double subscription below.
    StopListening(*back);
    // On the way back, the panel that lent its own gets them again.
    if (std::exchange(isNeedToDisableBackButton, false) && back != given.back) {
        // Happens at most once per panel: the exchange spends the flag on the first call, so a
        // borrowed button held in back isn't switched off later.
        back->sceneObject().SetActive(false);
        if (pagination) pagination->sceneObject().SetActive(false);
    }
    back = given.back;
    pagination = given.pagination;
    // Clicks aren't subscribed yet; Settle does that once the panel rests, so this panel can't go
    // back in mid-slide.
    ListenToReaction(*back);
    MoveNavigationUnder(transform().Parent());
    if (const auto label = back->GetComponentInChildren<RichText>()) label->Rebuild();
    // The list still holds the old back button, and EachFrame must control the new one.
    CollectButtons();
    StartRoutine(Settle());
}

void QuestionController::MoveNavigationUnder(const Ref<Transform>& parent) {
    back->transform().SetParent(parent);
    pagination->transform().SetParent(parent);
}

Routine QuestionController::Settle() {
    co_await Frames(SettleFrames);
    while (!IsAtRest()) co_await NextFrame();
    // The slide is over, so the shared controls can leave the common parent and belong to this
    // panel until the next handover.
    MoveNavigationUnder(transform());
    back->OnClick.Subscribe(this, &QuestionController::BackOnSelected);
}

}  // namespace Tavo::Plimsy
