/*
 * Checks how a pool lends, takes back, refits and discards objects, and how text hints configure
 * pools. The pools hold bare Sheet assets, told apart by a size that serves as the argument of
 * Take. Most tests fill a pool through UseOnce and then look at which of the returned references
 * have turned false, since a reference to a destroyed sheet does. Time-dependent trimming is
 * driven by stepping the host.
 */
#include "drawing/runtime/pool.h"

#include <gtest/gtest.h>

#include "drawing/runtime/pool_manager.h"
#include "engine/assets/asset.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

struct Sheet : Asset {
    explicit Sheet(int size) : size(size) {}
    int size;
};

// Says how the pool makes, reuses and discards sheets. Without arguments a sheet of any size will
// do.
struct SheetGate : Pool<Sheet>::Gate {
    Ref<Sheet> Create(const std::any& args) override {
        return New<Sheet>(args.has_value() ? std::any_cast<int>(args) : 0);
    }
    Ref<Sheet> Show(const Ref<Sheet>& sheet, const std::any& args, bool force) override {
        if (!args.has_value() || sheet->size == std::any_cast<int>(args)) return sheet;
        // Null tells the pool that this sheet does not fit, so it can try others; when forced, the
        // gate answers with a new sheet of the wanted size instead.
        return force ? Create(args) : nullptr;
    }
    void Destroy(const Ref<Sheet>& sheet) override { DestroyImmediately(sheet); }
};

class Pools : public testing::Test {
protected:
    static Pool<Sheet> MakePool(const PoolOptions& options) { return {std::make_unique<SheetGate>(), options}; }

    /// Takes a sheet of each size, then releases them in that order.
    static std::vector<Ref<Sheet>> UseOnce(Pool<Sheet>& pool, std::initializer_list<int> sizes) {
        std::vector<Ref<Sheet>> sheets;
        for (const int size : sizes) sheets.push_back(pool.Take(size));
        // The sheets are released after the last one is taken, otherwise the pool could lend the
        // same sheet again. Release answers null when it accepts a sheet and hands back one that
        // was not in use.
        for (const Ref<Sheet>& sheet : sheets) EXPECT_FALSE(pool.Release(sheet));
        return sheets;
    }

    Testing::TestHost host;
};

TEST_F(Pools, WithoutDecayKeepOnlyTheirCapacity) {
    for (const bool fast : {false, true}) {
        // The sign decides about filling in advance: -2 keeps up to two sheets but starts with
        // none, while the capacity of 5 below creates sheets until there are five. Count covers
        // idle and taken ones together.
        auto pool = MakePool({.capacity = -2, .fast = fast});
        EXPECT_EQ(pool.Count(), 0);
        const auto sheets = UseOnce(pool, {1, 2, 3});
        // The third release exceeds the capacity of two, and the sheet that was idle longest goes.
        EXPECT_FALSE(sheets[0]);
        EXPECT_EQ(pool.Release(sheets[1]), sheets[1]) << "it is not in use";
        EXPECT_EQ(pool.Take(), sheets[1]);
        pool.SetCapacity(1);
        EXPECT_FALSE(sheets[2]);
        pool.SetCapacity(5);
        EXPECT_EQ(pool.Count(), 5);
        EXPECT_EQ(pool.Taken(), std::vector{sheets[1]});
    }
}

TEST_F(Pools, PreferWhatFitsAndOtherwiseRefitTheLongestIdle) {
    auto pool = MakePool({.decay = Infinity});
    const auto sheets = UseOnce(pool, {1, 2, 3});
    EXPECT_EQ(pool.Take(2), sheets[1]);
    // No idle sheet has size 9, so the longest idle one, of size 1, gives up its place; that is
    // why the count stays at 3.
    EXPECT_EQ(pool.Take(9)->size, 9);
    EXPECT_EQ(pool.Take(), sheets[2]);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(Pools, NeverHandOutWhatWasDestroyed) {
    auto pool = MakePool({.decay = Infinity});
    const auto idle = UseOnce(pool, {1, 1});
    DestroyImmediately(idle[0]);
    // Destroy takes effect when the frame ends, so this sheet still looks alive when Take runs.
    // Were it handed out, fresh would be dead after the step.
    Destroy(idle[1]);
    const Ref<Sheet> fresh = pool.Take(1);
    host.Step();
    ASSERT_TRUE(fresh);

    DestroyImmediately(fresh);
    pool.Release(fresh);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(Pools, TrimTheirSurplusOnceItsUseHasDecayed) {
    auto pool = MakePool({.capacity = -2, .decay = 1, .decayThreshold = 0.5f});
    const auto sheets = UseOnce(pool, {1, 2, 3, 4, 5, 6});
    host.StepSeconds(0.9);
    EXPECT_EQ(pool.Count(), 6);
    host.StepSeconds(0.2);
    EXPECT_LE(pool.Count(), 4);
    host.StepSeconds(5);
    EXPECT_EQ(pool.Count(), 2);
    // Trimming spares the sheets released first, whereas a pool without decay drops those first.
    EXPECT_TRUE(sheets[0] && sheets[1]);
}

TEST_F(Pools, FollowTheHintsOfEachNewManager) {
    auto cleared = MakePool({.name = "A", .decay = Infinity, .clear = true});
    auto kept = MakePool({.name = "B", .decay = Infinity});
    const Ref<Sheet> first = cleared.Take();
    const Ref<Sheet> second = kept.Take();
    DestroyImmediately(PoolManager::Instance()->sceneObject());
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    // Pools that already exist take up the hints of a manager created later: capacity 3 fills the
    // pool at once.
    host.Spawn(R"({"name": "Pools", "components": {"PoolManager": {"Hints": ["A: capacity=3, clear=false"]}}})");
    EXPECT_EQ(cleared.Count(), 3);
    EXPECT_FALSE(cleared.autoClear);
    PoolManager::Instance()->AddHint("B: decay=2");
    EXPECT_EQ(kept.Decay(), 2);
}

TEST(PoolHints, BuildOnTheUnnamedLinesBeforeThem) {
    const struct {
        std::vector<const char*> lines;
        const char* hint;
    } cases[] = {
        {{"capacity=4", "A: decay=2"}, "Hints{Capacity=4, Decay=2}"},
        {{"A: decay=2", ": capacity=4"}, "Hints{Decay=2}"},
        {{"capacity=4", "A: capacity=many, colour=red, decay"}, "Hints{}"},
        {{"A: decay=2", " A : CLEAR = true : capacity=1"}, "Hints{Clear=True}"},
        {{"capacity=4", ""}, "Hints{}"},
    };
    // An unnamed line passes its values to named lines after it, not before it. A later line for
    // the same name replaces the earlier one, a value that cannot be read also cancels the
    // inherited one, and what follows a second colon is ignored.
    for (const auto& [lines, hint] : cases) {
        PoolHints hints;
        for (const char* line : lines) hints.ParseHint(line);
        EXPECT_EQ(hints.GetHint("A").ToString(), hint);
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
