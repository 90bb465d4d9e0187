/*
 * Checks where rectangles end up when they hang from a parent by anchors, when a canvas sizes them
 * and when layouts arrange them. The tests spawn objects from JSON text, change a size, position
 * or parent, and compare world edges with numbers worked out by hand. Anchors are read back at
 * once, while layouts get a step of the host before their result is read.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using Testing::TestHost;

RectTransform& RectAt(const Ref<SceneObject>& root, std::string_view path) {
    return *root->transform().Find(path)->GetComponent<RectTransform>();
}

/// As its four edges, which GoogleTest can print.
std::array<int, 4> Edges(const RectTransform& rect) {
    // The order is left, bottom, right, top. Rounding removes float noise, so exact comparison
    // works.
    const Rect area = rect.WorldRect();
    return {RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.XMax()), RoundToInt(area.YMax())};
}

constexpr const char* Panel =
    R"({"components": {"RectTransform": {"sizeDelta": [400, 200], "pivot": [0, 0]}}, "children": [
    {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "anchoredPosition": [-30, -20], "sizeDelta": 20}}},
    {"name": "Bar", "active": false, "components": {"RectTransform": {"anchor": "BottomEdge", "offsetMin": [10, 0], "offsetMax": [-10, 50]}},
     "children": [{"name": "Inner", "components": {"RectTransform": {"anchor": "Fill"}}}]}]})";

TEST(RectTransform, ChildrenAndCopiesFollowTheirAnchors) {
    TestHost host;
    const auto panel = host.Spawn(Panel);
    // The panel's pivot puts its lower left corner on the origin. Corner's centre is (400 - 30,
    // 200 - 20) = (370, 180), with 10 units to each side.
    EXPECT_EQ(Edges(RectAt(panel, "Corner")), (std::array{360, 170, 380, 190}));

    const auto copy = Instantiate(panel);
    // The copied children must follow the copy's size: Corner's centre goes to (570, 280), and Bar
    // still leaves 10 units free at both ends.
    RectAt(copy, "").SetSize({600, 300});
    EXPECT_EQ(Edges(RectAt(copy, "Corner")), (std::array{560, 270, 580, 290}));
    EXPECT_EQ(Edges(RectAt(copy, "Bar/Inner")), (std::array{10, 0, 590, 50}));
}

TEST(RectTransform, SeesMovesOfTheTransformAndChangesOfParent) {
    TestHost host;
    const auto panel = host.Spawn(Panel);
    RectTransform& corner = RectAt(panel, "Corner");
    corner.transform().Translate({5, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-25, -20));

    // The centre stays at (375, 180) but is now measured from Bar's top right corner at (390, 50),
    // which gives (-15, 130).
    corner.transform().SetParent(RectAt(panel, "Bar").transform(), Keep::WorldPose);
    EXPECT_EQ(Edges(corner), (std::array{365, 170, 385, 190}));
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-15, 130));

    // What stays is the anchored position, so the result is (400 - 15, 200 + 130).
    corner.transform().SetParent(panel->transform(), Keep::LocalPose);
    EXPECT_EQ(corner.transform().Position(), Vector3(385, 330, 0));
}

TEST(Canvas, KeepsItsReferenceSizeInViewOfAMovingCamera) {
    TestHost host({.width = 1000, .height = 500});
    const auto camera = host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"size": 50}}})");
    const auto canvas = host.Spawn(R"({"components": {"Canvas": {"mode": "Camera", "referenceSize": [400, 300]}}})");
    camera->transform().SetPosition({10, 20, 0});
    host.Step();
    // The camera shows 200 by 100 units. To keep 400 by 300 in view at this 2:1 shape, the height
    // stays 300 and the width grows to 600.
    EXPECT_NEAR(Distance(RectAt(canvas, "").Size(), Vector2(600, 300)), 0, 1e-3);
    EXPECT_EQ(Edges(RectAt(canvas, "")), (std::array{-90, -30, 110, 70}));

    canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Overlay);
    EXPECT_EQ(Edges(RectAt(canvas, "")), (std::array{0, 0, 1000, 500}));
}

TEST(Layout, SharesSpareRoomAndFitsNestedGroups) {
    TestHost host;
    const auto row = host.Spawn(R"({"components": {"RectTransform": {"sizeDelta": [400, 100], "pivot": [0, 0]},
        "RowLayout": {"padding": 10, "spacing": 5, "alignment": "TopLeft"}}, "children": [
        {"name": "Fixed", "components": {"RectTransform": {"sizeDelta": [50, 20]}}},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {}}},
        {"name": "Wide", "components": {"RectTransform": {}, "LayoutElement": {"flexibleSize": 1}}},
        {"name": "Grid", "components": {"RectTransform": {}, "GridLayout": {"cellSize": 30, "columns": 2, "fitWidth": true, "fitHeight": true}},
         "children": [{"components": {"RectTransform": {}}}, {"components": {"RectTransform": {}}}, {"name": "Third", "components": {"RectTransform": {}}}]}]})");
    host.Step();
    EXPECT_EQ(Edges(RectAt(row, "Fixed")), (std::array{10, 70, 60, 90}));
    // Hidden takes neither room nor spacing. Wide gets 400 - 2 * 10 - 50 - 60 - 2 * 5 = 260 units,
    // where 60 is Grid's two columns of 30.
    EXPECT_EQ(Edges(RectAt(row, "Wide")), (std::array{65, 10, 325, 90}));
    EXPECT_EQ(Edges(RectAt(row, "Grid/Third")), (std::array{330, 30, 360, 60}));

    RectAt(row, "Fixed").transform().Translate({7, 0, 0});
    host.Step();
    EXPECT_EQ(Edges(RectAt(row, "Fixed"))[0], 17) << "an animated child is left alone";
}

}  // namespace
}  // namespace Tavo
