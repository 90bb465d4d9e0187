/*
 * Extends the legacy button for the questionnaire. An answer button turns the start of its
 * reaction into an event that carries its answer and its marker object, and the next button swaps
 * materials to show whether it is active.
 */
#include "legacy_app/questionnaire/question_buttons.h"

#include "engine/core/type.h"
#include "engine/ui/image.h"

namespace Tavo::Plimsy {

void InteractionButton::Describe(Type<InteractionButton>& type) {
    type.Base<Legacy::UIButton>()
        .Field("selectedObject", &InteractionButton::selectedObject)
        .Field("age", &InteractionButton::age)
        .Field("gender", &InteractionButton::gender)
        .Field("hand", &InteractionButton::hand)
        .Field("interestingThemes", &InteractionButton::interestingThemes);
}

void InteractionButton::WhenCreated() {
    // The inner braces fill the base struct by position, so their order must follow the fields of
    // UserPreferenceProperties.
    OnStartReaction.Subscribe(
        this, [this] { InteractiveReaction({{age, gender, hand, interestingThemes}, selectedObject}); });
}

void NextQuestionButton::Describe(Type<NextQuestionButton>& type) {
    type.Base<Legacy::UIButton>()
        .Field("activeMaterial", &NextQuestionButton::activeMaterial)
        .Field("passiveMaterial", &NextQuestionButton::passiveMaterial);
}

void NextQuestionButton::ChangeMaterial(bool isActive) {
    // Without an Image this does nothing.
    if (const auto image = GetComponent<Image>()) image->SetMaterial(isActive ? activeMaterial : passiveMaterial);
}

}  // namespace Tavo::Plimsy
