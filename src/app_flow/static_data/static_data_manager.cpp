/*
 * Loads the static data assets while the manager is constructed and keeps them in one map. The
 * `Register` methods choose types and file names, `AddData` loads and stores, and `Find` only
 * looks up. An asset that failed to load at the start is therefore not tried again on request.
 */
#include "app_flow/static_data/static_data_manager.h"

#include <fmt/format.h>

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
#include "engine/assets/resources.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "interaction/audio/audio_bundle_settings.h"
#include "interaction/audio/audio_data.h"
#include "interaction/helpers/platform_checker.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {
namespace {

// The dot is there even with an empty prefix. Storing and finding both build their keys here, so
// the two cannot drift apart.
std::string KeyOf(const std::type_info& type, std::string_view prefix) {
    return fmt::format("{}.{}", prefix, FullTypeName(type));
}

}  // namespace

void DataManagerDataHolder::Describe(Type<DataManagerDataHolder>& type) {
    type.Field("useDefaultData", &DataManagerDataHolder::useDefaultData);
}

// Both conditions must hold: on any platform but `MacEditor` the answer is false, even if the
// asset sets the flag.
bool DataManagerDataHolder::UseDefaultData() const {
    return useDefaultData && Device::Current().Platform() == DevicePlatform::MacEditor;
}

template <class T>
Ref<T> StaticDataManager::TryLoadData(const std::string& path) const {
    // The error names the type and not the path, so a failure reads the same for each of the three
    // badge files.
    const Ref<T> data = Resources::Load<T>(path);
    if (!data) logger.Error("Can't load static data for {0}", FullTypeName(typeid(T)));
    return data;
}

template <class T>
void StaticDataManager::AddData(std::string_view fileName, std::string_view prefix) {
    // A failed load adds no entry, which `Find` later reports as a miss. `emplace` keeps the first
    // asset if a key comes twice. The prefix goes into the key only, never into the path.
    if (const Ref<T> data = TryLoadData<T>(fmt::format("Data/{}", fileName)))
        staticData.emplace(KeyOf(typeid(T), prefix), data);
}

// The fold calls the overload with a file name once for each type, from left to right.
template <class... T>
void StaticDataManager::AddData() {
    (AddData<T>(ShortTypeName(typeid(T))), ...);
}

template <class T>
void StaticDataManager::AddPlatformData() {
    // On Android, `CategoriesScrollDataHolder` is read from
    // "Data/CategoriesScrollDataHolder_android". The key leaves the platform out, so callers ask
    // for the plain type everywhere.
    AddData<T>(fmt::format("{}_{}", ShortTypeName(typeid(T)), GetPlatformName()));
}

// The logger has to be set before the loads, which report their failures to it. The closing
// message appears even if some assets were missing.
StaticDataManager::StaticDataManager(Ref<ILogFactory> logFactory) : logger(logFactory->CreateFor<StaticDataManager>()) {
    RegisterDataManagerData();
    RegisterLogoData();
    RegisterGalleryData();
    RegisterChooseData();
    RegisterDrawData();
    RegisterPlayData();
    RegisterWindowData();
    RegisterPopUpData();
    AddData<CharactersHolder, AudioDataHolder, AdditionalAudioBundleLoadSettings, MeetingSystemDataHolder>();
    logger.Info("[StaticDataManager]:Static Data Init complete");
}

void StaticDataManager::RegisterDataManagerData() { AddData<DataManagerDataHolder>(); }

void StaticDataManager::RegisterLogoData() { AddData<LogoModuleDataHolder>(); }

void StaticDataManager::RegisterGalleryData() {
    AddData<GalleryModuleDataHolder>();
    AddPlatformData<CategoriesScrollDataHolder>();
    AddData<CharactersScrollDataHolder>();
    AddPlatformData<CategoryCharactersDataHolder>();
    AddPlatformData<CategoriesAdditionalDataHolder>();
    // These three share one type, so without prefixes only the first would stay in the map. A
    // request has to give the same prefix.
    AddData<BadgesDataHolder>("CategoryScrollBadgesDataHolder", "Category");
    AddData<BadgesDataHolder>("CharacterScrollBadgesDataHolder", "Character");
    AddData<BadgesDataHolder>("CrossPromoBadgesDataHolder", "CrossPromo");
    AddData<CrossPromoDataHolder, ScrollBackgroundsDataHolder>();
}

void StaticDataManager::RegisterChooseData() { AddData<ChooseModuleDataHolder>(); }

void StaticDataManager::RegisterDrawData() { AddData<DrawModuleDataHolder, DrawToolsDataHolder>(); }

void StaticDataManager::RegisterPlayData() { AddData<PlayModuleDataHolder, PlayModuleButtonDataHolder>(); }

void StaticDataManager::RegisterWindowData() { AddData<QuestionnaireDataHolder>(); }

void StaticDataManager::RegisterPopUpData() { AddData<PopUpSystemDataHolder>(); }

std::string_view StaticDataManager::GetPlatformName() {
    return PlatformChecker::IsAndroidPlatform() ? "android" : "ios";
}

Ref<IStaticData> StaticDataManager::Find(const std::type_info& type, std::string_view prefix) {
    if (const auto found = staticData.find(KeyOf(type, prefix)); found != staticData.end()) return found->second;
    logger.Error("Can't find static data with {0} type", FullTypeName(type));
    return nullptr;
}

}  // namespace Tavo::Plimsy
