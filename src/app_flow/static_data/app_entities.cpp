/*
 * Builds the table that pairs each entity type with the static data holder behind it, and gives
 * the table a callback that tells whether default data is to be used. The holders themselves are
 * loaded elsewhere, by `StaticDataManager`; this code only names their types.
 */
#include "app_flow/static_data/app_entities.h"

#include "app_flow/characters/characters_holder.h"
#include "app_flow/choose/choose_model.h"
#include "app_flow/draw/draw_module_data.h"
#include "app_flow/draw/draw_tools_data.h"
#include "app_flow/gallery/data/cross_promo_data.h"
#include "app_flow/gallery/data/gallery_entities.h"
#include "app_flow/logo/logo_model.h"
#include "app_flow/meeting/meeting_system_data.h"
#include "app_flow/play/play_module_data.h"
#include "app_flow/popups/model/pop_up_data.h"
#include "app_flow/questionnaire/questionnaire_data.h"
#include "app_flow/static_data/static_data_manager.h"
#include "interaction/audio/audio_bundle_settings.h"
#include "interaction/audio/audio_data.h"

namespace Tavo::Plimsy {

EntityTable AppEntities() {
    EntityTable table;
    // Asked through the callback and not read here, so the table can be built before any static
    // data exists. By the time of the call the settings asset must be loaded, because the result
    // is dereferenced directly.
    table.useDefaultData = [](IStaticDataManager& data) { return data.Get<DataManagerDataHolder>()->UseDefaultData(); };
    // Each holder type in this chain is also loaded by `StaticDataManager` without a prefix, so a
    // new pair needs a matching `AddData` or `AddPlatformData` there. `BadgesDataHolder`, stored
    // there under three prefixes, has no entity here.
    table.Register<AudioEntity, AudioDataHolder>()
        .Register<AdditionalAudioBundleLoadSettingsEntity, AdditionalAudioBundleLoadSettings>()
        .Register<CharactersEntity, CharactersHolder>()
        .Register<LogoModuleEntity, LogoModuleDataHolder>()
        .Register<MeetingSystemEntity, MeetingSystemDataHolder>()
        .Register<QuestionnaireEntity, QuestionnaireDataHolder>()
        .Register<CrossPromoEntity, CrossPromoDataHolder>()
        .Register<GalleryModuleEntity, GalleryModuleDataHolder>()
        .Register<ScrollBackgroundsEntity, ScrollBackgroundsDataHolder>()
        .Register<CategoryCharactersEntity, CategoryCharactersDataHolder>()
        .Register<CategoriesScrollEntity, CategoriesScrollDataHolder>()
        .Register<CategoriesAdditionalEntity, CategoriesAdditionalDataHolder>()
        .Register<CharactersScrollEntity, CharactersScrollDataHolder>()
        .Register<DrawModuleEntity, DrawModuleDataHolder>()
        .Register<DrawToolsEntity, DrawToolsDataHolder>()
        .Register<PlayModuleEntity, PlayModuleDataHolder>()
        .Register<PlayModuleButtonEntity, PlayModuleButtonDataHolder>()
        .Register<ChooseModuleEntity, ChooseModuleDataHolder>()
        .Register<PopUpSystemEntity, PopUpSystemDataHolder>();
    return table;
}

}  // namespace Tavo::Plimsy
