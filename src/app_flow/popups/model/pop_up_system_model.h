#pragma once

#include <string_view>
#include <vector>

#include "app_flow/characters/category_type.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/popups/model/application_timer.h"
#include "app_flow/popups/model/pop_up_data.h"

namespace Tavo::Plimsy {

/// The engine preferences of the pop-ups. The last two are followed by a category's name.
namespace PopUpSystemKeys {
inline constexpr std::string_view IntroPopUpSeen = PrefsNames::PopUpIntroSeen;
inline constexpr std::string_view PromoPopUpShowCount = PrefsNames::PopUpPromoShowCountPrefix;
inline constexpr std::string_view PromoPopUpCharacterSeen = PrefsNames::PopUpPromoCharacterSeenPrefix;
}  // namespace PopUpSystemKeys

/// Knows which packs are new, and whether it is time for a pop-up.
class PopUpSystemModel {
public:
    static constexpr float SecondsInMinute = 60;

    PopUpSystemModel(Ref<IDataManager> dataManager, Ref<PopUpSystem::ITimer> waitTimer);

    /// The pack whose pop-up comes next, or None.
    CategoryType ActiveCategory() const { return activeNewCategory; }
    bool CanShowIntroPopUp() const;
    bool CanShowPromoPopUp() const;
    bool HasCloseButton(bool isIntroPopUp) const;
    /// A pack is new until one of its drawings is finished, or its pop-up has been shown often enough.
    bool IsCategoryNew(CategoryType category) const;

    /// A drawing of that category was finished.
    void IncreaseDrawCount(CategoryType category);
    void IncreaseIntroPopUpShowCount();
    void UpdatePromoPopupAfterShow();

private:
    bool HasShowsLeft(CategoryType category) const;
    bool HasDrawnEnough() const { return charactersNotFromNewPacks >= maxOpenCharacters; }
    void SetTimerMinutes(int minutes);
    void UpdateActiveCategory();

    Ref<PopUpSystemEntity> popUpEntity;
    std::vector<CategoryType> newCategories;
    Ref<PopUpSystem::ITimer> timer;
    int charactersNotFromNewPacks = 0;
    int maxOpenCharacters = 0;
    CategoryType activeNewCategory = CategoryType::None;
};

}  // namespace Tavo::Plimsy
