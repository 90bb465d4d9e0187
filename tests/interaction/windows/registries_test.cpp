/*
 * Tests two registries that are keyed by type: the factory that makes states, and the data manager
 * that builds entities on static data and refreshes them when the remote config arrives. Small
 * stand-alone types play the states, records and entities, and the entities leave their letters in
 * one shared record.
 */
#include <gtest/gtest.h>

#include "interaction/data/data_manager.h"
#include "interaction/windows/state_machine.h"
#include "plain_log_factory.h"
#include "services/remote_config/remote_config.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

struct Resting : IState {
    void BeforeExit() override {}
    Routine Exit() override { return {}; }
    Routine Enter() override { return {}; }
};
struct Sleeping : Resting {};
struct Dreaming : Resting {};

TEST(StateFactory, AnswersOnlyWithTheTypeAskedFor) {
    struct Factory : StateFactory {
        Factory() {
            // Sleeping is registered with a maker that returns a Resting. Asking for it therefore
            // gives null, while Dreaming, which has no entry, throws.
            States[typeid(Resting)] = States[typeid(Sleeping)] = [] { return New<Resting>(); };
        }
    } factory;
    EXPECT_TRUE(factory.GetState<Resting>());
    EXPECT_FALSE(factory.GetState<Sleeping>());
    EXPECT_THROW(factory.GetState<Dreaming>(), std::runtime_error);
}

struct Shipped : IStaticData {
    std::string refreshed;
};
struct NeverShipped : Shipped {};

struct StaticData : IStaticDataManager {
    Ref<IStaticData> Find(const std::type_info& type, std::string_view) override {
        // Compares the exact type, so NeverShipped finds nothing although it derives from Shipped.
        return type == typeid(Shipped) ? shipped : nullptr;
    }
    Ref<Shipped> shipped = New<Shipped>();
};

template <char Letter>
struct Entity : IEntity {
    explicit Entity(Ref<Shipped> source) : data(std::move(source)) {}
    void UpdateRemote() override {
        // Throws before the letter is added, so this entity leaves no trace in the record.
        if (Letter == '!') throw std::runtime_error("bad value");
        data->refreshed += Letter;
    }
    Ref<Shipped> data;
};

TEST(DataManager, RefreshesEveryEntityOnceWhateverFails) {
    Testing::TestHost host;
    const auto table = New<EntityTable>();
    table->Register<Entity<'b'>, Shipped>().Register<Entity<'!'>, Shipped>();
    table->Register<Entity<'?'>, NeverShipped>().Register<Entity<'a'>, Shipped>();
    table->useDefaultData = [](IStaticDataManager&) { return true; };
    const auto staticData = New<StaticData>();
    const auto data = New<DataManager>(staticData, New<PlainLogFactory>(), table);
    // Getting an entity builds it but does not refresh it.
    EXPECT_EQ(data->Get<Entity<'a'>>()->data->refreshed, "");

    host.ExpectError("Message: bad value");
    host.ExpectError("Error when try update remotes data for: ");
    RemoteConfig::Initialized();
    RemoteConfig::Initialized();
    // Registered as b, !, ?, a: the second throws and the third has no data, yet the last still
    // gets its turn. The second signal adds nothing, or the record would read "baba".
    EXPECT_EQ(staticData->shipped->refreshed, "ba");

    host.ExpectError("Error when try get data for: ");
    EXPECT_FALSE(data->Get<Entity<'?'>>());
    // This one was never registered, while the one before was registered but lacks its data; both
    // answer null.
    EXPECT_FALSE(data->Get<Entity<'z'>>());
}

}  // namespace
}  // namespace Tavo::ToolKit
