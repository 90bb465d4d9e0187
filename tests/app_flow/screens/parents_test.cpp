/*
 * Checks when meetings are offered, how the questionnaire is answered or skipped, how a window and
 * a banner take privacy consent, and how the firework pop-up adds and removes its bursts. The
 * meeting tests share one entity with the rules and a callback that counts how often a request was
 * answered. The questionnaire fixture builds on them and opens its window through the manager.
 * Attempts and openings are kept in LocalPrefs, so what a request does depends on those before it.
 */
#include "app_flow/firework_pop_up/firework_pop_up_menu.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/meeting/meeting_system_manager.h"
#include "app_flow/meeting/meeting_system_model.h"
#include "app_flow/privacy/privacy_banner.h"
#include "app_flow/privacy/privacy_window.h"
#include "app_flow/questionnaire/questionnaire_model.h"
#include "app_flow/questionnaire/questionnaire_window.h"
#include "app_flow/questionnaire/slide_views.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/search.h"
#include "interaction/controls/pagination.h"
#include "interaction/controls/ui_toggle.h"
#include "screen_fixture.h"
#include "services/prefs/local_prefs.h"
#include "support/remote_texts.h"

namespace Tavo::Plimsy {
namespace {

class Meetings : public ScreenFixture {
protected:
    Meetings() {
        // The data manager hands out this one entity whatever type is asked for, so it has to be
        // set before a manager is created.
        entities->only = entity;
        services.Bind<MeetingSystemModel>();
        services.Bind<QuestionnaireModel>();
    }

    Ref<MeetingSystemManager> Manager() { return services.Create<MeetingSystemManager>(); }

    Ref<MeetingSystemEntity> entity =
        New<MeetingSystemEntity>(Resources::Load<MeetingSystemDataHolder>("Data/MeetingSystemDataHolder"));
    int closes = 0;
    const Action countClose = [this] { ++closes; };
};

TEST_F(Meetings, CountRequestsUntilTheFirstMeetingGivesWayToTheSecond) {
    const auto remote = Testing::RemoteTexts::Register();
    RemoteConfig::Initialize();
    // The first opening takes three requests and the next one two more, and after two openings the
    // meeting is used up. Attempts therefore run 1, 2, 0, 1, 0 while openings reach 1 and then 2,
    // and the sixth request counts for the second meeting.
    const char* rules = R"({"UsedType": "Start",
        "Settings": {"Start": {"MaxShow": 2, "FirstShow": 3, "NextShow": 2, "Units": ["Manual"]}}})";
    remote->Set(MeetingSystemEntity::MeetingFirstKey, rules);
    remote->Set(MeetingSystemEntity::MeetingKey, rules);
    // Setting the texts is not enough by itself: the entity takes its rules from them in this
    // call.
    entity->UpdateRemote();

    const auto manager = Manager();
    int requests = 0;
    // The first meeting's attempts and openings, and the second's attempts.
    for (const char* counters : {"1 0 0", "2 0 0", "0 1 0", "1 1 0", "0 2 0", "0 2 1"}) {
        // The rules have no settings for Game, so this request must call back without touching a
        // counter of Start.
        manager->Show(ShowType::Game, countClose);
        manager->Show(ShowType::Start, countClose);
        EXPECT_EQ(closes, requests += 2);
        EXPECT_EQ(fmt::format("{} {} {}", LocalPrefs::GetInt("StartMeetingFirstMeetingShowAttempts", 0),
                              LocalPrefs::GetInt("StartMeetingFirstOpenMeetingCount", 0),
                              LocalPrefs::GetInt("StartMeetingMeetingShowAttempts", 0)),
                  counters);
    }
}

TEST_F(Meetings, OnlyTheLastUnitOfAQueueIsCounted) {
    MeetingSessionService service(
        MeetingType::Meeting,
        Meeting(ShowType::Game,
                {{ShowType::Game,
                  {.MaxShow = 1, .FirstShow = 1, .NextShow = 1, .Units = {Unit::Manual, Unit::Questionnaire}}}}));
    service.InitializeService();
    // Each call hands out the next unit of the queue. After Manual one unit is left, so the single
    // allowed show is not spent yet. After Questionnaire it is, and the following call gives None.
    EXPECT_EQ(service.GetUnit(ShowType::Game), Unit::Manual);
    EXPECT_TRUE(service.IsActual());
    EXPECT_EQ(service.GetUnit(ShowType::Game), Unit::Questionnaire);
    EXPECT_FALSE(service.IsActual());
    EXPECT_EQ(service.GetUnit(ShowType::Game), Unit::None);

    // A type without settings is only logged, and the service carries on.
    MeetingSessionService(MeetingType::Meeting, Meeting(ShowType::Start, {})).InitializeService();
    EXPECT_TRUE(host.Logged("Settings for Start are not available"));
}

class Questionnaire : public Meetings {
protected:
    // The base class has set the entity and the bindings before manager and model are initialised.
    // When this body is done, closes already stands at 1, which the counts in the tests include.
    Questionnaire() {
        manager->Show(ShowType::Start, countClose);
        manager->OpenWindow(WindowType::Questionnaire);
        window = FindComponent<QuestionnaireWindow>();
        host.StepSeconds(0.5);
    }

    // Looked up on each call, because answers and the pagination change the slide.
    Ref<BaseSlideView> Slide() const { return window->GetComponentInChildren<BaseSlideView>(); }
    void Answer(const std::string& answer) { Tap(Slide(), "Answers/" + answer); }
    int Dot() const { return window->GetComponentInChildren<PaginationBehaviour>()->ActiveIndex(); }

    Ref<MeetingSystemManager> manager = Manager();
    Ref<QuestionnaireModel> model = services.Resolve<QuestionnaireModel>();
    Ref<QuestionnaireWindow> window;
};

TEST_F(Questionnaire, IsAnsweredSlideBySlideAndThenNeverOfferedAgain) {
    // Four dots for five slides: the opening slide, index 0, has only a button to continue and no
    // dot of its own. Slide 1 is therefore dot 0, and slide 2 is dot 1.
    EXPECT_EQ(window->GetComponentsInChildren<PaginationToggle>().size(), 4u);
    Tap(Slide(), "Continue");
    Answer("Boy");
    EXPECT_EQ(Dot(), 1);
    Tap(window, "Panel/Pagination/Previous");
    EXPECT_EQ(Dot(), 0);
    // Girls replaces the earlier Boy. The second tap on Farm takes the theme back, so the last
    // slide has no choice and Next must not leave it.
    for (const char* answer : {"Girls", "From3To4", "Left", "Farm", "Farm"}) Answer(answer);
    Tap(window, "Panel/Next");
    EXPECT_EQ(Slide()->Index(), 4) << "no theme is chosen";

    // Fairy is picked and dropped again. The two themes left are reported as Animals, Sea, which
    // is not the order they were tapped in.
    for (const char* answer : {"Sea", "Fairy", "Animals", "Fairy"}) Answer(answer);
    Tap(window, "Panel/Next");
    using Parameters = decltype(ComposedEvent::parameters);
    EXPECT_EQ(model->SendQuestionnaireAnalytics().parameters, (Parameters{{"gender", "Girls"},
                                                                          {"age", "From3To4"},
                                                                          {"dominantHand", "Left"},
                                                                          {"interestingThemes", "Animals, Sea"}}));

    // The window outlasts the last answer by several seconds, and until it closes the
    // questionnaire still counts as one that can be shown.
    host.StepSeconds(5);
    EXPECT_TRUE(model->CanShowMenu());
    host.StepSeconds(1);
    EXPECT_FALSE(window);
    EXPECT_EQ(closes, 2);
    // An answered questionnaire opens no window but still calls back, so whoever asked is not left
    // waiting.
    manager->OpenWindow(WindowType::Questionnaire);
    EXPECT_FALSE(FindComponent<QuestionnaireWindow>());
    EXPECT_EQ(closes, 3);
}

TEST_F(Questionnaire, StaysOnOfferWhenSkipped) {
    // Breaking off first means that closing the window by Skip no longer reports to the callback,
    // and closes stays at the 1 left by the fixture.
    manager->BreakExecution(true);
    Tap(Slide(), "Skip");
    EXPECT_FALSE(window);
    EXPECT_TRUE(model->CanShowMenu());
    EXPECT_EQ(closes, 1) << "a broken meeting does not call back";
}

TEST_F(Questionnaire, TakesOneAnswerFromTwoQuickTaps) {
    Tap(Slide(), "Continue");
    // Goes past the helper Tap and its wait of one second, so the second answer arrives while the
    // first is still being taken. The first must win, and the slides must move on by one only.
    host.user.Tap(ScreenPoint(*Slide()->transform().Find("Answers/Boy")));
    Answer("Girls");
    EXPECT_EQ(model->AnalyticsData.Gender, UserPreference::Gender::Boy);
    EXPECT_EQ(Slide()->Index(), 2);
}

using Privacy = ScreenFixture;

TEST_F(Privacy, WindowIsShownUntilAccepted) {
    const auto window = gui->CreateWindow<PrivacyWindow>(WindowType::PrivacyWindow);
    host.Step();
    EXPECT_TRUE(PrivacyConsent::IsBannerDue());
    Tap(window, "Panel/Accept");
    EXPECT_FALSE(window);
    EXPECT_FALSE(PrivacyConsent::IsBannerDue());

    const auto again = gui->CreateWindow<PrivacyWindow>(WindowType::PrivacyWindow);
    // With consent already given, the new window has to close by itself within this one frame.
    host.Step();
    EXPECT_FALSE(again);
}

TEST_F(Privacy, BannerOpensItsLinksAndTakesConsent) {
    host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}, "ShowPrivacyBanner": {}}, "children": [
        {"components": {"RectTransform": {"sizeDelta": [1000, 200]}, "PrivacyBannerLinkedText": {},
         "RichText": {"fontSize": 60, "alignment": "Center", "text": "the <link=\"https://example.org/terms\">terms</link> here"}}}]})");
    host.Spawn(R"({"position": [0, -600], "components": {"BoxCollider": {"size": 200}, "PassPrivacyBanner": {}}})");
    host.StepSeconds(0.5);

    // The first tap lands beside the linked word and the second on it, so exactly one link is
    // opened. Reading the terms does not count as consent.
    Tap({200, 360});
    Tap({630, 360});
    EXPECT_EQ(host.GetDevice().openedLinks, std::vector<std::string>{"https://example.org/terms"});
    EXPECT_FALSE(PrivacyConsent::IsGiven());
    // The accepting part is a collider in the world and not part of the canvas, so its position
    // goes through the camera.
    Tap(Camera::Main()->WorldToScreen({0, -600, 0}));
    EXPECT_TRUE(PrivacyConsent::IsGiven());
}

TEST(FireworkPopUp, BurstsEveryRoundAndClearsUp) {
    Testing::TestHost host;
    const auto menu = host.Spawn(R"({"template": "FireworkPopUp/FireworkPopUpMenu"})");
    const Transform& bursts = *menu->transform().Find("Burst");
    const auto isPlaying = [&](const char* part) {
        return menu->transform().Find(part)->GetComponent<ClipPlayer>()->IsPlaying();
    };

    // The waits add up to checks at 0.5, 1.3, 4, 5.5 and 8.7 seconds: star, play button, two
    // bursts, none, and one of the next round.
    host.StepSeconds(0.5);
    EXPECT_TRUE(isPlaying("Star") && !isPlaying("Play"));
    host.StepSeconds(0.8);
    EXPECT_TRUE(isPlaying("Play"));
    host.StepSeconds(2.7);
    EXPECT_EQ(bursts.ChildCount(), 2);

    // Removes one burst early, so the clearing up has to cope with a burst that is already gone.
    Destroy(bursts.Child(1).sceneObject());
    host.StepSeconds(1.5);
    EXPECT_EQ(bursts.ChildCount(), 0);
    host.StepSeconds(3.2);
    EXPECT_EQ(bursts.ChildCount(), 1);
}

}  // namespace

}  // namespace Tavo::Plimsy
