/*
 * Checks the shared AppState: the frames in which its start events fire, the language and view
 * mode it keeps, and the UI container it hands out. Each test makes its own ServicesHost first,
 * and those that need the state ask for AppState::Instance() only after that, so stored
 * preferences and the device's locales can be arranged before the state reads them. Where events
 * matter, subscribers push what they hear into a local list, and the order of that list is
 * compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "foundation/screen/adaptive_ui_container.h"
#include "services/prefs/local_prefs.h"
#include "services/services_host.h"
#include "services/settings/app_settings.h"
#include "services/voice_bundles/audio_loader.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;
using Lang = VornAppUILang;
using View = VornAppUIViewMode;

TEST(AppState, StartsUpFrameByFrameWithoutTheNetwork) {
    ServicesHost host;
    std::vector<std::string> frames;
    const std::pair<Event<>*, const char*> events[] = {
        {&AppState::OnInited, "inited "},
        {&AppState::CrossPromoInitialization, "promo "},
        {&AppState::AdsControllerInitialization, "ads "},
        {&AppState::InputMTInitialization, "input "},
        {&AppState::AndroidInstallReferrerServiceInitialization, "referrer "},
        {&AppState::PushNotificationsInitialization, "push "},
        {&AppState::AppsCountriesControllerInitialization, "countries "},
        {&AppState::CountryAnalyzerInitialization, "analyzer "},
        {&AppState::AppsIdentifiersContollerInitialization, "apps "},
    };
    for (const auto& [event, name] : events) event->Subscribe([&, name] { frames.back() += name; });
    for (int frame = 0; frame < 9; ++frame) {
        // The handlers write to frames.back(), so the entry for this frame must exist before the
        // step that fires them.
        frames.emplace_back();
        host.Step();
        // Polled after the step; multi first appears one frame after the input event.
        if (Input::MultiTouchEnabled()) frames.back() += "multi";
    }
    EXPECT_THAT(frames, ElementsAre("apps analyzer countries ", "push referrer ", "input ", "multi", "ads multi",
                                    "multi", "multi", "promo inited multi", "multi"));

    EXPECT_TRUE(AudioLoader::IsUpdated());
    EXPECT_FALSE(AudioLoader::GetAssetBundle("en"));
    host.Step();
    // The loader reports itself updated without a bundle for en, and one more step still starts no
    // transfer.
    EXPECT_EQ(WebRequests::TransferCount(), 0u);

    LocalPrefs::SetInt("saved at quit", 1);
    host.Quit();
    EXPECT_TRUE(Files::Exists(LocalPrefs::Storage().LocalUri()));
}

struct StartLanguage {
    const char* name;
    const char* stored;
    bool isMultiLang;
    Lang expected;
};

class AppStateStarts : public TestWithParam<StartLanguage> {};

// A stored name wins if it is a real language and several languages are allowed: es gives es,
// while an empty text, none, 77 and elvish fall back to the device's de. With isMultiLang false
// the stored es is ignored and en results.
TEST_P(AppStateStarts, InTheStoredLanguageElseTheDevices) {
    ServicesHost host;
    host.GetDevice().locales = {{"de", "", "AT"}};
    AppSettings::Instance()->ui.SetIsMultiLang(GetParam().isMultiLang);
    EnginePrefs::SetString(AppState::LanguageMessage, GetParam().stored);
    EXPECT_EQ(AppState::Instance()->CurrentLang(), GetParam().expected);
    EXPECT_EQ(Localization::CurrentLanguageTag(), EnumName(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    , AppStateStarts,
    Values(StartLanguage{"Chosen", "es", true, Lang::es}, StartLanguage{"Unset", "", true, Lang::de},
           StartLanguage{"None", "none", true, Lang::de}, StartLanguage{"NamelessNumber", "77", true, Lang::de},
           StartLanguage{"Garbage", "elvish", true, Lang::de}, StartLanguage{"SingleLanguage", "es", false, Lang::en}),
    [](const auto& row) { return row.param.name; });

// Setting esMX twice sends two bus messages but one change event, which runs from none because no
// language was set before. Setting none only logs an error, and EN is no language name although en
// is, so neither adds to the list.
TEST(AppState, AnnouncesEverySettingOfTheLanguageButStoresOnlyChanges) {
    ServicesHost host;
    const Ref<AppState> state = AppState::Instance();
    std::vector<std::string> heard;
    EventBus::Subscribe<Lang>(AppState::LanguageMessage, [&](Lang language) { heard.push_back(EnumName(language)); });
    state->AppLanguageChanged.Subscribe([&](const auto& change) {
        heard.push_back(Format("{0}>{1}", change.PreviousLanguage, change.CurrentLanguage));
    });

    state->SetCurrentLangStr("esMX");
    state->SetCurrentLang(Lang::esMX);
    host.ExpectError("CurrentLang: attempt set none");
    state->SetCurrentLang(Lang::none);
    EXPECT_THROW(state->SetCurrentLangStr("EN"), std::invalid_argument);

    EXPECT_THAT(heard, ElementsAre("esMX", "none>esMX", "esMX"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_THAT(Files::ReadText(Application::DataFolder() / "preferences.json"), HasSubstr("esMX"));
}

// Of all these calls only the first SetUIViewMode reaches the bus: setting the same mode again,
// the visual script view and both resets stay silent. After the reset of that view the dummy view
// set earlier is back.
TEST(AppState, TellsTheBusOnlyOfViewModesThatAreSet) {
    ServicesHost host;
    const Ref<AppState> state = AppState::Instance();
    std::vector<View> heard;
    EventBus::Subscribe<View>(AppState::ViewModeMessage, [&](View mode) { heard.push_back(mode); });

    state->SetUIViewMode(View::DummyView);
    state->SetUIViewMode(View::DummyView);
    EXPECT_TRUE(state->ApplyVisualScriptUIView());
    EXPECT_FALSE(state->ApplyVisualScriptUIView());
    state->ResetVisualScriptUIView();
    EXPECT_TRUE(state->IsShowDummyView() && !state->IsShowUIView());
    state->ResetState();
    EXPECT_FALSE(state->IsShowDummyView());
    EXPECT_THAT(heard, ElementsAre(View::DummyView));
}

// Without a main camera there is no container. With one, a child named UIContainer is taken as it
// is.
TEST(AppState, FindsOrMakesTheUIContainerUnderTheMainCamera) {
    ServicesHost host;
    const Ref<AppState> state = AppState::Instance();
    EXPECT_FALSE(state->UIContainer());
    const auto camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    const auto authored = SceneObject::Create("UIContainer", camera->transform());
    EXPECT_EQ(state->UIContainer(), authored);

    DestroyImmediately(authored);
    // This null shows that the component found afterwards was made by the call in between.
    EXPECT_EQ(camera->GetComponentInChildren<AdaptiveUIContainer>(), nullptr);
    const auto made = state->UIContainer();
    EXPECT_EQ(made, &camera->GetComponentInChildren<AdaptiveUIContainer>()->sceneObject());
}

}  // namespace
}  // namespace Tavo::ToolKit
