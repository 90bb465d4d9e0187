/*
 * Checks small controls of the legacy app: text fields that tune a carousel, and switches that
 * play an animation clip. The first test types into a field and compares what reaches the carousel
 * with what is kept in the preferences. The second calls the switches directly and looks at where
 * the animated object comes to rest.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/platform/engine_prefs.h"
#include "engine/scene/search.h"
#include "legacy_app/small_widgets/developer_controls.h"
#include "legacy_app/small_widgets/view_helpers.h"
#include "services/services_host.h"

namespace Tavo::Plimsy {
namespace {

// The preference is set before the panel is spawned, because the carousel should have taken it
// over two steps later. A typed 300 reaches the carousel as 50, yet the preferences keep 300;
// "junk" leaves the distance at 20.
TEST(ManagerToggles, GivesTheCarouselAFallbackButRemembersWhatWasTyped) {
    Testing::ServicesHost host;
    EnginePrefs::SetFloat("speedDecayTimeValue", 0.5f);
    const auto panel = host.Spawn(R"({"components": {"Canvas": {}, "UiRaycaster": {}, "Toggle": {}, "ManagerToggles": {
            "minDistanceForMove": "@A", "timeForSwapOneItem": "@B", "speedDecayTime": "@B", "disableFields": "@", "sGC": "@Gallery"}},
        "children": [
            {"name": "A", "components": {"RectTransform": {}, "RichText": {}, "InputField": {"label": "@."}}},
            {"name": "B", "active": false, "components": {"InputField": {}}},
            {"name": "Gallery", "active": false, "components": {"LidorGalleryController": {}}}]})");
    // The gallery is spawned inactive, hence the argument that lets the search find it.
    const auto carousel = FindComponent<LidorGalleryController>(true);
    host.Step(2);
    EXPECT_EQ(carousel->speedDecayTime, 0.5f);
    const struct {
        const char* typed;
        float distance;
    } cases[] = {{"20", 20}, {"junk", 20}, {"300", 50}};
    for (const auto& [typed, distance] : cases) {
        host.user.Click({640, 360});
        host.user.Type(typed);
        host.user.Press(Key::Enter);
        EXPECT_EQ(carousel->minDistanceForMove, distance) << typed;
    }
    // The preferences are read after the panel has gone, so the values must outlive it.
    DestroyImmediately(panel);
    EXPECT_EQ(EnginePrefs::GetFloat("minDistanceForMoveValue"), 300);
    EXPECT_EQ(EnginePrefs::GetFloat("speedDecayTimeValue"), 0.5f);
}

TEST(InfoView, ItsSwitchesPlayTheirClipsForwardsAndBack) {
    Testing::ServicesHost host;
    // The clip moves x from 0 to 10 in half a second, so the one second that restingX waits is
    // enough for it to end in either direction.
    const auto knob = host.Spawn(R"({"components": {"ClipPlayer": {"clip": {"type": "AnimationClip", "name": "slide",
        "tracks": [{"field": "position.x", "keys": [[0, 0], [0.5, 10]]}]}}}})");
    const auto restingX = [&] {
        host.StepSeconds(1);
        return knob->transform().LocalPosition().x;
    };
    InfoUISoundSetter sound;
    sound.animationContainer = knob;
    sound.activetorAnim = "slide";
    // With nothing stored the sound counts as on: the first touch stores 0 and slides the knob to
    // 10, the second stores 1 and brings it back to 0. The default of -1 tells a missing value
    // from a stored 0.
    for (const int isOn : {0, 1}) {
        sound.DoTouch();
        EXPECT_EQ(EnginePrefs::GetInt("GameSoundsController", -1), isOn);
        EXPECT_EQ(restingX(), isOn ? 0 : 10);
    }

    // Uses the same knob, which the loop above has left at 0.
    LangMenueSwitcher menu;
    menu.animationContainer = knob;
    menu.openListOfLanguages = "slide";
    menu.DoAwake();
    menu.DoTouch();
    // Ignored, since the clip is still running; otherwise the list would not come to rest open at
    // 10.
    menu.DoTouch();  // while it opens
    EXPECT_EQ(restingX(), 10);
    menu.DoTouch();
    EXPECT_EQ(restingX(), 0);
}

}  // namespace
}  // namespace Tavo::Plimsy
