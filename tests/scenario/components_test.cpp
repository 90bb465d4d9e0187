/*
 * Tests single components of the scenario toolkit without a script: followers and constraints that
 * copy a target's pose, an eye that looks at an object, layout by screen shape, and the focus
 * camera. Typically a test records or sets a starting pose, changes the target or the screen,
 * steps the host and compares the result with a value worked out by hand. The recording has to
 * come before the change, because the components work with the difference between the two.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "scenario/animator_tools/follower.h"
#include "scenario/animator_tools/follower_constraint.h"
#include "scenario/animator_tools/looker.h"
#include "scenario/focus_camera/some_utils.h"
#include "scenario/focus_camera/super_cam2.h"
#include "scenario/screen_fit/screen_fit.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using AnimatorsTools::FollowerConstraint;
using AnimatorsTools::RelationType;
using Testing::TestHost;

// The tolerance of 0.05 units absorbs the rounding errors of rotations and weights.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, Vector3(expected)) < 0.05f; }

TEST(Followers, FollowTheirLeadByWeightAndSkipFramesWithoutOne) {
    const struct {
        ConnectionType connection;
        float weight;
        Vector3 position;
    } cases[] = {
        {ConnectionType::None, 1, {10, 0, 0}},
        {ConnectionType::CopyMovement, -1, {10, -5, 0}},
        {ConnectionType::ConnectAsChild, 1, {0, 25, 0}},
    };
    TestHost host;
    for (const auto& [connection, weight, position] : cases) {
        const auto lead = SceneObject::Create();
        const auto follower =
            host.Spawn(R"({"position": [10, 0], "components": {"Follower": {}}})")->GetComponent<Follower>();
        follower->leadTransform = lead->transform();
        follower->connectionType = connection;
        follower->positionFollowWeight = weight;
        // Must run while the lead is still in its first pose, as later movement is measured from
        // here.
        follower->SavePositions();
        AnimatorsTools::Pose{{0, 5, 0}, FromEuler(0, 0, 90), Vector3(2)}.ApplyTo(lead->transform());
        host.Step();
        // The steps after this have no lead, and the follower must stay where it was last put.
        Destroy(lead);
        host.Step(2);
        EXPECT_THAT(follower->transform().Position(), IsNear(position));
    }
}

// With tracking, half of 270 degrees is 135. Without it, the rotation is read the short way round
// as -90, and half of that is -45, which is 315. The position follows its weight of 2 out to x 2,
// but a scale weight of 2 does not go beyond the target's own scale.
TEST(FollowerConstraint, TakesAShareOfMoreThanHalfATurnOnlyWhenSmooth) {
    TestHost host;
    for (const bool smooth : {true, false}) {
        Transform& target = SceneObject::Create()->transform();
        const auto constraint = SceneObject::Create()->AddComponent<FollowerConstraint>();
        constraint->RelationType = RelationType::Imitator;
        constraint->SmoothRotation = smooth;
        constraint->TargetInfos = {{.Target = target, .PositionWeight = 2, .RotationWeight = 0.5f, .ScaleWeight = 2}};
        // Steps of 18 degrees stay well below half a turn, so the direction of each one is clear.
        // The extra 0.01 avoids exactly 180 degrees, where both ways round are equally short.
        for (float degrees = 0; degrees <= 270; degrees += 18) {
            AnimatorsTools::Pose{{1, 0, 0}, FromEuler(0, 0, degrees + 0.01f), Vector3(2)}.ApplyTo(target);
            host.Step();
        }
        EXPECT_NEAR(constraint->transform().EulerAngles().z, smooth ? 135 : 315, 0.1f);
        EXPECT_THAT(constraint->transform().Position(), IsNear(Vector3(2, 0, 0)));
        EXPECT_THAT(constraint->transform().LocalScale(), IsNear(Vector3(2)));
    }
}

TEST(FollowerConstraint, ACopyGoesOnFromTheAngleTrackedSoFar) {
    TestHost host;
    Transform& target = SceneObject::Create()->transform();
    const auto constraint = SceneObject::Create()->AddComponent<FollowerConstraint>();
    constraint->RelationType = RelationType::Imitator;
    constraint->TargetInfos = {{.Target = target, .RotationWeight = 0.5f}};
    for (float degrees = 0; degrees <= 270; degrees += 18) {
        target.SetLocalRotation(FromEuler(0, 0, degrees + 0.01f));
        host.Step();
    }
    // The copy sees the target only in its last pose. Had it not inherited the tracked angle, it
    // would take 270 for -90 and end at 315.
    const Ref<FollowerConstraint> copy = Instantiate(constraint);
    host.Step();
    EXPECT_NEAR(copy->transform().EulerAngles().z, 135, 0.1f);
}

TEST(FollowerConstraint, OnlyWeightedTargetsMoveItAndAWeightlessOneHoldsItsInitialPose) {
    TestHost host;
    Transform& target = SceneObject::Create()->transform();
    const auto constraint = host.Spawn(R"({"position": [3, 0]})")->AddComponent<FollowerConstraint>();
    constraint->Reset();
    // Replaces the list that Reset has set up. The second entry has no weight and must add
    // nothing, so the target's move by 1 leads from x 3 to 4 and not to 5.
    constraint->TargetInfos = {{.Target = target}, {.Target = target, .TotalWeight = 0}};
    constraint->SnapPose(0);
    EXPECT_EQ(constraint->TargetInfos[1].TotalWeight, 0) << "a constraint without relation snaps nothing";

    constraint->RelationType = RelationType::Imitator;
    target.SetLocalPosition({1, 0, 0});
    host.Step();
    EXPECT_EQ(constraint->transform().LocalPosition(), Vector3(4, 0, 0));
    // Takes the weight of the whole constraint to 0. From then on it goes back to its initial
    // place at x 3, even after being moved by hand.
    constraint->SnapPose();
    EXPECT_EQ(constraint->TotalWeight, 0);
    constraint->transform().SetLocalPosition({9, 9, 0});
    host.Step();
    EXPECT_EQ(constraint->transform().LocalPosition(), Vector3(3, 0, 0));
}

TEST(FollowerConstraint, MovesAsAChildAndKeepsItsScaleWhenThatCannotBeWorkedOut) {
    TestHost host;
    Transform& target = SceneObject::Create()->transform();
    const auto constraint = host.Spawn(R"({"position": [10, 0]})")->AddComponent<FollowerConstraint>();
    constraint->Reset();
    constraint->RelationType = RelationType::Child;
    // Relies on Reset having left one entry in the list.
    constraint->TargetInfos[0].Target = target;
    // Stores the offset of (10, 0) from the target before that turns; 90 degrees then carry it to
    // (0, 10).
    constraint->SavePose(0);
    // A scale of 0 leaves nothing to divide by, so the relative scale cannot be found and the
    // initial one is kept.
    constraint->InitialScale.z = 0;
    target.SetEulerAngles({0, 0, 90});
    host.Step();
    EXPECT_THAT(constraint->transform().Position(), IsNear(Vector3(0, 10, 0)));
    EXPECT_EQ(constraint->transform().LocalScale(), Vector3(1, 1, 0));
}

TEST(Looker, StaysInItsEllipseHoldsALostTargetAndGoesHome) {
    TestHost host;
    const auto eye = host.Spawn(R"({"children": [{"name": "Fly", "position": [0, 900]}, {"components": {"Looker":
        {"lookMode": "Object", "lookObject": "@Fly", "axisX": [8, 0], "axisY": [0, 3], "lookLag": 0, "residualTime": 1}}}]})");
    // Fetched before the fly is destroyed, so that the index cannot shift.
    const Transform& pupil = eye->transform().Child(1);
    // The fly was 900 up, far outside the ellipse, whose half axis in y is 3, so the pupil stops
    // at (0, 3). It holds that place for the residual time of 1 second: it is still there after
    // 0.9 and back home after 1.1.
    Destroy(eye->transform().Child(0).sceneObject());
    host.StepSeconds(0.9);
    EXPECT_THAT(pupil.Position(), IsNear(Vector3(0, 3, 0)));
    host.StepSeconds(0.2);
    EXPECT_THAT(pupil.Position(), IsNear(Vector3(0)));
}

TEST(ScreenFit, EachShapeOfScreenHasItsSizeAndPlace) {
    const struct {
        float aspect, size, x;
    } cases[] = {{4 / 3.0f, 1250, 0}, {1.5f, 682, 0}, {16 / 9.0f, 1150, -950}, {19.5f / 9, 1250, -1070}};
    TestHost host;
    host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    for (const auto& [aspect, size, x] : cases) {
        // Has to be set before the spawn, since the position is checked as soon as that returns.
        // The size is read a step later.
        Camera::Main()->SetAspect(aspect);
        const auto object =
            host.Spawn(R"({"components": {"WideScreenPositionControl": {}, "NonTKAdaptiveUIContainer": {}}})");
        EXPECT_EQ(object->transform().Position().x, x);
        host.Step();
        EXPECT_EQ(object->GetComponent<NonTKAdaptiveUIContainer>()->BaseUICamSize, size);
    }
}

TEST(SuperCam2, KeepsTheCameraThatWasMainWhenItStarted) {
    TestHost host;
    const auto first = host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"size": 100}}})");
    const auto focus = host.Spawn(R"({"components": {"SuperCam2": {}}})")->GetComponent<SuperCam2>();
    // Lets the component start and take its camera. The changes of tag that follow must not make
    // it switch to the new main camera of size 50.
    host.Step();
    first->SetTag("Untagged");
    host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"size": 50}}})");
    EXPECT_EQ(focus->SaveCam().size, 100);
}

TEST(SuperCam2, TakesTheMainCameraWhenAskedBeforeItsStartOrAfterItsCameraHasGone) {
    TestHost host;
    const auto first = host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"size": 100}}})");
    const auto focus = host.Spawn(R"({"components": {"SuperCam2": {}}})")->GetComponent<SuperCam2>();
    // No step has run yet, so the component has to find the main camera by itself when asked.
    EXPECT_EQ(focus->SaveCam().size, 100);
    host.Step();
    Destroy(first);
    host.Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"size": 50}}})");
    // Completes the destruction of the first camera, after which the new main one with size 50
    // takes over.
    host.Step();
    EXPECT_EQ(focus->SaveCam().size, 50);
}

TEST(SomeUtils, RecoloursOnlyPixelsNearTheSourceColour) {
    // The alpha of 7 differs from the source's 255 and yet the first pixel matches, so alpha plays
    // no part in the comparison. It is also kept when the colour is replaced.
    Color32 same{200, 0, 0, 7}, far{0, 255, 0, 7};
    for (Color32* pixel : {&same, &far}) SomeUtils::ChangeColor(*pixel, {200, 0, 0, 255}, {1, 2, 3, 255});
    EXPECT_EQ(same, (Color32{1, 2, 3, 7}));
    EXPECT_EQ(far, (Color32{0, 255, 0, 7}));
}

}  // namespace
}  // namespace Tavo::ToolKit
