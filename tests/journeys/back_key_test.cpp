/*
 * Presses the back key at each moment of a screen change and expects to end in a gallery with
 * nothing left over. Begin starts a change and returns as soon as its fade runs; the key is then
 * pressed, either again and again or once at a chosen frame, and the checks follow. Since a round
 * ends in the gallery, the next can start there in the same app. The drawing check comes last, as
 * it leaves the gallery for the cat.
 */
#include <gtest/gtest.h>

#include "app_flow/characters/character_id.h"
#include "app_flow/gallery/tiles/character_scroll_object.h"
#include "engine/scene/search.h"
#include "interaction/windows/base_view.h"
#include "journeys/app_driver.h"

namespace Tavo::Plimsy {
namespace {

// An upper limit for the loops below: they try this many frames plus those of the handover.
constexpr int FadeFrames = 120;
/// The frames round a fade in which the states hand over.
constexpr int HandOverFrames = 5;

/// A change of screen, and the taps that ask for it from the gallery. The fish has been painted; the cat has not.
struct Change {
    const char* name;
    // Null when the change starts from the gallery's own buttons.
    const char* tile;
    std::vector<const char*> buttons;
    // Read only by BackKeyInAFadeIn, which waits for this screen before it counts frames.
    AppScreen target;
};

// Lets GoogleTest show the change's name in its messages instead of the bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class BackKey : public testing::TestWithParam<Change> {
protected:
    // Once painted, the fish leads to the choose screen and no longer straight into a drawing,
    // which the changes through "Play" and "Draw" need.
    void PaintTheFish() {
        app.SkipLogo();
        app.StartDrawing("fish");
        app.FinishDrawing();
        app.PressBack();
        app.WaitFor(AppScreen::Gallery);
    }

    void Begin(const Change& change) {
        if (change.tile) app.TapTile(change.tile);
        for (const char* button : change.buttons) {
            // The last tap's fade may not have begun yet; without these frames the wait below
            // could pass on the screen that is about to go.
            app.host.Step(HandOverFrames);
            app.WaitUntil(button, [&] { return !app.IsFading() && app.Sees(button); });
            app.host.Step(HandOverFrames);
            app.Tap(button);
        }
        // Returns with the fade just begun, so the presses that follow fall into the change
        // itself.
        app.WaitUntil("the fade-out", [&] { return app.IsFading(); }, 2);
    }

    /// A press takes two frames, so two runs that start a frame apart meet every frame.
    void PressUntilTheGalleryRests(int delay) {
        app.host.Step(delay);
        int quietPresses = 0;
        for (int presses = 0; quietPresses < HandOverFrames; ++presses) {
            // Allows 480 presses, or 960 frames at two frames each. A failed assertion leaves only
            // this helper; the calling test goes on.
            ASSERT_LT(presses, 4 * FadeFrames) << "the screens never come to rest";
            app.PressBack();
            // Five quiet presses in a row are needed, because a single look at the gallery could
            // fall just before another fade.
            quietPresses = app.CurrentScreen() == AppScreen::Gallery && !app.IsFading() ? quietPresses + 1 : 0;
        }
        // In the gallery the key opens and closes the settings.
        if (app.Sees("Music")) app.PressBack();
    }

    void ExpectNothingButTheGallery() {
        app.WaitFor(AppScreen::Gallery);
        // The one view left is the gallery's own; a window of another screen would make it two.
        EXPECT_EQ(FindComponents<BaseView>().size(), 1u);
        // In the gallery a character belongs to a tile; one without a tile comes from a screen
        // that was not cleared away.
        for (const auto& character : FindComponents<CharacterId>())
            EXPECT_TRUE(character->GetComponentInParent<CharacterScrollObject>())
                << character->Id() << " was left over";
    }

    void ExpectThatDrawingStillWorks() {
        app.StartDrawing("cat");
        EXPECT_TRUE(app.TraceStep());
    }

    AppDriver app;
};

TEST_F(BackKey, PressedAllTheWayFromTheLogoEndsInTheGallery) {
    PressUntilTheGalleryRests(0);
    ExpectNothingButTheGallery();
    ExpectThatDrawingStillWorks();
}

TEST_F(BackKey, PressedOnTheLogosOtherFramesEndsInTheGallery) {
    PressUntilTheGalleryRests(1);
    ExpectNothingButTheGallery();
}

TEST_F(BackKey, PressedOnEveryFrameOfTheGallerysReloadEndsInTheGallery) {
    app.SkipLogo();
    // The second round picks a different flag, so that it changes the language again and causes
    // another reload.
    for (const auto& [delay, flag] : {std::pair(0, "Flags/de"), std::pair(1, "Flags/es")}) {
        Begin({"Reload", nullptr, {"Settings", "Language", flag, "Close"}, AppScreen::Gallery});
        PressUntilTheGalleryRests(delay);
        ExpectNothingButTheGallery();
    }
    ExpectThatDrawingStillWorks();
}

TEST_P(BackKey, PressedOnEveryFrameOfAChangeEndsInTheGallery) {
    PaintTheFish();
    for (const int delay : {0, 1}) {
        Begin(GetParam());
        PressUntilTheGalleryRests(delay);
        ExpectNothingButTheGallery();
    }
    ExpectThatDrawingStillWorks();
}

using enum AppScreen;
// These three have names because both suites use them; the changes written out in the list below
// run only in the first.
const Change GalleryToDraw{"GalleryToDraw", "cat", {}, Draw};
const Change GalleryToChoose{"GalleryToChoose", "fish", {}, Choose};
const Change ChooseToPlay{"ChooseToPlay", "fish", {"Play"}, Play};

INSTANTIATE_TEST_SUITE_P(Journey, BackKey,
                         testing::Values(GalleryToDraw, GalleryToChoose, ChooseToPlay,
                                         Change{"ChooseToDraw", "fish", {"Draw"}, Draw},
                                         Change{"ChooseToGallery", "fish", {"Home"}, Gallery},
                                         Change{"DrawToGallery", "cat", {"Home"}, Gallery},
                                         Change{"PlayToGallery", "fish", {"Play", "Home"}, Gallery},
                                         Change{"Redraw", "fish", {"Play", "Redraw"}, Draw},
                                         Change{"Next", "fish", {"Play", "Next"}, Draw}));

/// These screens leave at the first press, so each frame of their fade-in needs a visit of its own.
class BackKeyInAFadeIn : public BackKey {};

TEST_P(BackKeyInAFadeIn, LeadsToTheGalleryFromEveryFrame) {
    PaintTheFish();
    // Visits frames 0 to 124, each in a change of its own, and stops at the first failure so that
    // the trace names the frame.
    for (int frame = 0; frame < FadeFrames + HandOverFrames && !HasFailure(); ++frame) {
        SCOPED_TRACE(frame);
        Begin(GetParam());
        app.WaitUntil("the fade-in", [&] { return app.CurrentScreen() == GetParam().target; });
        app.host.Step(frame);
        // A single press must be enough here; the check that follows waits for the gallery without
        // pressing again.
        app.PressBack();
        ExpectNothingButTheGallery();
    }
    ExpectThatDrawingStillWorks();
}

INSTANTIATE_TEST_SUITE_P(Journey, BackKeyInAFadeIn, testing::Values(GalleryToDraw, GalleryToChoose, ChooseToPlay));

/// The last stroke hands the drawing over to its show without a fade, through the animations of both screens.
TEST_F(BackKey, PressedOnEveryFrameAfterTheLastStrokeEndsInTheGallery) {
    app.SkipLogo();
    app.StartDrawing("fish");
    // Counted in a first complete drawing, so that the later rounds know which step is the last.
    int steps = 0;
    while (app.TraceStep()) ++steps;
    app.PressBack();
    app.WaitFor(AppScreen::Gallery);
    for (int frame = 0; frame < FadeFrames + HandOverFrames && !HasFailure(); ++frame) {
        SCOPED_TRACE(frame);
        Begin({"Redraw", "fish", {"Draw"}, Draw});
        app.WaitFor(AppScreen::Draw);
        // With three steps this traces two. The last is traced by hand below, because TraceStep
        // would wait until the zone counts as traced and so skip the frames that matter here.
        for (int step = 1; step < steps; ++step) app.TraceStep();
        for (const auto& zone : app.WaitForOpenZones()) app.Trace(zone);
        app.host.Step(frame);
        // No delay is needed, as the loop already shifts the first press by one frame in each
        // round.
        PressUntilTheGalleryRests(0);
        ExpectNothingButTheGallery();
    }
    ExpectThatDrawingStillWorks();
}

}  // namespace
}  // namespace Tavo::Plimsy
