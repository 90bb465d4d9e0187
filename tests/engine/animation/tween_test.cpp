/*
 * Steps a test host frame by frame and reads the transforms that tweens move. Thirty frames are
 * half of a one-second tween, so a value is compared midway before later frames pass the end.
 * Completion callbacks count or fail, which tells a finished tween from one cut off.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

TEST(Ease, EveryEaseButStepRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << EnumName(ease) << " " << i;
        }
    }
}

TEST(Tween, EasesOutTurnsTheShortWayAndCompletesOnce) {
    Testing::TestHost host;
    Transform& moved = host.Spawn(R"({"rotation": 10})")->transform();
    int completions = 0;
    const Tween tween = Tweens::Move(moved, {100, 0, 0}, 1).OnComplete([&] {
        ++completions;
        Tweens::Scale(moved, Vector3(2), 0);
    });
    Tweens::Rotate(moved, {0, 0, 330}, 1).SetEase(Ease::Linear);
    host.Step(30);
    // Halfway, the default ease gives 1 - 0.5 * 0.5 = 0.75. The rotation takes the 40 degrees down
    // from 10 to 330, so halfway it stands at -10, read as 350.
    EXPECT_NEAR(moved.LocalPosition().x, 75, 0.01f);
    EXPECT_NEAR(moved.EulerAngles().z, 350, 0.01f);
    host.Step(40);
    EXPECT_EQ(moved.LocalPosition().x, 100);
    EXPECT_EQ(moved.LocalScale(), Vector3(2));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST(Tween, EndsWithoutCompletingWhenKilledOrOrphaned) {
    Testing::TestHost host;
    const auto kept = host.Spawn("{}"), lost = host.Spawn("{}");
    const Tween killed = Tweens::Move(kept->transform(), {100, 0, 0}, 1).OnComplete([] { FAIL(); });
    Tweens::Move(lost->transform(), {100, 0, 0}, 1).OnComplete([] { FAIL(); });
    host.Step(30);
    killed.Kill();
    Destroy(lost);
    host.Step(40);
    // The move stays where it was killed, at 75.
    EXPECT_NEAR(kept->transform().LocalPosition().x, 75, 0.01f);
}

}  // namespace
}  // namespace Tavo
