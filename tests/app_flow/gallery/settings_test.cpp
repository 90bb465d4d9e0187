/*
 * Drives the settings overlay of the gallery with simulated keys and taps, then checks which
 * windows remain, whether input is enabled, and which language, sound state and navigation results
 * come of it. The fixture creates the gallery window once, while the overlay comes and goes, so it
 * is looked up by type each time it is needed. Paintings are plain files below the data folder, so
 * clearing is checked on disk and in the preferences.
 */
#include <unistd.h>

#include "app_flow/gallery/gallery_fixture.h"
#include "app_flow/gallery/gallery_main_window.h"
#include "app_flow/settings/clear_drawings_window.h"
#include "app_flow/settings/settings_window.h"
#include "engine/core/application.h"
#include "engine/scene/search.h"
#include "interaction/controls/ui_button.h"

namespace Tavo::Plimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public GalleryFixture {
protected:
    Settings() { host.Step(); }

    static Ref<SettingsWindow> Window() { return FindComponent<SettingsWindow>(); }

    // The same key opens the settings from the gallery and closes them again, so what a call does
    // depends on what is showing.
    void PressBack() {
        host.user.Press(Key::Escape);
        host.StepSeconds(0.5);
    }

    /// An overlay's positions are screen pixels.
    void Press(const Ref<Component>& overlay, std::string_view path, double seconds = 0.8) {
        host.user.Tap(overlay->transform().Find(path)->Position());
        host.StepSeconds(seconds);
    }

    // Needs the settings to be open already. Either answer must take the question away within the
    // wait after the press.
    void AnswerClearWindow(std::string_view button) {
        Press(Window(), "Card/Panel/ClearGallery");
        Press(FindComponent<ClearDrawingsWindow>(), button);
        EXPECT_FALSE(FindComponent<ClearDrawingsWindow>());
    }

    // Must stay above main, whose initialiser uses it. Both are ready before the constructor body
    // steps the first frame.
    Ref<IGuiManager> gui = Get<IGuiManager>();
    Ref<GalleryMainWindow> main = gui->CreateWindow<GalleryMainWindow>(WindowType::GalleryMain);
};

TEST_F(Settings, EveryWayOutClosesOnceAndReloadsOnlyAfterAChangeOfLanguage) {
    const std::pair<const char*, Action> waysOut[] = {
        {"de", [&] { PressBack(); }},
        {"es", [&] { Press(Window(), "Card/Close"); }},
        {"en", [&] { host.user.Tap({20, 20}); }},
    };
    for (const auto& [language, leave] : waysOut) {
        // Neighbouring languages in the list differ, so the first pass is a real change. The
        // second pass picks the same language again and must close without a reload.
        for (const bool changes : {true, false}) {
            changes ? PressBack() : Tap(main, "Settings");
            Press(Window(), "Card/Panel/Language");
            Press(Window(), std::string("Card/Flags/") + language);
            leave();
            host.Step();
            EXPECT_FALSE(Window()) << language;
            EXPECT_TRUE(input->Enabled());
            EXPECT_EQ(AppState::Instance()->CurrentLangStr(), language);
            // Emptying the record here lets each pass see only its own results.
            EXPECT_EQ(std::exchange(state->results, {}), changes ? Texts{"ToGallery"} : Texts()) << language;
        }
    }
}

TEST_F(Settings, TheBackKeyTakesTheQuestionAboutClearingAwayWithThem) {
    PressBack();
    Press(Window(), "Card/Panel/ClearGallery");
    // A single press has to close both the question and the settings beneath it.
    PressBack();
    EXPECT_FALSE(Window());
    EXPECT_FALSE(FindComponent<ClearDrawingsWindow>());
    EXPECT_TRUE(input->Enabled());

    PressBack();
    EXPECT_TRUE(Window());
    EXPECT_FALSE(FindComponent<ClearDrawingsWindow>());
}

TEST_F(Settings, DoNotOpenWhileTheGalleryIsLeaving) {
    gui->SetEnabled(false);
    PressBack();
    EXPECT_FALSE(Window());
}

TEST_F(Settings, TheSoundButtonAlwaysShowsWhetherTheSoundIsOn) {
    const auto expectSound = [&](bool on) {
        EXPECT_EQ(Get<IAudioManager>()->IsAudioMuted(), !on);
        EXPECT_EQ(Window()->transform().Find("Card/Panel/Music/Icon/On")->LocalScale().x, on ? 1 : 0);
    };
    PressBack();
    expectSound(true);
    Press(Window(), "Card/Panel/Music");
    expectSound(false);
    // Closes and reopens the settings: the new overlay must read the muted state instead of
    // starting out as on.
    PressBack();
    PressBack();
    expectSound(false);
    Press(Window(), "Card/Panel/Music");
    Press(Window(), "Card/Panel/Language");
    expectSound(true);

    Press(Window(), "Card/Panel/Exit", 0);
    EXPECT_TRUE(host.StepUntil(Application::IsQuitRequested));
}

TEST_F(Settings, ClearingDeletesThePaintingsOnlyWhenConfirmed) {
    const Path saved = Application::DataFolder() / "SavedTextures";
    const Path unfinished = Application::DataFolder() / "TemporaryTextures";
    Files::Write(unfinished / "cat/head", "paint");
    EnginePrefs::SetInt("cat_afterClearGallery", 1);
    PressBack();
    // Nothing is saved yet, so even a confirmed clearing leaves the unfinished painting in place
    // and asks for no reload, as the checks after the next answer show.
    AnswerClearWindow("Panel/Clear");
    Files::Write(saved / "cat/head", "paint");
    AnswerClearWindow("Panel/Keep");
    EXPECT_TRUE(Files::FolderExists(saved) && Files::FolderExists(unfinished));
    EXPECT_THAT(state->results, IsEmpty());

    AnswerClearWindow("Panel/Clear");
    EXPECT_FALSE(Files::FolderExists(saved) || Files::FolderExists(unfinished));
    // The default of 1 tells a stored 0 from a missing key. A character without a key must not be
    // given one.
    EXPECT_EQ(EnginePrefs::GetInt("cat_afterClearGallery", 1), 0);
    EXPECT_FALSE(EnginePrefs::HasKey("fish_afterClearGallery"));
    EXPECT_THAT(state->results, ElementsAre("ToGallery"));
}

TEST_F(Settings, PaintingsThatCannotBeDeletedAreReportedAndTheQuestionCloses) {
    using std::filesystem::perms;
    constexpr uid_t Nobody = 65534;
    const Path saved = Application::DataFolder() / "SavedTextures";
    Files::Write(saved / "head", "paint");
    PressBack();
    Press(Window(), "Card/Panel/ClearGallery");
    const auto clear = FindComponent<ClearDrawingsWindow>()->transform().Find("Panel/Clear")->GetComponent<UIButton>();

    host.ExpectError("SavedTextures");
    // Without write permission on the folder its entries cannot be removed, so the deletion fails.
    permissions(saved, perms::owner_read | perms::owner_exec);
    // Root may delete anything, so someone else presses the button.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        // The other user needs execute permission on the folders above to reach the saved one at
        // all.
        for (const Path& way : {saved.parent_path(), saved.parent_path().parent_path()}) {
            permissions(way, perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
        }
        ASSERT_EQ(seteuid(Nobody), 0);
    }
    // Called directly instead of tapped, so that only the click handler runs under the changed
    // user id and no frame is stepped meanwhile.
    clear->OnClick();
    if (asRoot) ASSERT_EQ(seteuid(0), 0);
    permissions(saved, perms::owner_all);

    host.Step();
    EXPECT_FALSE(FindComponent<ClearDrawingsWindow>());
    EXPECT_THAT(state->results, ElementsAre("ToGallery"));
}

}  // namespace
}  // namespace Tavo::Plimsy
