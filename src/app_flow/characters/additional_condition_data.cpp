/*
 * Binds the condition's two fields to content and answers the condition for one character id.
 */
#include "app_flow/characters/additional_condition_data.h"

#include <algorithm>

#include "engine/core/type.h"

namespace Tavo::Plimsy {

void AdditionalConditionData::Describe(Type<AdditionalConditionData>& type) {
    type.Field("conditionIsTrue", &AdditionalConditionData::conditionIsTrue)
        .Field("exceptGames", &AdditionalConditionData::exceptGames);
}

bool AdditionalDataExtensions::ConditionCheck(const AdditionalConditionData& condition, std::string_view characterId) {
    const bool excepted = std::ranges::find(condition.exceptGames, characterId) != condition.exceptGames.end();
    // Unequal works as exclusive or: with conditionIsTrue true, a listed id gives true != true, so
    // false, and an unlisted one gives true.
    return condition.conditionIsTrue != excepted;
}

}  // namespace Tavo::Plimsy
