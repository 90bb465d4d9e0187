#pragma once

#include <functional>
#include <vector>

#include "interaction/data/data_contracts.h"
#include "interaction/data/log_factory_contract.h"

namespace Tavo::ToolKit {

/// The app's entities, in the order in which they are built and refreshed.
struct EntityTable {
    /// One entity's type, and how it is built; it builds nothing when its static data is missing.
    struct Row {
        const std::type_info* type;
        Ref<IEntity> (*build)(IStaticDataManager& staticData);
    };

    /// `TEntity` is constructed from a `Ref<TStaticData>`.
    template <std::derived_from<IEntity> TEntity, std::derived_from<IStaticData> TStaticData>
    EntityTable& Register() {
        rows.push_back({&typeid(TEntity), [](IStaticDataManager& staticData) -> Ref<IEntity> {
                            const Ref<TStaticData> data = staticData.Get<TStaticData>();
                            return data ? New<TEntity>(data) : nullptr;
                        }});
        return *this;
    }

    std::vector<Row> rows;
    /// Asked only in an editor run: whether to keep the static values.
    std::function<bool(IStaticDataManager& staticData)> useDefaultData;
};

/// Builds every entity from its static data, and refreshes them all once, as soon as the remote configuration is ready.
class DataManager : public Tracked, public IDataManager {
public:
    DataManager(Ref<IStaticDataManager> staticData, Ref<ILogFactory> logFactory, Ref<EntityTable> entityTable);

    Ref<IEntity> Find(const std::type_info& type) override;

private:
    struct Entry {
        const std::type_info* type;
        Ref<IEntity> entity;
    };

    bool ShouldUseDefaultData() const;
    void OnRemoteSettingsLoaded();
    void UpdateEntities();

    Ref<IStaticDataManager> staticDataManager;
    Ref<EntityTable> table;
    std::vector<Entry> entities;
    ILog& logger;
};

}  // namespace Tavo::ToolKit
