/*
 * Runs the scene helpers over one small tree of four objects: walking and searching it, converting
 * between spaces, switching components, and finding objects by name or type. The fixture builds
 * the tree anew for each test, so tests may rename, deactivate or destroy its nodes. Much of what
 * is pinned is which objects a search leaves out: inactive ones on request, destroyed ones, hidden
 * ones and loaded templates.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "foundation/scene/camera_extensions.h"
#include "foundation/scene/scene_objects.h"
#include "foundation/scene/transform_extensions.h"
#include "foundation/scene/transform_spaces.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;

struct Mark : Component {};

/// The tree A (B (C), D).
struct SceneHelpers : testing::Test {
    // The host has to stay the first member: members are built in order and destroyed in reverse,
    // so it is there before the objects and outlives their references.
    Testing::TestHost host;
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B", a->transform());
    Ref<SceneObject> c = SceneObject::Create("C", b->transform());
    Ref<SceneObject> d = SceneObject::Create("D", a->transform());
};

TEST_F(SceneHelpers, WalksDepthFirstOrByLevel) {
    std::string order;
    const auto note = [&](Transform& node) { order += node.Name(); };
    TransformExtensions::WalkHierarchy(a->transform(), note);
    TransformExtensions::WalkHierarchy(a->transform(), note, false);
    // The first four letters are the depth-first walk, the last four the walk by level, where D
    // comes before C.
    EXPECT_EQ(order, "ABCDABDC");

    c->AddComponent<Mark>();
    c->AddComponent<Mark>()->SetEnabled(false);
    const auto isOff = [](Mark& mark) { return !mark.Enabled(); };
    // Just the first Mark on a node is tested here, and on C that one is enabled. With the last
    // flag set, the second Mark is tried too and C is returned.
    EXPECT_FALSE(TransformExtensions::WalkHierarchy<Mark>(a->transform(), isOff));
    EXPECT_EQ(TransformExtensions::WalkHierarchy<Mark>(a->transform(), isOff, true, true), &c->transform());
}

TEST_F(SceneHelpers, FindsByNameAndByPartOfAPath) {
    using namespace TransformExtensions;
    // This search includes the starting object itself, while the two below do not match it by its
    // name alone.
    EXPECT_EQ(SceneObjectExtensions::FindChild(*a, "A"), a);
    EXPECT_FALSE(FindRecursive(a->transform(), "A", false));
    EXPECT_FALSE(FindPartial(a->transform(), "A"));
    // The path may begin with the starting node's own name, and a trailing slash does no harm. It
    // cannot begin with a parent, as the next line shows.
    EXPECT_EQ(FindPartial(b->transform(), "B/C/"), &c->transform());
    EXPECT_FALSE(FindPartial(b->transform(), "A/B"));

    EXPECT_EQ(GetHierarchyPath(c->transform()), "A/B/C");
    EXPECT_EQ(GetHierarchyPath(c->transform(), a->transform()), "B/C");
    // An object's path relative to itself is an empty string, while a node that is not an ancestor
    // gives no value at all. Callers have to tell the two apart.
    EXPECT_EQ(GetHierarchyPath(c->transform(), c->transform()), "");
    EXPECT_FALSE(GetHierarchyPath(c->transform(), d->transform()));
    EXPECT_TRUE(HasParent(c->transform(), a->transform()));
    EXPECT_FALSE(HasParent(c->transform(), c->transform()));
}

TEST_F(SceneHelpers, ConvertsBetweenTwoObjectsSpaces) {
    using namespace TransformExtensions;
    ResetToParent(b->transform(), a->transform(), {10, 0, 0}, Vector3(2));
    ResetToParent(d->transform(), nullptr, {0, 4, 0}, Vector3(4));
    // C's point (1, 0, 0) lies at 10 + 2 * 1 = 12 in the world; seen from D that is 12 / 4 = 3
    // across and (0 - 4) / 4 = -1 up.
    EXPECT_EQ(VectorExtensions::TransformPoint(c->transform(), Axis::Right, d->transform()), Vector3(3, -1, 0));
    // A direction ignores the positions but not the scales: 1 * 4 / 2 = 2.
    EXPECT_EQ(VectorExtensions::InverseTransformDirection(c->transform(), Axis::Right, d->transform()),
              Vector3(2, 0, 0));
    EXPECT_EQ(MultiplyPoint(GetLocalToObjectMatrix(c->transform(), d->transform()), Axis::Right), Vector3(3, -1, 0));
    EXPECT_EQ(MultiplyPoint(GetObjectToLocalMatrix(c->transform(), d->transform()), {3, -1, 0}), Axis::Right);

    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->SetOrthographicSize(720);
    // The view is 2 * 720 = 1440 units high, at two units to a pixel; D's scale of 4 turns that
    // into 0.5.
    EXPECT_NEAR(CameraExtensions::GetPixelSize(*camera, d->transform()).x, 0.5f, 1e-3);
}

TEST_F(SceneHelpers, SwitchesBehavioursApartFromRenderers) {
    const auto mark = c->AddComponent<Mark>();
    const auto renderer = b->AddComponent<MeshRenderer>();
    const auto particles = d->AddComponent<ParticleSystem>();
    const auto states = [&] {
        return std::vector{mark->Enabled(), renderer->Enabled(), particles->Emission().enabled};
    };

    SceneObjectExtensions::EnableAllComponents(*a, false);
    // Without further flags the components on the children are left alone.
    EXPECT_THAT(states(), ElementsAre(true, true, true));
    SceneObjectExtensions::EnableAllComponents(*a, false, true, true, false);
    // The last flag spares ordinary behaviours, so the mark stays on while the renderer and the
    // particles go off.
    EXPECT_THAT(states(), ElementsAre(true, false, false));
    // Particles are switched by their emission, not by the component, and IsEnabled has to look
    // there as well.
    EXPECT_TRUE(particles->Enabled());
    EXPECT_FALSE(ComponentExtensions::IsEnabled(particles));
    // A transform has no switch and counts as enabled.
    EXPECT_TRUE(ComponentExtensions::IsEnabled(a->transform()));
}

TEST_F(SceneHelpers, SearchesAfreshAndSkipsWhatHasGone) {
    // This holds the query, not its results: the objects get the name afterwards and are still
    // found.
    const auto named = SceneObjects::ByName("twin");
    for (const auto& object : {b, c, d}) object->SetName("twin");
    c->SetActive(false);
    EXPECT_THAT(named.ToVector(), ElementsAre(b, c, d));
    EXPECT_THAT(SceneObjects::ByName("twin", false).ToVector(), ElementsAre(b, d));

    auto walk = named.begin();
    DestroyImmediately(c);
    // C was destroyed during the walk, which steps over it and goes on to D.
    EXPECT_EQ(*++walk, d);
    b->hideFlags = HideFlags::DontUnloadUnused;
    // Objects with this hide flag are left out of searches by name.
    EXPECT_THAT(named.ToVector(), ElementsAre(d));
}

TEST_F(SceneHelpers, NeverFindsTheObjectsOfALoadedTemplate) {
    host.WriteContent("Twins.template.json", R"({"children": [{"name": "twin"}, {"name": "twin", "active": false}]})");
    const auto original = Resources::Load<SceneObject>("Twins");
    ASSERT_TRUE(original);
    // Loading creates the template's objects in memory, but they are no part of the scene until a
    // copy is made.
    EXPECT_TRUE(SceneObjects::ByName("twin").ToVector().empty());
    EXPECT_TRUE(SceneObjects::ByName("Twins").ToVector().empty());

    Instantiate(original);
    // The inactive twin is counted too.
    EXPECT_EQ(SceneObjects::ByName("twin").ToVector().size(), 2u);
}

TEST_F(SceneHelpers, AnyPrefersWhatIsActiveAndEnabled) {
    EXPECT_FALSE(SceneObjects::Any<Mark>());
    b->SetActive(false);
    const auto inactive = c->AddComponent<Mark>();
    // An inactive mark is accepted as a last resort, when there is no active one.
    EXPECT_EQ(SceneObjects::Any<Mark>(), inactive);
    EXPECT_FALSE(SceneObjects::Any<Mark>(false));

    const auto disabled = d->AddComponent<Mark>();
    disabled->SetEnabled(false);
    const auto enabled = d->AddComponent<Mark>();
    // An active object goes before an inactive one, but a disabled mark still counts by default.
    // The second flag rules it out.
    EXPECT_EQ(SceneObjects::Any<Mark>(), disabled);
    EXPECT_EQ(SceneObjects::Any<Mark>(true, false), enabled);
    EXPECT_FALSE(SceneObjects::Roots<Mark>().FirstOrDefault());
    // D carries two marks and is listed twice, as duplicates are not removed.
    EXPECT_THAT(ComponentExtensions::ToSceneObjects(SceneObjects::All<Mark>()).ToVector(), ElementsAre(c, d, d));
    // The empty reference is skipped. The other leads to its object D, whose first Mark is
    // returned, not the one passed in.
    EXPECT_THAT(ComponentExtensions::ToComponents<Mark>(std::vector{enabled, {}}, false).ToVector(),
                ElementsAre(disabled));
}

TEST_F(SceneHelpers, DisposingHandsABorrowedTextureBack) {
    const auto borrowed = RenderTexture::GetTemporary(4, 4);
    const auto own = New<RenderTexture>(4, 4);
    RenderTexture::SetActive(own);
    // The returned reference is empty, and the active render texture is cleared so that nothing
    // goes on drawing into a disposed one.
    EXPECT_FALSE(EngineExtensions::Dispose(own));
    EXPECT_FALSE(RenderTexture::Active());
    EngineExtensions::Dispose(borrowed);
    EngineExtensions::Dispose(Ref<Mesh>());
    // Destruction waits for the end of the frame, so the texture is still valid here and gone
    // after the step.
    EXPECT_TRUE(own);

    host.Step();
    EXPECT_FALSE(own);
    // The borrowed texture went back to the pool instead of being destroyed, so a request for the
    // same size gets it again.
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), borrowed);
}

}  // namespace
}  // namespace Tavo::ToolKit
