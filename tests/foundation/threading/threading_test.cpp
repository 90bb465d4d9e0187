/*
 * Drives routines and dispatched actions by stepping a test host by hand, so that the frame in
 * which a callback runs can be asserted. The callbacks write to a string, a counter or a vector,
 * which the tests compare between steps.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "engine/inject/container.h"
#include "foundation/scene/scene_objects.h"
#include "foundation/threading/engine_dispatcher.h"
#include "foundation/threading/inject_extensions.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

TEST(RoutineHelper, TellsFramesFromSeconds) {
    Testing::TestHost host;
    std::string calls;
    const auto noting = [&](char letter) { return [&calls, letter] { calls += letter; }; };
    // The argument's type picks the unit: 3.0f waits seconds, 3 waits frames.
    RoutineHelper::StartRoutine(RoutineHelper::WaitThenCallback(3.0f, noting('s')));
    RoutineHelper::StartRoutine(RoutineHelper::WaitThenCallback(3, noting('f')));
    RoutineHelper::StartRoutine(RoutineHelper::WaitEndOfFrameThenCallback(noting('e')));
    RoutineHelper::StartRoutine(RoutineHelper::WaitThenCallback(0, noting('0')));
    RoutineHelper::StartRoutine(RoutineHelper::WaitThenCallback(1, nullptr));
    RoutineHelper::StopRoutine(RoutineHelper::StartRoutine(RoutineHelper::WaitThenCallback(1, noting('x'))));

    EXPECT_EQ(calls, "0");
    // Two steps are enough for the end-of-frame callback but not for the three-frame wait, which
    // needs the next one. The stopped routine's x must not turn up at all.
    host.Step(2);
    EXPECT_EQ(calls, "0e");
    host.Step();
    EXPECT_EQ(calls, "0ef");
    host.StepSeconds(3);
    EXPECT_EQ(calls, "0efs");
    EXPECT_EQ(SceneObjects::ByName("__routineHandler").ToVector().size(), 1u);
}

TEST(EngineDispatcher, RunsEachActionOnceWhateverTheOthersDo) {
    std::string calls;
    // Neither the empty action nor the throwing one may keep b from running. The nested dispatch
    // lands in a later step, which gives ab first and abc afterwards.
    EngineDispatcher::Dispatch({[&] { calls += 'a'; }, nullptr, [] { throw std::runtime_error("broken action"); },
                                [&] { EngineDispatcher::Dispatch([&] { calls += 'c'; }); }, [&] { calls += 'b'; }});
    Testing::TestHost host;
    host.ExpectError("broken action");
    host.Step();
    EXPECT_EQ(calls, "ab");
    host.Step(2);
    EXPECT_EQ(calls, "abc");
}

TEST(EngineDispatcher, TheContainersOneHasItsOwnQueueAndRunsRoutines) {
    Testing::TestHost host;
    int calls = 0;
    // This action stays queued until the container's dispatcher is resolved; then one step runs
    // both it and the one-frame routine, making 2.
    Core::EngineDispatcher::Dispatch([&] { ++calls; });
    host.Step();
    EXPECT_EQ(calls, 0);

    const auto container = New<Container>();
    InjectExtensions::BindEngineDispatcher(*container);
    container->Resolve<IRoutineRunner>()->StartRoutine(RoutineHelper::WaitThenCallback(1, [&] { ++calls; }));
    host.Step();
    EXPECT_EQ(calls, 2);
}

TEST(ThreadedEngineDispatcher, KeepsEachThreadsOrder) {
    constexpr int ActionsEach = 500;
    Testing::TestHost host;
    std::vector<int> received[3];
    std::vector<std::jthread> senders;
    for (std::vector<int>& numbers : received) {
        senders.emplace_back([&numbers] {
            for (int i = 0; i < ActionsEach; ++i) EngineDispatcher::Dispatch([&numbers, i] { numbers.push_back(i); });
        });
    }
    host.Step(20);
    // Clearing joins the threads, so the last step sees whatever they queued after the twenty
    // steps ended.
    senders.clear();
    host.Step();
    for (const std::vector<int>& numbers : received)
        EXPECT_TRUE(std::ranges::equal(numbers, std::views::iota(0, ActionsEach)));
}

}  // namespace
}  // namespace Tavo::ToolKit
