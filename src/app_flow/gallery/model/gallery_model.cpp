/*
 * Builds the records behind the gallery's tiles from the data assets and finds them again by
 * index, category or id. Categories are composed first, because the characters are gathered by
 * walking over the categories already stored. Promotions come last, in a separate call, since each
 * borrows its category and colours from the character that follows it. A character's record is
 * shared between the map over all characters and the map of its category, so a change to it shows
 * in both.
 */
#include "app_flow/gallery/model/gallery_model.h"

#include <stdexcept>

#include "app_flow/analytics/analytics_manager.h"
#include "app_flow/analytics/composers.h"
#include "app_flow/analytics/gallery_analytics_model.h"
#include "app_flow/characters/characters_holder.h"
#include "app_flow/gallery/data/cross_promo_data.h"
#include "app_flow/managers/cross_promo_contract.h"

namespace Tavo::Plimsy {
namespace {

// Indices are handed out in rising order, so the first entry has the lowest one. An empty map
// throws here instead of giving a reference to nothing.
const GalleryModel::CharacterRecords::value_type& FirstOf(const GalleryModel::CharacterRecords& records) {
    if (records.empty()) throw std::out_of_range("There is no first character among none");
    return *records.begin();
}

// Searches the list from the front and passes over unset entries. An id that the category lists
// name but no character carries ends the composing with an exception.
Ref<SceneObject> TemplateOf(const CharactersEntity& characters, const std::string& id) {
    for (const Ref<CharacterId>& character : characters.Characters()) {
        if (character && character->Id() == id) return character->sceneObject();
    }
    throw std::out_of_range("There is no character with the id \"" + id + '"');
}

/// Places the record's object on its background, which may also replace its colours.
void FitToBackground(CharacterScrollObjectDto& record, const ScrollObjectBackgroundData& background) {
    record.ScrollPosition = background.position;
    record.ScrollScale = background.scale;
    // Without an override the record keeps the colours it was built with: those of its category
    // for a character, those of its neighbour for a promotion.
    if (!background.overrideColor) return;
    record.FrameColor = background.frameColor;
    record.BackgroundColor = background.backgroundColor;
    record.DrawColor = background.drawColor;
}

}  // namespace

// `dataManager` is copied into `data` and `newContent`, not moved, because several initialisers
// read it. The module data and the backgrounds are fetched here once, and `Update` does not fetch
// them again.
GalleryModel::GalleryModel(Ref<IStaticDataManager> staticData, Ref<IDataManager> dataManager,
                           Ref<ICrossPromoManager> crossPromoManager, Ref<PopUpSystemModel> popUpModel,
                           Ref<IAnalyticsManager> analyticsManager)
    : moduleData(dataManager->Get<GalleryModuleEntity>()),
      backgrounds(dataManager->Get<ScrollBackgroundsEntity>()),
      counters(New<GalleryAnalyticsModel>()),
      data(dataManager),
      crossPromo(std::move(crossPromoManager)),
      newContent(dataManager, std::move(popUpModel)),
      badges(std::move(staticData)),
      analytics(analyticsManager->GetGameAnalytics<GalleryAnalytics>()) {}

// The badge presets must be emptied too, because the badge service keeps the first template it
// noted for a type and would hold on to an old one. An exception while loading leaves the maps
// partly filled. Promotions are gone afterwards until `ComposeCrossPromoData` runs again.
void GalleryModel::Update() {
    categoriesByIndex.Clear();
    charactersByIndex.Clear();
    crossPromosByIndex.Clear();
    categoriesByType.Clear();
    charactersByCategory.Clear();
    categoryBadgesPresets.Clear();
    charactersBadgesPresets.Clear();
    LoadData();
}

void GalleryModel::LoadData() {
    ComposeCategories();
    ComposeCharacters();
}

void GalleryModel::ComposeCategories() {
    const Ref<CategoriesScrollEntity> scroll = data->Get<CategoriesScrollEntity>();
    categoryObjectScrollPreset = scroll->CategoryPreset;
    for (int index = 0; const CategoryScrollData& category : scroll->Categories) {
        // Unset unless the pop-up model counts the category as new. Even then the tile is marked
        // new only if `conditionIsTrue` is set.
        const auto newInfo = newContent.TryGetNewInfo(category.categoryType);
        const auto record = New<CategoryScrollObjectDto>(CategoryScrollObjectDto{
            .CategoryType = category.categoryType,
            .Index = index++,
            .Preset = category.categoryObject,
            .ObjectPosition = category.categoryObjectPosition,
            .Term = category.term,
            .BackgroundColor = category.categoryColor,
            .IsNew = newInfo && newInfo->conditionIsTrue,
        });
        // The record is built before its badges because their choice depends on `IsNew`.
        record->Badges = badges.GetBadges(category.categoryType, StaticDataKeys::CategoryDataKey, record->IsNew,
                                          categoryBadgesPresets);
        record->IsComingSoon = record->Badges.Contains(BadgeType::ComingSoon);
        categoriesByIndex.Add(record->Index, record);
        categoriesByType.Add(record->CategoryType, record);
    }
}

void GalleryModel::ComposeCharacters() {
    characterScrollObjectPreset = data->Get<CharactersScrollEntity>()->CharacterScrollObject;
    const Ref<CategoryCharactersEntity> lists = data->Get<CategoryCharactersEntity>();
    // `index` runs on across the categories. With three characters in the first category and two
    // in the second, the second gets 3 and 4, and `GetCharacterIndexByType` answers 3 for it.
    for (int index = 0; const CategoryType category : categoriesByType.Keys()) {
        CharacterRecords records;
        for (const std::string& id : lists->CategoryCharacters.At(category).charactersKey) {
            const Ref<CharacterScrollObjectDto> record = ComposeCharacter(id, index++, category);
            records.Add(record->Index, record);
            charactersByIndex.Add(record->Index, record);
        }
        charactersByCategory.Set(category, std::move(records));
    }
}

Ref<CharacterScrollObjectDto> GalleryModel::ComposeCharacter(const std::string& id, int index, CategoryType category) {
    const Ref<CharactersScrollEntity> scroll = data->Get<CharactersScrollEntity>();
    // `look` refers into the entity, so `scroll` has to be held for as long as it is used.
    const CharacterScrollCategoryData& look = scroll->CharacterScrollCategoryData.At(category);
    // Newness is settled for each id, so a new category can also hold characters that are not
    // marked new.
    const auto newInfo = newContent.TryGetNewInfo(category);
    const auto record = New<CharacterScrollObjectDto>(CharacterScrollObjectDto{
        .Id = id,
        .Index = index,
        .ObjectType = ScrollObjectType::Character,
        .CategoryType = category,
        .BackgroundType = look.backgroundType,
        .Preset = TemplateOf(*data->Get<CharactersEntity>(), id),
        .FrameColor = look.frameColor,
        .BackgroundColor = look.backgroundColor,
        .DrawColor = look.drawColor,
        .IsNew = newInfo && AdditionalDataExtensions::ConditionCheck(*newInfo, id),
    });
    FitToBackground(*record, scroll->Backgrounds.At(look.backgroundType));
    record->Badges =
        badges.GetBadges(category, StaticDataKeys::CharacterDataKey, record->IsNew, charactersBadgesPresets);
    // The badge is the source of this flag, so a coming-soon badge in the asset also decides which
    // exit a tap on the tile leads to.
    record->IsComingSoon = record->Badges.Contains(BadgeType::ComingSoon);
    return record;
}

void GalleryModel::ComposeCrossPromoData() {
    std::optional<std::vector<int>> positions;
    // Having no positions is no error. The method then returns and leaves the stored promotions as
    // they are.
    if (!crossPromo->TryGetCrossPromoPositions(positions) || !positions) return;

    const Ref<CrossPromoEntity> promo = data->Get<CrossPromoEntity>();
    for (const int position : *positions) {
        // The search is for an index strictly above the position. With characters 0 to 4, a
        // promotion at 2 borrows from character 3, while one at 4 finds nobody and throws.
        const Ref<CharacterScrollObjectDto> neighbour = FindNextCharacter(position);
        if (!neighbour) throw std::out_of_range("No character follows the promotion at " + std::to_string(position));
        const auto record = New<CharacterScrollObjectDto>(CharacterScrollObjectDto{
            .Index = position,
            .ObjectType = ScrollObjectType::CrossPromo,
            .CategoryType = neighbour->CategoryType,
            .BackgroundType = promo->ActiveBackground,
            .FrameColor = neighbour->FrameColor,
            .BackgroundColor = neighbour->BackgroundColor,
            .DrawColor = neighbour->DrawColor,
            .Badges = badges.GetDefaultBadgeData(StaticDataKeys::CrossPromoDataKey, promo->BadgeTypes,
                                                 charactersBadgesPresets),
        });
        FitToBackground(*record, promo->Backgrounds.At(promo->ActiveBackground));
        // Promotions have a map of their own, so position 2 can exist beside character 2, and the
        // caller chooses by the look-up it uses. A position named twice ends up with one record.
        crossPromosByIndex.Set(position, record);
    }
}

Ref<CategoryScrollObjectDto> GalleryModel::GetCategoryByType(CategoryType category) const {
    return categoriesByType.At(category);
}

Ref<CharacterScrollObjectDto> GalleryModel::GetCharacterDtoByIndex(int index) const {
    return charactersByIndex.At(index);
}

Ref<CharacterScrollObjectDto> GalleryModel::GetCrossPromoDtoByIndex(int index) const {
    return crossPromosByIndex.At(index);
}

int GalleryModel::GetCategoryIndexByType(CategoryType category) const { return GetCategoryByType(category)->Index; }

// Throws for a category whose list of characters is empty, as there is no first index to give.
int GalleryModel::GetCharacterIndexByType(CategoryType category) const {
    return FirstOf(charactersByCategory.At(category)).first;
}

// With ids a, b and c at 0, 1 and 2, c has none beyond it and leads back to a. An unknown id is
// taken as index 0 and so leads to b. A single character follows itself, and no characters at all
// throws.
Ref<CharacterScrollObjectDto> GalleryModel::GetNextCharacterById(std::string_view id) const {
    const Ref<CharacterScrollObjectDto> next = FindNextCharacter(GetCharacterIndexById(id));
    return next ? next : FirstOf(charactersByIndex).second;
}

int GalleryModel::GetCharacterIndexById(std::string_view id) const {
    for (const auto& [index, record] : charactersByIndex) {
        if (record->Id == id) return index;
    }
    return FirstOf(charactersByIndex).first;
}

// `start` need not be an index in use, which lets promotion positions be passed as well.
Ref<CharacterScrollObjectDto> GalleryModel::FindNextCharacter(int start) const {
    for (const auto& [index, record] : charactersByIndex) {
        if (index > start) return record;
    }
    return nullptr;
}

// This counter and the three below live in `counters`, which `Update` does not touch, so new
// records do not set them back.
void GalleryModel::UpdateScrollUseCount() { counters->SetScroll(counters->Scroll() + 1); }

void GalleryModel::UpdateCategoryClickCount() { counters->SetPaginations(counters->Paginations() + 1); }

void GalleryModel::UpdateCharacterClickCount() { counters->SetGameOpened(counters->GameOpened() + 1); }

void GalleryModel::UpdateCrossPromoClickCount() { counters->SetCrossPromoClicks(counters->CrossPromoClicks() + 1); }

// Goes straight to the analytics and changes none of the counters.
void GalleryModel::SendPaginationAnalytics(PaginationSwitchType type, CategoryType category) {
    analytics->SendPaginationEvent(type, category);
}

}  // namespace Tavo::Plimsy
