/*
 * Poses an object at one moment of a clip without leaving the clip running. The clip is read from
 * JSON and moves x from 2 to 10 over two seconds.
 */
#include "foundation/scene/animation_extensions.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "support/test_host.h"

namespace Tavo::ToolKit::AnimationExtensions {
namespace {

TEST(AnimationExtensions, HoldsThePoseOfOneMoment) {
    Testing::TestHost host({.development = true});
    const auto clip = New<AnimationClip>();
    FromJson(
        Json::Parse(R"({"tracks": [{"field": "position", "ease": "Linear", "keys": [[0, [2, 0]], [2, [10, 0]]]}]})"),
        *clip);
    ClipPlayer& player = *SceneObject::Create()->AddComponent<ClipPlayer>();
    player.AddClip(clip, "slide");

    // Halfway through, x is 2 + 8 / 2 = 6, and stepping the host afterwards must not move it on.
    SampleAnimation(player, "slide", 1);
    host.Step(5);
    EXPECT_FLOAT_EQ(player.transform().LocalPosition().x, 6);
    SetLastFrameOfAnimation(player, "slide");
    EXPECT_FLOAT_EQ(player.transform().LocalPosition().x, 10);

    // For an unknown clip the first-frame call logs an error, while the last-frame call throws.
    SetFirstFrameOfAnimation(player, "unknown");
    host.ExpectError("SampleAnimation() failed! ");
    EXPECT_THROW(SetLastFrameOfAnimation(player, "unknown"), MissingObject);
}

}  // namespace
}  // namespace Tavo::ToolKit::AnimationExtensions
