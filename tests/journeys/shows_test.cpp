/*
 * Plays whole visits to the app through AppDriver, from the gallery through a drawing to its show
 * and on to the next character. Each test builds its own driver and skips the logo before anything
 * else. Stop pairs feed one parameterised journey, and Replay measures a second run of the show.
 * The other two tests follow the sound instead: how the background music gives way to a show, and
 * whether a show stays silent with the music switched off.
 */
#include <gtest/gtest.h>

#include "drawing/contour/contour_drawable.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "interaction/audio/audio.h"
#include "interaction/audio/sound.h"
#include "journeys/app_driver.h"
#include "support/sound_recorder.h"

namespace Tavo::Plimsy {
namespace {

/// A character, and the one after it in the gallery.
struct Stop {
    const char* character;
    const char* next;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.character; }

/// Taps the replay button, and answers the seconds until the buttons are back.
double Replay(AppDriver& app) {
    app.Tap("Restart");
    const double start = Time::Now();
    // The buttons of the finished show are still up right after the tap. Without this wait they
    // could pass for the end of the new show, and the time would come out near zero.
    app.WaitUntil("the buttons to leave", [&] { return !app.Sees("Next"); }, 2);
    app.WaitForEndOfShow();
    return Time::Now() - start;
}

class EveryCharacter : public testing::TestWithParam<Stop> {};

TEST_P(EveryCharacter, IsDrawnPlaysAndPlaysAgainAndLeadsToTheNext) {
    const auto [character, next] = GetParam();
    AppDriver app;
    app.SkipLogo();
    app.StartDrawing(character);
    app.FinishDrawing();
    EXPECT_EQ(app.Character(), character);
    EXPECT_EQ(app.SavedPaintings().size(), FindComponents<ContourDrawable>(true).size()) << "one for each zone";

    app.WaitForEndOfShow();
    const float cameraSize = Camera::Main()->OrthographicSize();
    EXPECT_GT(Replay(app), 5) << "a whole show";
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), cameraSize, 1) << "scenery and props do not widen the view";

    app.Tap("Next");
    app.WaitFor(AppScreen::Draw);
    EXPECT_TRUE(app.TraceStep()) << "the show has left nothing behind that stops a drawing";
    EXPECT_EQ(app.Character(), next);
}

// The stops form a ring: each one's next is the character of the following stop, and the owl leads
// back to the cat. A new character therefore changes two entries.
INSTANTIATE_TEST_SUITE_P(Journey, EveryCharacter,
                         testing::Values(Stop{"cat", "fish"}, Stop{"fish", "car"}, Stop{"car", "rocket"},
                                         Stop{"rocket", "butterfly"}, Stop{"butterfly", "owl"}, Stop{"owl", "cat"}));

float MusicVolume() { return Audio::FindSound("DrawBackground")->Volume(); }

TEST(Journey, TheMusicMakesRoomForATuneAndComesBack) {
    AppDriver app;
    app.SkipLogo();
    app.StartDrawing("fish");
    // The kind only labels the trace. The first pass shows the fish and ends by opening the car,
    // which the second pass then finishes; the second ends by opening the cat.
    for (const char* kind : {"a scenario", "a timeline"}) {
        SCOPED_TRACE(kind);
        app.FinishDrawing();
        app.host.StepSeconds(2);
        EXPECT_EQ(MusicVolume(), 0);
        app.WaitForEndOfShow();
        app.host.StepSeconds(3);
        EXPECT_EQ(MusicVolume(), 1);

        app.Tap("Restart");
        app.host.StepSeconds(2);
        EXPECT_EQ(MusicVolume(), 0) << "in a replay";
        app.PressBack();
        app.WaitFor(AppScreen::Gallery);
        app.StartDrawing(app.Character() == "fish" ? "car" : "cat");
        EXPECT_EQ(MusicVolume(), 1) << "after a show that was broken off";
    }
}

TEST(Journey, NoKindOfShowIsHeardWhileTheSoundIsOff) {
    AppDriver app;
    app.SkipLogo();
    app.Tap("Settings");
    app.Tap("Music");
    app.Tap("Close");
    app.host.StepSeconds(1);

    Testing::SoundRecorder heard;
    for (const char* character : {"cat", "car", "owl"}) {
        app.StartDrawing(character);
        app.FinishDrawing();
        // Drops what was recorded during the drawing, so that the peak covers the show alone.
        heard.Clear();
        app.WaitForEndOfShow();
        ASSERT_FALSE(heard.Samples().empty());
        EXPECT_LT(heard.Peak(), 1e-4f) << character;
        app.Tap("Home");
        app.WaitFor(AppScreen::Gallery);
    }
}

}  // namespace
}  // namespace Tavo::Plimsy
