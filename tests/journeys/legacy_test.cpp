/*
 * Plays the older front end through LegacyDriver: whole journeys from logo to show and back, the
 * gallery and tools, the marker under the finger, repeated taps and the back key. The checks read
 * the app's own state, such as the marker's colour, the index of the drawing step and the open
 * views. The last test switches between both front ends on one data folder, with a process for
 * each start.
 */
#include <gtest/gtest.h>

#include "app_flow/keys/marketing_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "app_flow/privacy/privacy_banner.h"
#include "drawing/commands/stage_draw.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/strings.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/screen.h"
#include "engine/scene/search.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/audio_controller.h"
#include "journeys/legacy_driver.h"
#include "legacy_app/main_scene/drawing_ui_controller.h"
#include "legacy_app/main_scene/main_scene_manager.h"
#include "legacy_app/overlay/touch_effect.h"
#include "legacy_app/views/ui_view.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

bool IsHeard(const char* group) { return AudioController::GetGroup(group).SoundsCount() > 0; }

/// A character for each kind of show, with each kind of pointer.
class LegacyJourney : public testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(LegacyJourney, FromTheLogoThroughADrawingAndItsShowAndBack) {
    const auto& [character, mouse] = GetParam();
    LegacyDriver app({.width = 480, .height = 270, .mouse = mouse});
    app.WaitFor(AppScreen::Gallery);
    // A first start greets the child with a view over the gallery, which has to go before a tile
    // can be tapped.
    app.CloseView("Card/Dressing/Play");

    app.TapTile(character);
    app.WaitFor(AppScreen::Draw);
    app.FinishDrawing();
    EXPECT_FALSE(app.SavedPaintings().empty());
    app.WaitUntil("the music to make way for the show",
                  [] { return Audio::FindSound("DrawBackground")->Volume() == 0; });
    app.WaitForEndOfShow();
    app.Tap("Bar/Home");

    app.WaitFor(AppScreen::Gallery);
    // After the first show two views wait in the gallery, one after the other. Accepting the first
    // gives the consent that is checked below.
    app.CloseView("Card/Accept");
    app.CloseView("Questionnaire(Clone)/Card/Close");
    EXPECT_TRUE(PrivacyConsent::IsGiven());
    EXPECT_TRUE(app.WaitForCentre().ends_with(character));
    app.WaitUntil("the reminder to choose", [] { return IsHeard(PrefsNames::MainInTimeGroup); });

    app.TapTile(character);
    // The character now has a painting, so its tile leads to Choose instead of Draw.
    app.WaitFor(AppScreen::Choose);
    app.Tap("Choose/Dance");
    app.WaitFor(AppScreen::Play);
    app.WaitForEndOfShow();
    app.Tap("Bar/Reload");
    app.host.StepSeconds(3);
    // The button is switched off while the show runs again. This also means that the next
    // WaitForEndOfShow cannot be satisfied by the end of the first show.
    EXPECT_FALSE(FindSceneObject("Bar/Reload")->GetComponent<Collider2D>()->Enabled());
    app.WaitForEndOfShow();
    app.PressBack();
    app.WaitFor(AppScreen::Gallery);
    EXPECT_FALSE(FindComponent<UIView>());
}

// Three characters with two kinds of pointer make six journeys.
INSTANTIATE_TEST_SUITE_P(Shows, LegacyJourney, testing::Combine(testing::Values("fish", "car", "owl"), testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as "fishByMouse"; GoogleTest wants them unique and
                             // made of letters, digits and underscores.
                             return std::get<0>(test.param) + (std::get<1>(test.param) ? "ByMouse" : "ByTouch");
                         });

TEST(LegacyScreens, TheGalleryAndTheToolsAnswerTheChild) {
    LegacyDriver app;
    app.WaitUntil("the options button", [&] { return app.Sees("OPTION_rend"); });
    // The button can already be seen here, but the tap must open nothing.
    app.Tap("OPTION_rend");
    EXPECT_FALSE(FindComponent<UIView>()) << "behind the covered screen";
    app.EnterGallery();
    app.Tap("PAGINATIONS_rend_PAGINATION 2");
    EXPECT_EQ(app.WaitForCentre(), "2 car");
    // A negative share drags to the left, which brings the next item, from "2 car" to "2 rocket".
    app.SwipeGallery(-0.25f, 90);
    EXPECT_EQ(app.WaitForCentre(), "2 rocket");
    app.TapTile("rocket");
    // The back key follows the tap on the tile at once, and the first wish has to win.
    app.PressBack();
    app.WaitFor(AppScreen::Draw);
    EXPECT_FALSE(FindComponent<UIView>()) << "the gallery was already left";

    const auto settings = ContourAnalyzisSettings::Instance();
    app.Tap("Pencils/Eraser");
    EXPECT_FALSE(settings->MarkerIsEraser) << "before the first pencil";
    const auto zone = app.WaitForOpenZones().front();
    app.Tap("Pencils/Eraser");
    EXPECT_TRUE(settings->MarkerIsEraser);

    const auto overlay = app.host.Spawn(R"({"name": "Overlay", "components": {"DisableCharacter": {}}})");
    // Both must be hidden while the overlay exists: one of them still showing makes the condition
    // true and the check fail.
    EXPECT_FALSE(app.Sees("Pencils/Rainbow") || zone->sceneObject().ActiveInHierarchy());
    Destroy(overlay);
    // The tools need to be back before the next tap on a pencil.
    app.host.Step(2);

    app.Tap("Pencils/Rainbow");
    const Color32 firstColor = settings->MarkerColor;
    app.Trace(zone, 0.3f);
    // The rainbow changes the marker's colour along the way, so the colour after a stroke differs
    // from the one before it.
    EXPECT_NE(settings->MarkerColor, firstColor);
    app.Tap("Pencils/Blue");
    // Finishes the first zone. That is why the arrows below can go back to step 0 and on again to
    // step 1.
    app.TraceStep();
    EXPECT_EQ(ToHtmlColor(ToColor(settings->MarkerColor)), "#3FA9F5FF");

    app.WaitForOpenZones();
    app.host.Step();
    app.Tap("Arrows/Previous");
    EXPECT_EQ(StageDraw::SequenceIndex(), 0);
    app.WaitForOpenZones();
    app.host.Step();
    app.Tap("Arrows/Next");
    EXPECT_EQ(StageDraw::SequenceIndex(), 1);

    app.Tap("Bar/Home");
    app.WaitFor(AppScreen::Gallery);
    // The drawing was left with zones still open, so the finished one is not saved either.
    EXPECT_TRUE(app.SavedPaintings().empty());
}

/// This is also the journey that draws its frames.
TEST(LegacyScreens, ADemonstrationShowsThePencilUnderTheFinger) {
    LegacyDriver app({.width = 320, .height = 180, .graphics = true});
    // Set before the gallery is entered, so that the choice holds for the whole drawing.
    MarketingSettings::Instance()->Option = MarketingOption::TouchAndPencil;
    app.EnterGallery();
    app.TapTile("owl");
    app.WaitUntil("the child to be told what to do", [] { return IsHeard(PrefsNames::VoiceDrawingGroup); });
    app.WaitForOpenZones();

    // Puts a finger on the middle of the screen, notes the name of the object shown there, and
    // lifts the finger again so that the next call starts with a new touch.
    const auto markerUnderFinger = [&] {
        app.host.StepSeconds(1);
        app.host.user.FingerDown(Screen::Size() / 2.0f);
        app.host.Step(2);
        const std::string name = TouchEffect::Instance->TouchSceneObject->Name();
        app.host.user.FingerUp();
        app.host.Step();
        return name;
    };
    EXPECT_EQ(markerUnderFinger(), "Pencil(Clone)");
    app.Tap("Pencils/Eraser");
    EXPECT_EQ(markerUnderFinger(), "Marker(Clone)");

    FindComponent<DrawingUIController>()->Cheat();
    // The cheat completes the first zone without a stroke, which moves the index from 0 to 1.
    app.WaitUntil("the cheat to finish the step", [] { return StageDraw::SequenceIndex() == 1; });
    app.PressBack();
    app.WaitFor(AppScreen::Gallery);
    // Coming back to the gallery must neither lose the touch effect nor add a second one.
    EXPECT_EQ(FindComponents<TouchEffect>(true).size(), 1u);
}

TEST(LegacyScreens, ACharacterTappedAgainAndAgainWhileItOpensOpensOnce) {
    LegacyDriver app;
    app.EnterGallery();
    const std::string centre = app.WaitForCentre();
    // The name of a centred item ends with the character, so "2 car" gives "car", the start of the
    // key that is read below.
    const std::string character(Strings::Split(centre, ' ').back());
    int drawings = 0;
    MainSceneManager::Instance->StartChoosePencil.Subscribe([&] { ++drawings; });
    // Ten taps, six frames apart, fall within about 60 frames, so the later ones arrive while the
    // first is still being carried out.
    for (int tap = 0; tap < 10; ++tap) {
        app.TapAt(Screen::Size() / 2.0f);
        app.host.Step(6);
    }
    app.WaitUntil("the drawing to begin", [] { return MainSceneManager::Instance->isCanEnableNextPrevBtns; });
    // Leaves time for a second opening to show itself before the count is read.
    app.host.StepSeconds(3);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(EnginePrefs::GetInt(character + "_drawingCount"), 1);
}

TEST(LegacyScreens, AViewOverTheDrawingLeavesItThePressesButNotTheBackKey) {
    LegacyDriver app;
    app.EnterGallery();
    app.TapTile("fish");
    app.WaitForOpenZones();
    app.Tap("Pencils/Red");
    UIView::Open("Info", VornAppUIViewMode::InfoView);
    app.host.Step(3);

    const Ref<MainSceneManager> manager = MainSceneManager::Instance;
    app.PressBack();
    // Had the press reached the drawing, the app would have had time to leave the scene, and the
    // reference to its manager would be false.
    app.host.StepSeconds(2);
    EXPECT_TRUE(manager) << "the back key is the view's";
    // The view stays open only for the back key's sake: a tap on a pencil still goes through to
    // the drawing.
    app.Tap("Pencils/Blue");
    EXPECT_EQ(ToHtmlColor(ToColor(ContourAnalyzisSettings::Instance()->MarkerColor)), "#3FA9F5FF");
}

TEST(LegacyScreens, BothFrontEndsShareTheirPaintings) {
    const Testing::TemporaryFolder data;
    const AppOptions device{.width = 480, .height = 270, .dataFolder = data.Path()};
    // Takes the base class, and the driver's own overrides do the tapping and waiting, so the same
    // steps serve both front ends.
    const auto draw = [](AppDriver& app, std::string_view character) {
        app.TapTile(character);
        app.WaitFor(AppScreen::Draw);
        app.FinishDrawing();
    };
    InNewProcess([&] {
        AppDriver newer(device);
        newer.SkipLogo();
        draw(newer, "cat");
    });
    InNewProcess([&] {
        LegacyDriver older(device);
        older.EnterGallery();
        // The older front end must have loaded the newer one's painting for each zone of the cat,
        // already in the gallery.
        for (const auto& zone : FindSceneObject("0 cat")->GetComponentsInChildren<ContourDrawable>()) {
            EXPECT_TRUE(zone->LoadedUserData()) << zone->Name();
        }
        older.TapTile("cat");
        older.WaitFor(AppScreen::Choose);
        // Of two presses, the first wins.
        older.Tap("Choose/Draw");
        older.PressBack();
        older.WaitFor(AppScreen::Draw);
        EXPECT_FALSE(older.WaitForOpenZones().empty());
        older.PressBack();
        older.WaitFor(AppScreen::Gallery);
        // Now the other way round: the older front end paints the fish, and the newer one must
        // offer Choose for it.
        draw(older, "fish");
    });
    InNewProcess([&] {
        AppDriver newer(device);
        newer.SkipLogo();
        newer.TapTile("fish");
        newer.WaitFor(AppScreen::Choose);
    });
}

}  // namespace
}  // namespace Tavo::Plimsy
