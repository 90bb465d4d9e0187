/*
 * Names the stored fields of the pop-up settings and builds the settings in force. These start as
 * copies of the shipped asset, and UpdateRemote then lays the remote values over them, leaving the
 * asset itself as it was.
 */
#include "app_flow/popups/model/pop_up_data.h"

#include "app_flow/keys/remote_utility.h"

namespace Tavo::Plimsy {

void IntroPopUpSettings::Describe(Type<IntroPopUpSettings>& type) {
    type.Field("closeButton", &IntroPopUpSettings::closeButton);
}

void PromoPopUpTypeSettings::Describe(Type<PromoPopUpTypeSettings>& type) {
    type.Field("FirstShow", &PromoPopUpTypeSettings::FirstShow).Field("NextShow", &PromoPopUpTypeSettings::NextShow);
}

void PromoPopUpSettings::Describe(Type<PromoPopUpSettings>& type) {
    type.Field("CloseButton", &PromoPopUpSettings::CloseButton)
        .Field("MaxShows", &PromoPopUpSettings::MaxShows)
        .Field("GameSettings", &PromoPopUpSettings::GameSettings)
        .Field("TimeSettings", &PromoPopUpSettings::TimeSettings);
}

void PromoPopUpSettingsJsonData::Describe(Type<PromoPopUpSettingsJsonData>& type) {
    // The remote promotional settings sit one level down, under this name, unlike those of the
    // intro pop-up.
    type.Field("PromoPopUpSettings", &PromoPopUpSettingsJsonData::PromoPopUpSettings);
}

void PopUpSystemDataHolder::Describe(Type<PopUpSystemDataHolder>& type) {
    type.Field("enableIntroPopUp", &PopUpSystemDataHolder::enableIntroPopUp)
        .Field("enablePromoPopUp", &PopUpSystemDataHolder::enablePromoPopUp)
        .Field("introPopUpConfig", &PopUpSystemDataHolder::introPopUpConfig)
        .Field("promoPopUpConfig", &PopUpSystemDataHolder::promoPopUpConfig);
}

PopUpSystemEntity::PopUpSystemEntity(const Ref<PopUpSystemDataHolder>& data)
    : IntroPopUpEnabled(data->enableIntroPopUp),
      PromoPopUpEnabled(data->enablePromoPopUp),
      IntroPopUpConfig(data->introPopUpConfig),
      PromoPopUpConfig(data->promoPopUpConfig) {}

void PopUpSystemEntity::UpdateRemote() {
    // The intro settings are filled in place. The two enabled flags are not touched here and keep
    // their shipped values.
    RemoteUtility::InitializeClass(IntroPopUpKey(), IntroPopUpConfig);
    PromoPopUpSettingsJsonData remote;
    RemoteUtility::InitializeClass(PromoPopUpKey(), remote);
    // When the remote data has no promotional settings, the optional stays unset and the current
    // ones remain; otherwise they are replaced as a whole.
    PromoPopUpConfig = remote.PromoPopUpSettings.value_or(PromoPopUpConfig);
}

}  // namespace Tavo::Plimsy
