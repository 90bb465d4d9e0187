/*
 * Checks how stars are spread along the painted paths or the mesh border of a figure's part, and
 * how they follow bones afterwards. The fixture holds one part and one StarObject. A test adds a
 * skin or a painted zone to them, samples with a given step, and often moves a bone or the part
 * before it reads the points, since these are worked out from the current pose. Further tests
 * cover weight lookup, hide polygons, error messages, previews, stored figures, border loops and
 * the blending of bone weights.
 */
#include <gtest/gtest.h>

#include "drawing/contour/contour_drawable.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/search.h"
#include "fireworks/stars/character_data_animator.h"
#include "fireworks/stars/drawable_star_data_calculator.h"
#include "fireworks/stars/mesh_star_data_calculator.h"
#include "fireworks/stars/sides_calculator.h"
#include "fireworks/stars/skin.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

void ExpectPoints(const std::vector<Vector3>& actual, const Polyline& expected) {
    // A wrong count leaves the helper here, so the loop cannot read past the end of the expected
    // points. Depth is not compared.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LT(Distance(Vector2(actual[i]), expected[i]), 1e-3f) << i << ": " << actual[i].x << ", " << actual[i].y;
    }
}

float WeightOf(const StarBW& star, int bone) {
    float sum = 0;
    // A bone may sit in more than one slot, so its shares are added up.
    for (int slot = 0; slot < BoneWeight::SlotCount; ++slot) sum += star.bones[slot] == bone ? star.weights[slot] : 0;
    return sum;
}

/// A square of 10 units in clockwise triangles. The share of bone 1 is a tenth of x, and bone 0 has the rest.
Ref<Mesh> WeightedGrid(int cells) {
    std::vector<Vector3> vertices;
    std::vector<BoneWeight> weights;
    std::vector<int> indices;
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vector2 at = Vector2(x, y) / static_cast<float>(cells);
            // Rows hold cells + 1 vertices. With one cell, here is 0 and above is 2, which gives
            // the triangles 0, 2, 3 and 0, 3, 1.
            const int here = y * (cells + 1) + x, above = here + cells + 1;
            vertices.emplace_back(at * 10.0f, 0);
            weights.push_back({{0, 1}, {1 - at.x, at.x}});
            // Vertices in the last row and column start no cell of their own.
            if (x < cells && y < cells)
                indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    const auto mesh = New<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);
    mesh->SetBoneWeights(weights);
    // Identity poses make the mesh's rest shape the pose in which neither bone has moved.
    mesh->SetBindPoses({Matrix4(1), Matrix4(1)});
    return mesh;
}

class StarSampling : public testing::Test {
protected:
    Ref<ObjectStarData> Sample(float step) const {
        // The group takes the star as it is now, so a test may change it between two samples.
        const GroupData group{{star}};
        return DrawableStarDataCalculator::CountCharacterData({&group, 1}, step).groups.at(0).objects.at(0);
    }

    /// Answers with the bone that the right side follows.
    Transform& AddSkin(int cells) const {
        const auto skin = part->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(WeightedGrid(cells));
        // Bone 0 is the part itself, so moving the returned child bends the mesh and leaves the
        // left side in place.
        skin->SetBones({part->transform(), SceneObject::Create("Bone", part->transform())->transform()});
        return *skin->Bones()[1];
    }

    void AddZone(std::vector<ToolKit::PaintPath> paths, std::string order) {
        const Bytes bytes = ToolKit::ContourMetadata{.PaintPaths = std::move(paths)}.ToBytes();
        // The file has to be written before the load below asks for it.
        host.WriteContent("Zone.bytes", std::string(bytes.begin(), bytes.end()));
        const auto zone = part->AddComponent<ToolKit::ContourDrawable>();
        zone->deriv_info.MetadataFile = Resources::Load<TextAsset>("Zone");
        zone->PaintPath_Order = std::move(order);
        star.useContour = true;
        // Paths are given in shares from 0 to 1, which this rectangle stretches to 10 units.
        star.contourMeshRect = {0, 0, 10, 10};
    }

    Testing::TestHost host;
    // The part stays inactive, so sampling cannot depend on an active object. It has to be
    // declared before the star, which takes its transform.
    Ref<SceneObject> part = host.Spawn(R"({"name": "Part", "active": false})");
    StarObject star{{part->transform()}};
};

TEST_F(StarSampling, JoinsPathsThatMeetAndCarriesTheSpacingOn) {
    // The -2 walks the second path backwards, so it begins at (10, 0), where the first ends. The
    // last star on the first path is at 9, and the remaining 1 counts towards the next step, which
    // puts a star at height 2. The third path touches neither and starts its spacing anew.
    AddZone({{{{0, 0}, {1, 0}}}, {{{1, 0.6f}, {1, 0}}}, {{{0, 1}, {0.4f, 1}}, true}}, "1,-2,3");
    part->transform().SetPosition({100, 0, 0});
    const auto data = Sample(3);
    ExpectPoints(data->GetCurrentPoints(),
                 {{100, 0}, {103, 0}, {106, 0}, {109, 0}, {110, 2}, {110, 5}, {100, 10}, {103, 10}});

    star.usedMeshParts = "7.1, 0";
    const auto second = Sample(3);
    // The turn comes after sampling, and the points still follow. Only the third path's stars are
    // left: (0, 10) and (3, 10) turned around (100, 0) give (90, 0) and (90, 3).
    part->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectPoints(second->GetCurrentPoints(), {{90, 0}, {90, 3}});
}

TEST_F(StarSampling, EveryStarOfASkinnedZoneFollowsTheBonesUnderIt) {
    Transform& bone = AddSkin(1);
    AddZone({{{{0.25f, 0.5f}, {1.3f, 0.5f}}}}, "1");
    const auto data = Sample(5);
    bone.SetLocalPosition({0, 100, 0});
    // Stars at x = 2.5 and 7.5 take 0.25 and 0.75 of the bone's 100 units on top of their height
    // 5. The one at 12.5 lies outside the mesh and gets the full weight of its edge.
    ExpectPoints(data->GetCurrentPoints(), {{2.5f, 30}, {7.5f, 80}, {12.5f, 105}});
}

TEST_F(StarSampling, FindsWeightsWithAndWithoutGridAlsoWhenMirrored) {
    for (const int cells : {1, 7, 8, 20}) {
        for (const float mirror : {1.0f, -1.0f}) {
            part->transform().SetLocalScale({mirror, 1, 1});
            const auto mesh = WeightedGrid(cells);
            // The points are mirrored together with the part, so the expected shares stay the
            // same: a tenth of the unmirrored x. The last point is far outside and takes the share
            // of the nearest edge, 1.
            const Vector3 points[] = {
                {3.3f * mirror, 8.1f, 0}, {9.9f * mirror, 0.2f, 0}, {0, 0, 0}, {99 * mirror, 99, 0}};
            const Bounds bounds =
                DrawableStarDataCalculator::TransformedBounds(mesh->GetBounds(), part->transform().LocalToWorld());
            const std::vector<StarBW> weights = WeightsUnder(points, *mesh, part->transform(), bounds);
            for (int i = 0; const float share : {0.33f, 0.99f, 0.0f, 1.0f}) {
                EXPECT_NEAR(WeightOf(weights.at(i++), 1), share, 1e-4) << cells << " cells, scale " << mirror;
            }
        }
    }
}

TEST_F(StarSampling, WalksASkinnedBorderAndBendsItsHidePolygon) {
    Transform& bone = AddSkin(1);
    star.hidePolygons.push_back({.transform = part->transform(), .points = {{1, 1}, {9, 1}, {9, 9}}});
    const auto data = Sample(12.5f);
    bone.SetLocalPosition({0, 100, 0});
    // The border of 40 units is walked clockwise from the origin. At rest the stars at 0, 12.5, 25
    // and 37.5 are (0, 0), (2.5, 10), (10, 5) and (2.5, 0), and each rises by 10 units per unit of
    // x.
    ExpectPoints(data->GetCurrentPoints(), {{0, 0}, {2.5f, 35}, {10, 105}, {2.5f, 25}});
    EXPECT_TRUE(PointHider::PointHided({8.5f, 100}, data->GetCalculatedPolygons()));
    // This point is inside the polygon at rest, so the old shape must no longer be in use.
    EXPECT_FALSE(PointHider::PointHided({8, 2}, data->GetCalculatedPolygons()));
}

TEST_F(StarSampling, LogsWhyAPartHasNoStars) {
    // The calls below form a chain in which the setup changes step by step towards another reason.
    // The second shows that the step is checked before the mesh, which is still missing there.
    const auto expectNone = [&](float step, const std::string& reason) {
        host.ExpectError(reason);
        EXPECT_TRUE(Sample(step)->GetCurrentPoints().empty()) << reason;
    };
    expectNone(1, "it has no mesh");
    expectNone(0, "starStep must be above 0");
    part->AddComponent<SkinnedMeshRenderer>();
    expectNone(1, "no weighted mesh");
    star.useContour = true;
    expectNone(1, "no ContourDrawable");
    part->AddComponent<ToolKit::ContourDrawable>();
    expectNone(1, "no paths");
    star.transform = nullptr;
    expectNone(1, "the part is missing");
}

TEST_F(StarSampling, PreviewsEachStarWithABall) {
    AddSkin(1);
    // This corner triangle covers the star at (0, 0) but not the one at (2.5, 0). All four stars
    // get a ball, and the covered one's is switched off.
    star.hidePolygons.push_back({.points = {{-1, -1}, {3, -1}, {-1, 3}}});
    const auto animator = host.Spawn("{}")->AddComponent<CharacterDataAnimator>();
    animator->groups = {{{star}}};
    animator->starStep = 12.5f;
    animator->spawnObjects = true;
    animator->CountData();
    host.Step();
    const auto balls = FindComponents<MeshRenderer>();
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_EQ(balls[0]->transform().Parent()->Name(), "0_4");
    EXPECT_EQ(std::ranges::count_if(balls, &Component::Enabled), 3);
}

TEST_F(StarSampling, TheBakedRectanglesAreThoseOfTheZones) {
    for (const std::string name : {"butterfly", "owl"}) {
        const auto animator =
            Instantiate(Resources::Load<CharacterDataAnimator>("Characters/Fireworks/" + name + "/figure"));
        animator->CountData();
        for (std::size_t i = 0; i < animator->groups.size(); ++i) {
            const StarObject& baked = animator->groups[i].objects.at(0);
            // The copy is measured again, while the stored rectangle stays untouched for the
            // comparison.
            StarObject measured = baked;
            measured.CheckContourDrawable();
            SCOPED_TRACE(name + ": " + baked.transform->Name());
            EXPECT_EQ(measured.useContour, baked.useContour);
            EXPECT_LT(Distance(measured.contourMeshRect.Min(), baked.contourMeshRect.Min()), 0.1f);
            EXPECT_LT(Distance(measured.contourMeshRect.Max(), baked.contourMeshRect.Max()), 0.1f);
            const std::size_t stars = animator->outputData.groups[i].objects.at(0)->points.size();
            EXPECT_TRUE(stars > 3 && stars <= 105) << stars;
        }
    }
}

TEST(BorderLoops, KeepTheirOrder) {
    const struct {
        const char* name;
        std::vector<int> triangles;
        // An edge shared by two triangles cancels out, and what remains is chained into loops. In
        // the second case the edge between 0 and 1 drops out and 0 to 3 takes its place, so the
        // loop starts 0, 3. A surface without a border gives no loop.
        std::vector<std::vector<int>> loops;
    } cases[] = {
        {"quad", {0, 1, 2, 0, 2, 3}, {{0, 1, 2, 3}}},
        {"a freed slot is used again", {0, 1, 2, 1, 0, 3}, {{0, 3, 1, 2}}},
        {"islands", {3, 4, 5, 0, 1, 2}, {{3, 4, 5}, {0, 1, 2}}},
        {"slots start anew when none is left", {0, 1, 2, 2, 1, 0, 3, 4, 5}, {{3, 4, 5}}},
        {"closed surface", {0, 1, 2, 2, 1, 0}, {}},
    };
    for (const auto& [name, triangles, expected] : cases) {
        const auto mesh = New<Mesh>();
        // All vertices lie on one spot, so the loops can come from the indices alone.
        mesh->SetVertices(std::vector<Vector3>(6));
        mesh->SetTriangles(triangles);
        std::vector<std::vector<int>> loops;
        for (const BorderLoop& loop : SidesCalculator::CountsSides(*mesh)) {
            std::ranges::transform(loop, std::back_inserter(loops.emplace_back()), &BorderEdge::from);
        }
        EXPECT_EQ(loops, expected) << name;
    }
}

TEST(BoneBlend, KeepsTheFourStrongestBones) {
    const struct {
        // Four bones are followed by their four weights. In the first case bone 2 gets 0.25 from
        // both sides and moves to the front. In the second, five bones compete: bone 1 has the
        // smallest share and is dropped, and the rest are scaled to a sum of 1. Without any
        // weight, the first bone of the first star takes everything.
        StarBW first, second, blend;
    } cases[] = {
        {{1, 2, 0, 0, 0.5, 0.5, 0, 0}, {2, 3, 0, 0, 0.5, 0.5, 0, 0}, {2, 1, 3, 0, 0.5, 0.25, 0.25, 0}},
        {{1, 2, 3, 0, 1, 2, 2, 0}, {4, 5, 0, 0, 2, 2, 0, 0}, {2, 3, 4, 5, 0.25, 0.25, 0.25, 0.25}},
        {{7, 0, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& [first, second, blend] : cases)
        EXPECT_EQ(BWInterpolator::InterpolateBW(first, second, 0.5f), blend);
}

}  // namespace
}  // namespace Tavo::Plimsy
