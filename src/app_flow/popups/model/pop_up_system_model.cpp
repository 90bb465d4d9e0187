/*
 * Decides which pop-up is due from the settings, a timer, a count of finished drawings and flags
 * kept in the engine preferences. The constructor gathers the packs marked as new, starts the
 * timer and makes the first pack with shows left the active one. Finished drawings and shown
 * promos then change the list or the stored show counts, and UpdateActiveCategory has to run after
 * such a change or the active pack goes stale. The queries change nothing, so they can be asked
 * repeatedly before a showing is recorded.
 */
#include "app_flow/popups/model/pop_up_system_model.h"

#include <algorithm>

#include "app_flow/gallery/data/gallery_entities.h"
#include "engine/platform/engine_prefs.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {
namespace {

std::string KeyOf(std::string_view prefix, CategoryType category) { return std::string(prefix) + EnumName(category); }

}  // namespace

// maxOpenCharacters is read through popUpEntity, which works only because popUpEntity is declared
// before it in the class.
PopUpSystemModel::PopUpSystemModel(Ref<IDataManager> dataManager, Ref<PopUpSystem::ITimer> waitTimer)
    : popUpEntity(dataManager->Get<PopUpSystemEntity>()),
      timer(std::move(waitTimer)),
      maxOpenCharacters(popUpEntity->PromoPopUpConfig.GameSettings.FirstShow) {
    const Ref<CategoriesAdditionalEntity> packs = dataManager->Get<CategoriesAdditionalEntity>();
    for (const auto& [category, data] : packs->DataByCategory) {
        if (data.NewPackData && data.NewPackData->conditionIsTrue) newCategories.push_back(category);
    }
    LogFactory::CreateFor<PopUpSystemModel>().Info("Number of newPacks found: {0}", newCategories.size());
    SetTimerMinutes(popUpEntity->PromoPopUpConfig.TimeSettings.FirstShow);
    UpdateActiveCategory();
}

bool PopUpSystemModel::CanShowIntroPopUp() const {
    return popUpEntity->IntroPopUpEnabled && !EnginePrefs::HasKey(PopUpSystemKeys::IntroPopUpSeen);
}

bool PopUpSystemModel::CanShowPromoPopUp() const {
    // Either condition is enough: the wait has run out, or enough drawings outside the new packs
    // were finished. With a limit of 3, the third such drawing makes HasDrawnEnough true.
    return popUpEntity->PromoPopUpEnabled && (timer->GetTimeIsOver() || HasDrawnEnough()) &&
           activeNewCategory != CategoryType::None;
}

bool PopUpSystemModel::HasCloseButton(bool isIntroPopUp) const {
    return isIntroPopUp ? popUpEntity->IntroPopUpConfig.closeButton : popUpEntity->PromoPopUpConfig.CloseButton;
}

bool PopUpSystemModel::IsCategoryNew(CategoryType category) const {
    // The list is built from the pack data alone, so a pack drawn in an earlier session can be in
    // it again; the stored flag tells the two apart.
    return std::ranges::find(newCategories, category) != newCategories.end() && HasShowsLeft(category) &&
           !EnginePrefs::HasKey(KeyOf(PopUpSystemKeys::PromoPopUpCharacterSeen, category));
}

void PopUpSystemModel::IncreaseDrawCount(CategoryType category) {
    // Zero erased means the pack is not in the list, or no longer, so the drawing counts towards
    // the next promo. The second drawing from a new pack therefore counts, while the first one
    // does not.
    if (std::erase(newCategories, category) == 0) {
        ++charactersNotFromNewPacks;
        return;
    }
    EnginePrefs::SetInt(KeyOf(PopUpSystemKeys::PromoPopUpCharacterSeen, category), 1);
    UpdateActiveCategory();
}

void PopUpSystemModel::IncreaseIntroPopUpShowCount() {
    if (CanShowIntroPopUp()) EnginePrefs::SetInt(PopUpSystemKeys::IntroPopUpSeen, 1);
}

void PopUpSystemModel::UpdatePromoPopupAfterShow() {
    const PromoPopUpSettings& settings = popUpEntity->PromoPopUpConfig;
    // Only a condition that was met starts over. If the time ran out after 2 of 3 drawings, the
    // wait restarts but the 2 drawings are kept.
    if (timer->GetTimeIsOver()) SetTimerMinutes(settings.TimeSettings.NextShow);
    if (HasDrawnEnough()) {
        charactersNotFromNewPacks = 0;
        maxOpenCharacters = settings.GameSettings.NextShow;
    }
    if (activeNewCategory != CategoryType::None) {
        // Must come before UpdateActiveCategory, which may move on to another pack. With MaxShows
        // at 2, the second showing stores 2, HasShowsLeft turns false and the next pack in the
        // list with shows left becomes active.
        const std::string key = KeyOf(PopUpSystemKeys::PromoPopUpShowCount, activeNewCategory);
        EnginePrefs::SetInt(key, EnginePrefs::GetInt(key) + 1);
    }
    UpdateActiveCategory();
}

bool PopUpSystemModel::HasShowsLeft(CategoryType category) const {
    const int shows = EnginePrefs::GetInt(KeyOf(PopUpSystemKeys::PromoPopUpShowCount, category));
    return shows < popUpEntity->PromoPopUpConfig.MaxShows;
}

void PopUpSystemModel::SetTimerMinutes(int minutes) { timer->SetTimer(static_cast<float>(minutes) * SecondsInMinute); }

void PopUpSystemModel::UpdateActiveCategory() {
    const auto next = std::ranges::find_if(newCategories, [this](CategoryType pack) { return HasShowsLeft(pack); });
    activeNewCategory = next == newCategories.end() ? CategoryType::None : *next;
}

}  // namespace Tavo::Plimsy
