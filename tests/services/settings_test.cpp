/*
 * Checks the settings the app ships with and the services that read them: versions, languages,
 * scenes, saved records, store links and questions to the device. Records are found by type and
 * key among the host's content, and the services act on them while a fake device notes opened
 * links and answers for locale and installed apps. Several tests pass bad or missing input and
 * expect a logged error or a default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/engine_prefs.h"
#include "engine/platform/localization.h"
#include "services/config/app_config.h"
#include "services/links/uri_utilities.h"
#include "services/meeting/meeting.h"
#include "services/services_host.h"
#include "services/settings/app_settings.h"
#include "services/settings/scene_settings.h"
#include "services/settings_editor/saveable_settings.h"
#include "services/system/system_utilities_proxy.h"
#include "services/text/asian_languages_text.h"
#include "services/voice_bundles/audio_versions.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;
using Lang = VornAppUILang;

TEST(Settings, TheShippedRecordsAreFoundAndAgreeWithTheApp) {
    // No host exists yet. App settings are then an error, whereas scene settings fall back to an
    // object of their own, which is why IsPackaged is checked once the host runs.
    EXPECT_THROW(AppSettings::Instance(), MissingObject);
    EXPECT_EQ(SceneSettings::GetSceneSettings()->mainIndex, 1);

    ServicesHost host;
    EXPECT_EQ(AppSettings::Instance()->Name(), "AppSettings_android_google");
    EXPECT_TRUE(SceneSettings::GetSceneSettings()->IsPackaged());
    EXPECT_EQ(AppSettings::Instance()->appInfo.AppId(), Application::Info().identifier);
    EXPECT_EQ(AppConfig::CurrentBrand(), VornAppBrand::TAVO);
    EXPECT_EQ(AudioVersionsEditor::GetVersionConfig()->ErrorCheck(), "");
    // The cast makes a brand that has no settings, and Init must refuse it.
    EXPECT_THROW(AppConfig::Init(VornAppBrand(3)), std::invalid_argument);
}

TEST(Settings, NormaliseVersionsAndCodes) {
    // Overflow carries to the left: in 1.9.99.1000 the last part becomes 0 and raises 99 to 100,
    // which raises 9 to 10, giving 2.0.0.0. The overflowing part restarts at 0, so 1.2.150 becomes
    // 1.3.0.1. A missing fourth part and a leading 0 both become 1, and text that cannot be read
    // gives 1.0.0.1.
    const struct {
        const char* text;
        const char* version;
        int bundleCode, assetBundleCode;
    } cases[] = {
        {"1.2.3.4", "1.2.3.4", 1203004, 1203},     {"1.2", "1.2.0.1", 1200001, 1000},
        {"1.9.99.1000", "2.0.0.0", 2000000, 1999}, {"0.5.0", "1.5.0.1", 1500001, 500},
        {"2.10.5", "3.0.5.1", 3005001, 3005},      {"1.2.150", "1.3.0.1", 1300001, 1300},
        {"1.-2.3", "1.0.0.1", 1000001, 1203},      {"1", "1.0.0.1", 1000001, 1000},
        {"1.2.3.4.5", "1.0.0.1", 1000001, 1000},   {"1.99999999999.0", "1.0.0.1", 1000001, 1000},
    };
    for (const auto& [text, version, bundleCode, assetBundleCode] : cases) {
        EXPECT_EQ(AppInformation::GetAppVersion(text).ToString(), version) << text;
        EXPECT_EQ(AppInformation::GetAppBundleCode(text), bundleCode) << text;
        EXPECT_EQ(AppInformation::GetAssetBundleCode(text), assetBundleCode) << text;
    }
}

TEST(Settings, CompleteTheLanguageTableAndRefuseAnUnsupportedDefault) {
    TestHost host;
    // The record names two languages and switches English off. Loading fills the table up to 24
    // entries and switches English back on.
    auto ui =
        FromJson<UISettings>(Json::Parse(R"({"_supportedLang": {"keys": ["de", "en"], "values": [true, false]}})"));
    EXPECT_EQ(ui.SupportedLang().Count(), 24);
    EXPECT_TRUE(ui.SupportedLang()[Lang::en]);

    ui.SetDefaultLang(Lang::de);
    host.ExpectError("'fr' is not suppoerted lang!");
    // French is not marked as supported, so the call logs an error and leaves German as the
    // default.
    ui.SetDefaultLang(Lang::fr);
    EXPECT_EQ(ui.DefaultLangStr(), "de");
}

TEST(Settings, LoadTheBannerSceneOnceWhenForced) {
    TestHost host;
    for (const std::string name : {"Logo", "Main", "Banner"})
        host.WriteContent(name + ".scene.json", R"({"objects": []})");
    Scenes::Use({.scenes = {"Logo", "Main", "Banner"}});
    std::vector<std::string> loaded;
    Scenes::Loaded.Subscribe([&](const Scene& scene) { loaded.push_back(scene.Name()); });
    const auto settings = New<SceneSettings>();
    settings->bannerIndex = 2;
    AppSceneManager manager;
    manager.Init(settings);

    manager.forceLoadBanner = true;
    // The forced banner takes the place of the first request and is then used up, so the second 0
    // loads Logo. The index -5 is out of range and leads to the main scene.
    for (const int index : {0, 0, -5}) {
        manager.LoadScene(index);
        host.Step();
    }
    EXPECT_THAT(loaded, ElementsAre("Banner", "Logo", "Main"));
}

TEST(Settings, SaveableRecordsLoadByTypeAndKey) {
    TestHost host;
    // The file name is the type's name, an underscore and the key. Numbers left out of the record
    // become 0, as the comparison below shows.
    host.WriteContent("Settings/Meeting_global.json",
                      R"({"UsedType": "Game", "Settings": {"Game": {"MaxShow": 2, "Units": ["Questionnaire"]}}})");
    const Meeting meeting = SettingsEditor::GlobalSaveableSettings::Load<Meeting>().value();
    EXPECT_EQ(meeting.ToString(),
              Meeting(ShowType::Game, {{ShowType::Game, {2, 0, 0, {Unit::Questionnaire}}}}).ToString());
    EXPECT_EQ(meeting.GetSettings(ShowType::Game)->MaxShow, 2);
    // A type without an entry gives null, so callers must check before they read.
    EXPECT_EQ(meeting.GetSettings(ShowType::Start), nullptr);

    host.ExpectError("SaveableSettings: Can not load settings at path: Settings/Meeting_single");
    EXPECT_FALSE(
        SettingsEditor::SaveableSettings<SettingsEditor::Single>::Load<Meeting>(SettingsEditor::Single::single));
}

TEST(Links, OpenStorePagesAndCountAuditedLinksBySendersType) {
    ServicesHost host;
    UriUtilities::GetAppInStore("a.b", VornAppReferalsSource::Cross);
    UriUtilities::OpenUri("");
    const auto sender = New<SceneSettings>();
    UriUtilities::OpenUriWithAudit(sender, "one");
    // Naming the type counts under the same entry as passing an object of it, which makes 2 in the
    // end.
    UriUtilities::OpenUriWithAudit<SceneSettings>("two");
    DestroyImmediately(sender);
    // The reference is still held but its object is destroyed, so the link is neither opened nor
    // counted.
    UriUtilities::OpenUriWithAudit(sender, "never");

    EXPECT_THAT(
        host.GetDevice().openedLinks,
        ElementsAre("market://details?id=a.b&referrer=utm_source%3DCross%26utm_medium%3DAPP%26utm_campaign%3Dplimsy",
                    "one", "two"));
    EXPECT_EQ(EnginePrefs::GetInt("vrk_SceneSettings"), 2);
}

TEST(SystemUtilities, ChooseTheSupportedLanguageClosestToTheDevices) {
    FakeDevice& device = FakeDevice::Install();
    // An exact country match comes first, as for GB; otherwise the same language serves, so
    // Spanish from Spain gets esMX. Chinese goes by script: Hant finds zhTW, Hans finds nothing
    // and gets the default. With Finnish first, the device's second locale is tried before the
    // default.
    const struct {
        std::vector<DeviceLocale> locales;
        Lang chosen;
    } cases[] = {
        {{{"en", "", "US"}}, Lang::en},     {{{"en", "", "GB"}}, Lang::enGB},
        {{{"es", "", "ES"}}, Lang::esMX},   {{{"zh", "Hant", "HK"}}, Lang::zhTW},
        {{{"zh", "Hans", "CN"}}, Lang::ru}, {{{"fi", "", "FI"}, {"en", "", ""}}, Lang::en},
        {{{"fi", "", "FI"}}, Lang::ru},     {{}, Lang::ru},
    };
    for (const auto& [locales, chosen] : cases) {
        device.locales = locales;
        EXPECT_EQ(SystemUtilitiesProxy::GetPreferredAppLanguage(
                      {Lang::enGB, Lang::en, Lang::ru, Lang::esMX, Lang::zhTW}, Lang::ru),
                  chosen)
            << EnumName(chosen);
    }
    EXPECT_EQ(SystemUtilitiesProxy::Dpi(), 160);
}

TEST(SystemUtilities, SurviveADeviceThatDoesNotAnswer) {
    TestHost host;
    host.GetDevice().isBroken = true;
    EXPECT_EQ(SystemUtilitiesProxy::GetPreferredAppLanguage({Lang::en, Lang::de}, Lang::de), Lang::de);
    EXPECT_FALSE(SystemUtilitiesProxy::IsTV() || SystemUtilitiesProxy::AppIsInstalled("a.b"));
    SystemUtilitiesProxy::OpenApp("a.b");
    EXPECT_TRUE(host.Logged("can not open app: a.b"));
    // The first call throws and the second answers 0, so the failure is not raised again.
    EXPECT_THROW(SystemUtilitiesProxy::ApiLevel(), std::runtime_error);
    EXPECT_EQ(SystemUtilitiesProxy::ApiLevel(), 0);
}

TEST(AsianLanguagesText, WidensSpacingForAsianLanguagesOnly) {
    TestHost host;
    const auto object = host.Spawn(R"({"components": {"WorldText": {}, "AsianLanguagesText": {"text": "@."}}})");
    // The Asian language comes first, so the English round also proves that the widened spacing is
    // taken back.
    for (const auto& [language, lineSpacing] : {std::pair("ChineseTraditional", 4), {"English", -8}}) {
        Localization::SetCurrentLanguage(language);
        object->SendMessage("TryApplyAsianSpacing");
        EXPECT_EQ(object->GetComponent<RichText>()->Style().lineSpacing, lineSpacing);
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
