/*
 * Drives a horizontally scrolling strip with simulated fingers and clicks, and checks where it
 * comes to rest and which events it sends. The fixture builds the strip with a left, a centre and
 * a right tap area, a wall that blocks gestures, and a frame in which drags count. Events from the
 * bus are written to a list of strings, so a test can compare their order as well as their
 * content. The strip's x is the item number times 400, so resting places are multiples of 400.
 */
#include <gmock/gmock.h>

#include "engine/core/event_bus.h"
#include "engine/core/format.h"
#include "engine/scene/search.h"
#include "legacy_app/widgets/h_scroll_proxy_widget.h"
#include "services/services_host.h"
#include "support/pixels.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using testing::ElementsAre;

/// World units are pixels, items are 400 apart, and the areas lie along the bottom of the screen.
class HScroll : public testing::Test {
protected:
    HScroll() {
        Testing::AddPixelCamera();
        // The pan frame reaches from (0, 0) to (1280, 600), as extents are half sizes. The wall
        // covers y from 475 to 525 and so lies inside it. Items are 400 apart because 350 of width
        // and 50 of distance add up.
        host.Spawn(R"({"name": "Scene", "children": [
            {"name": "L", "position": [100, 100], "components": {"BoxCollider": {"size": [100, 100, 1]}}},
            {"name": "C", "position": [600, 100], "components": {"RectCollider": {"size": [100, 100]}}},
            {"name": "R", "position": [1100, 100], "components": {"BoxCollider": {"size": [100, 100, 1]}}},
            {"name": "Wall", "tag": "GestureIgnoreBound", "position": [640, 500], "components": {"BoxCollider": {"size": [1280, 50, 1]}}},
            {"name": "Strip", "components": {"HScrollProxyWidget": {"settings": {
                "itemWidth": 350, "_itemDistance": 50, "sendMoveFinishedEvent": true,
                "boundFrameData": {"toPanFrame": {"keys": ["AspectOthers"], "values": [{"center": [640, 300], "extents": [640, 300]}]}},
                "tapObjects": {"tapLeft": ["@L"], "tapCenter": ["@L2", "@C"], "tapRight": ["@R"]}}}}},
            {"name": "L2", "position": [-900, 0], "components": {"BoxCollider": {}}}]})");
        strip = FindComponent<HScrollProxyWidget>();
        for (const std::string name : {"TapActiveItem", "TapNavItem", "LongTapNavItem"}) {
            // The name is captured by value, because the handler is called long after the loop
            // variable has gone.
            EventBus::Subscribe<int, int>("vn_uiSP" + name, this, [this, name](int item, int count) {
                heard.push_back(Format("{0} {1} {2}", name, item, count));
            });
        }
        EventBus::Subscribe<>("vn_uiSPMoveFinished", this, [this] { heard.emplace_back("Finished"); });
        host.Step(2);
    }

    // Waits a second first, so that the strip has stopped moving before its place is read.
    float RestingX() {
        host.StepSeconds(1);
        return strip->transform().LocalPosition().x;
    }

    Testing::ServicesHost host;
    Ref<HScrollProxyWidget> strip;
    std::vector<std::string> heard;
};

// Even a slow drag of 100, a quarter of an item, goes on to the next one at 400, while 10 is too
// little to move it. The fling covers 400 in 10 frames and carries on to the fourth item at 1600.
TEST_F(HScroll, DragsEndOnWholeItems) {
    const struct {
        const char* what;
        Vector2 from;
        float distance;
        int frames;
        float x;
    } cases[] = {
        {"too short to be a drag", {600, 300}, 10, 20, 0},     {"slow and short", {600, 300}, 100, 60, 400},
        {"slow and past an item", {600, 300}, -300, 90, -800}, {"a fling", {600, 300}, 400, 10, 1600},
        {"outside the frame", {600, 650}, 400, 10, 0},
    };
    for (const auto& [what, from, distance, frames, x] : cases) {
        for (const auto gesture : {&Testing::InputDriver::Drag, &Testing::InputDriver::Swipe}) {
            // Puts the strip back to 0, so that the cases do not build on one another.
            strip->UpdateScrollBox(Vector3(0));
            (host.user.*gesture)(from, from + Vector2(distance, 0), frames);
            EXPECT_EQ(RestingX(), x) << what;
        }
    }
}

TEST_F(HScroll, StandsStillOverABlockerAndUnderAView) {
    // This point is inside the pan frame, so it is the wall alone that holds the strip still.
    host.user.FingerDown({600, 500});
    host.Step();
    host.user.FingerMove({800, 500});
    host.Step();
    EXPECT_EQ(strip->transform().LocalPosition().x, 0);
    // From here the open view must stop input too: the tap on the right area would otherwise move
    // the strip by an item.
    AppState::Instance()->SetUIViewMode(VornAppUIViewMode::InfoView);
    host.user.FingerUp();
    host.Step();
    host.user.Tap({1100, 100});
    EXPECT_EQ(RestingX(), 0);
}

TEST_F(HScroll, TapsStepOneAtATimeWithEveryEasing) {
    for (const TypeMoving type : EnumValues<TypeMoving>()) {
        strip->settings.moving.type = type;
        strip->UpdateScrollBox(Vector3(0));
        // Cleared after the reset, so that the list holds just the events of this easing.
        heard.clear();
        host.user.Tap({100, 100});
        // Comes while the strip is still moving and is dropped: there is one TapNavItem and the
        // strip rests at -400, not at -800.
        host.user.Tap({100, 100});
        EXPECT_EQ(RestingX(), -400) << EnumName(type);
        host.user.Click({600, 100});
        EXPECT_THAT(heard, ElementsAre("TapNavItem 0 -1", "Finished", "TapActiveItem -1 1")) << EnumName(type);
    }
}

// Holding for 0.8 seconds scrolls two items, from 0 to 1 and from 1 to 2, which ends at 800.
// Finished comes once, after the last of them, and the release adds no TapNavItem.
TEST_F(HScroll, ALongPressScrollsOnAndIsNoTap) {
    host.user.FingerDown({1100, 100});
    host.StepSeconds(0.8);
    host.user.FingerUp();
    EXPECT_EQ(RestingX(), 800);
    EXPECT_THAT(heard, ElementsAre("LongTapNavItem 0 1", "LongTapNavItem 1 1", "Finished"));
}

}  // namespace
}  // namespace Tavo::ToolKit::Legacy
