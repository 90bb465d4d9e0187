#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavo {
template <class T>
class Type;
}

namespace Tavo::Plimsy {

/// A yes or no for the characters of a category, with those for which the opposite holds.
struct AdditionalConditionData {
    static void Describe(Type<AdditionalConditionData>& type);

    bool conditionIsTrue = false;
    std::vector<std::string> exceptGames;
};

namespace AdditionalDataExtensions {

bool ConditionCheck(const AdditionalConditionData& condition, std::string_view characterId);

}  // namespace AdditionalDataExtensions

}  // namespace Tavo::Plimsy
