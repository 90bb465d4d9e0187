/*
 * Checks what outlasts a session and what clearing the gallery removes. The first test runs the
 * app twice, in separate processes over one data folder, so the painting, the gallery's position,
 * the muted sound and the language cannot carry over in memory. The second declines the clearing
 * once and then confirms it.
 */
#include <gtest/gtest.h>

#include "engine/scene/search.h"
#include "engine/ui/rich_text.h"
#include "interaction/audio/audio_bundle_manager.h"
#include "journeys/app_driver.h"
#include "support/sound_recorder.h"
#include "support/temporary_folder.h"

namespace Tavo::Plimsy {
namespace {

// Takes two seconds of the app's time: the first lets a change of sound settle, the second is
// recorded. A peak of 0.01 or less counts as silence.
bool IsAnythingHeard(AppDriver& app) {
    app.host.StepSeconds(1);
    const Testing::SoundRecorder heard;
    app.host.StepSeconds(1);
    return heard.Peak() > 0.01f;
}

std::string CategoryName() { return FindSceneObject("Categories/Name/Label")->GetComponent<RichText>()->Text(); }

float VoiceLength() { return AudioBundleManager::Instance()->GetAudioClip("lets_draw")->Length(); }

/// From the gallery's rest to its rest after it has been rebuilt.
void WaitForNewGallery(AppDriver& app) {
    // The old gallery may still be the current screen right after the change, so waiting for the
    // gallery alone could end before the rebuilding has begun.
    app.WaitUntil("the gallery to fade out", [&] { return app.IsFading(); }, 1);
    app.WaitFor(AppScreen::Gallery);
}

TEST(Journey, TheNextStartFindsPaintingsPositionSoundAndLanguageAsTheyWere) {
    const Testing::TemporaryFolder data;

    InNewProcess([&] {
        AppDriver app({.dataFolder = data.Path()});
        app.SkipLogo();
        app.StartDrawing("rocket");
        app.FinishDrawing();
        app.Tap("Home");
        app.WaitFor(AppScreen::Gallery);
        EXPECT_EQ(CategoryName(), "Toys");
        EXPECT_TRUE(IsAnythingHeard(app));
        // Compared again after the change of language, where another length shows that another
        // recording is in use.
        const float english = VoiceLength();

        app.Tap("Settings");
        app.Tap("Music");
        EXPECT_FALSE(IsAnythingHeard(app));
        app.Tap("Language");
        app.Tap("Flags/de");
        app.host.StepSeconds(1);
        app.PressBack();
        WaitForNewGallery(app);
        EXPECT_EQ(CategoryName(), "Spielzeug");
        EXPECT_NE(VoiceLength(), english);
    });

    InNewProcess([&] {
        AppDriver app({.dataFolder = data.Path()});
        EXPECT_FALSE(IsAnythingHeard(app)) << "not even the logo's jingle";
        app.SkipLogo();
        EXPECT_EQ(app.Character(), "rocket");
        EXPECT_EQ(CategoryName(), "Spielzeug");
        EXPECT_FALSE(IsAnythingHeard(app));

        // The sound was stored as off, so the same button now turns it on.
        app.Tap("Settings");
        app.Tap("Music");
        app.Tap("Close");
        EXPECT_TRUE(IsAnythingHeard(app));

        app.TapTile("rocket");
        app.WaitFor(AppScreen::Choose);
        app.Tap("Play");
        app.WaitFor(AppScreen::Play);
        app.WaitForEndOfShow();
    });
}

TEST(Journey, ClearingAsksFirstAndThenMakesEveryTileNewAgain) {
    AppDriver app;
    app.SkipLogo();
    app.StartDrawing("cat");
    app.FinishDrawing();
    app.Tap("Home");
    app.WaitFor(AppScreen::Gallery);

    app.Tap("Settings");
    app.Tap("ClearGallery");
    app.Tap("Keep");
    app.host.StepSeconds(1);
    EXPECT_FALSE(app.SavedPaintings().empty());

    // Keeping the paintings leaves the settings open, so they are not opened again here.
    app.Tap("ClearGallery");
    app.Tap("Clear");
    WaitForNewGallery(app);
    EXPECT_TRUE(app.SavedPaintings().empty());
    app.StartDrawing("cat");
    EXPECT_TRUE(app.TraceStep());
}

}  // namespace
}  // namespace Tavo::Plimsy
