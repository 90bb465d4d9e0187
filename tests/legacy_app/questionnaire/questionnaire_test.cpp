/*
 * Plays through the questionnaire screen with simulated taps and reads the answers back from the
 * stored preferences. The fixture starts a host with graphics, opens the view and gives it time to
 * settle. The tests then tap scene objects by path and compare the number of the current panel,
 * which runs from 0 (age) to 3 (themes). Time is moved on by stepping the host, so the wait after
 * a tap decides whether the next panel has finished sliding in.
 */
#include <gtest/gtest.h>

#include "app_flow/keys/prefs_names.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "legacy_app/questionnaire/questionnaire_menu_controller.h"
#include "legacy_app/views/ui_view.h"
#include "services/services_host.h"
#include "support/pixels.h"

namespace Tavo::Plimsy {
namespace {

class LegacyQuestionnaire : public testing::Test {
protected:
    LegacyQuestionnaire() {
        host.Spawn(R"({"template": "Scenes/MainCamera"})");
        view = UIView::Open(PrefsNames::QuestionnaireMenuPath, VornAppUIViewMode::HelpView);
        host.StepSeconds(0.6);
    }

    // The path must name an existing object, because the result of the search is dereferenced
    // unchecked.
    static Vector2 PlaceOf(const std::string& path) {
        return Camera::Main()->WorldToScreen(FindSceneObject(path)->transform().Position());
    }
    // The wait has to outlast the slide to the next panel, as taps made during it are ignored.
    void Press(const std::string& path) {
        host.user.Tap(PlaceOf(path));
        host.StepSeconds(0.85);
    }
    int Panel() const { return view->GetComponentInChildren<QuestionnaireMenuController>()->CurrentQuestion(); }

    // Declared before the view, so that it exists when the constructor body opens the view and is
    // destroyed after the reference to it.
    Testing::ServicesHost host{{.graphics = true, .width = 640, .height = 480}};
    Ref<UIView> view;
};

TEST_F(LegacyQuestionnaire, StoresTheAnswersAndClosesByItself) {
    Testing::Screenshot("legacy_questionnaire_age");
    for (const char* answer : {"From3To4", "Girls", "Right", "Themes/Next"}) Press(answer);
    EXPECT_EQ(Panel(), 3) << "went on without a theme";
    // The second tap on Farm takes it back, which leaves Sea and Animals. They are stored as
    // "Animals, Sea", so not in the order of the taps.
    for (const char* theme : {"Sea", "Farm", "Animals", "Farm"}) Press(theme);
    Testing::Screenshot("legacy_questionnaire_themes");
    Press("Themes/Next");
    EXPECT_EQ(EnginePrefs::GetInt(PrefsNames::QuestionnaireFinish), 1);
    Testing::Screenshot("legacy_questionnaire_final");

    ASSERT_TRUE(host.StepUntil([&] { return !view; }));
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireAge), "From3To4");
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireGender), "Girls");
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireHand), "Right");
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireThemes), "Animals, Sea");
}

TEST_F(LegacyQuestionnaire, OneBackButtonAndOneRowOfDotsServeAllPanels) {
    const struct {
        const char* button;
        int panel;
    } steps[] = {{"From0To2", 1}, {"Boy", 2},      {"Left", 3},  {"Back", 2}, {"Back", 1},
                 {"Back", 0},     {"From5To6", 1}, {"Girls", 2}, {"Back", 1}};
    for (const auto& [button, panel] : steps) {
        Press(button);
        ASSERT_EQ(Panel(), panel) << button;
        // Panels count from 0 and dots from 1, so panel 2 must have the mark over Dot3, within a
        // pixel.
        EXPECT_NEAR(PlaceOf("Dots/Mark").x, PlaceOf("Dots/Dot" + std::to_string(panel + 1)).x, 1) << button;
    }
    EXPECT_FALSE(FindSceneObject("Boy/Chosen"));
    EXPECT_TRUE(FindSceneObject("Girls/Chosen"));
}

TEST_F(LegacyQuestionnaire, HastyTapsAdvanceOnlyOnce) {
    // The panel is already leaving when the second tap comes, so From3To4 stays the answer.
    host.user.Tap(PlaceOf("From3To4"));
    host.user.Tap(PlaceOf("From5To6"));
    host.StepSeconds(0.6);
    Press("Boy");  // still sliding in
    EXPECT_EQ(Panel(), 1);

    // Saving with the gender and the themes still open stores "None" for them.
    FinalQuestion::SaveUserPreference();
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireAge), "From3To4");
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireGender), "None");
    EXPECT_EQ(EnginePrefs::GetString(PrefsNames::QuestionnaireThemes), "None");
}

}  // namespace
}  // namespace Tavo::Plimsy
