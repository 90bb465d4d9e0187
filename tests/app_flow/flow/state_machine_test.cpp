/*
 * Checks two rules of moving through the app: how the state machine orders entries and exits, and
 * which character follows the current one. Slow states write their steps to a shared list, so the
 * order can be compared as a whole; the second test calls a free function on small tile maps.
 */
#include <gmock/gmock.h>

#include "app_flow/states/game_state_machine.h"
#include "app_flow/states/next_character.h"
#include "support/test_host.h"

namespace Tavo::Plimsy {
namespace {

using testing::ElementsAre;

// Shared by all the slow states and not emptied here; a further test that reads it has to clear it
// first.
std::vector<std::string> steps;

/// Takes three frames to enter and three to leave, and notes each step.
template <char Name>
struct SlowState : IState {
    static void Note(std::string_view step) { steps.push_back(Name + std::string(step)); }

    Routine Enter() override {
        Note(" enters");
        co_await Frames(3);
        Note(" entered");
    }
    void BeforeExit() override { Note(" told"); }
    Routine Exit() override {
        co_await Frames(3);
        Note(" left");
    }
};

struct SlowStates : StateFactory {
    SlowStates() {
        Add<NullState>();
        Add<SlowState<'A'>>();
        Add<SlowState<'B'>>();
        Add<SlowState<'C'>>();
    }
    template <class T>
    void Add() {
        // The state is made once, when it is added, and the stored function hands out that same
        // object on each request.
        States[typeid(T)] = [state = New<T>()]() -> Ref<IExitState> { return state; };
    }
};

TEST(GameStateMachine, LetsAnEntryRunOutAndRefusesRequestsDuringAnExit) {
    Testing::TestHost host;
    GameStateMachine machine;
    machine.Construct(New<SlowStates>());

    machine.Enter<SlowState<'A'>>();
    EXPECT_TRUE(machine.ActiveState().As<SlowState<'A'>>());
    host.Step();
    machine.Enter<SlowState<'B'>>();
    machine.Enter<SlowState<'C'>>();
    host.Step(10);

    // B's request tells A at once, but A still finishes its entry before leaving. C's request
    // comes during that changeover and is dropped. Two frames of entry, three of exit and three
    // for B fit into the ten.
    EXPECT_THAT(steps, ElementsAre("A enters", "A told", "A entered", "A left", "B enters", "B entered"));
}

TEST(NextCharacter, StepsByPositionOnceRoundTheGallery) {
    using enum CategoryType;
    const std::vector<CharacterScrollObjectDto> gallery = {
        {.Id = "soon", .Index = 0, .CategoryType = Pets, .IsComingSoon = true},
        {.Id = "cat", .Index = 1, .CategoryType = Pets},
        {.Id = "fish", .Index = 2, .CategoryType = Pets},
        {.Id = "cat", .Index = 3, .CategoryType = Toys},
        {.Id = "soon", .Index = 4, .CategoryType = Toys, .IsComingSoon = true},
        {.Id = "car", .Index = 5, .CategoryType = Toys},
    };
    const auto nextIndex = [&](size_t tileCount, std::string_view id, CategoryType category) {
        OrderedMap<int, Ref<CharacterScrollObjectDto>> tiles;
        for (size_t i = 0; i < tileCount; ++i) tiles[gallery[i].Index] = New<CharacterScrollObjectDto>(gallery[i]);
        const auto next = NextCharacter(tiles, id, category);
        return next ? next->Index : -1;
    };

    EXPECT_EQ(nextIndex(6, "cat", Pets), 2);
    // The category picks the cat at 3; 4 is coming soon and is passed over, which gives 5.
    EXPECT_EQ(nextIndex(6, "cat", Toys), 5) << "an id that is listed twice";
    EXPECT_EQ(nextIndex(6, "car", Toys), 1) << "round the end";
    EXPECT_EQ(nextIndex(6, "owl", Toys), 1) << "not listed";
    EXPECT_EQ(nextIndex(2, "cat", Pets), 1) << "the only one";
    EXPECT_EQ(nextIndex(1, "owl", Pets), -1) << "all coming soon";
}

}  // namespace
}  // namespace Tavo::Plimsy
