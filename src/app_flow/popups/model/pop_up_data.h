#pragma once

#include <optional>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "engine/core/type.h"
#include "interaction/data/data_contracts.h"
#include "services/keys/analytics_key.h"

namespace Tavo::Plimsy {

/// How the intro pop-up is shown.
struct IntroPopUpSettings {
    static void Describe(Type<IntroPopUpSettings>& type);

    bool closeButton = true;
};

/// How long the first promotional pop-up waits, and each one after it.
struct PromoPopUpTypeSettings {
    static void Describe(Type<PromoPopUpTypeSettings>& type);

    int FirstShow = 0;
    int NextShow = 0;
};

/// How and when the pop-up of a new pack is shown.
struct PromoPopUpSettings {
    static void Describe(Type<PromoPopUpSettings>& type);

    bool CloseButton = false;
    /// For each pack. After that many the pack is no longer new.
    int MaxShows = 0;
    /// In drawings from packs that are not new.
    PromoPopUpTypeSettings GameSettings;
    /// In minutes.
    PromoPopUpTypeSettings TimeSettings;
};

/// The remote form of the promotional settings.
struct PromoPopUpSettingsJsonData {
    static void Describe(Type<PromoPopUpSettingsJsonData>& type);

    std::optional<Plimsy::PromoPopUpSettings> PromoPopUpSettings;
};

/// The shipped settings of both pop-ups.
struct PopUpSystemDataHolder : DataAsset, IStaticData {
    static void Describe(Type<PopUpSystemDataHolder>& type);

    bool enableIntroPopUp = true;
    bool enablePromoPopUp = true;
    IntroPopUpSettings introPopUpConfig;
    PromoPopUpSettings promoPopUpConfig;
};

/// The settings of both pop-ups that are in force.
struct PopUpSystemEntity : IEntity {
    static AppAnalyticsKey IntroPopUpKey() { return {"sc", "IntroPopUpSettings"}; }
    static AppAnalyticsKey PromoPopUpKey() { return {"sc", "PromoPopUpSettings"}; }

    explicit PopUpSystemEntity(const Ref<PopUpSystemDataHolder>& data);

    void UpdateRemote() override;

    bool IntroPopUpEnabled;
    bool PromoPopUpEnabled;
    IntroPopUpSettings IntroPopUpConfig;
    PromoPopUpSettings PromoPopUpConfig;
};

}  // namespace Tavo::Plimsy
