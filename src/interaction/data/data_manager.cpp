/*
 * Builds the entities from the table's rows and looks them up by type. Their static values serve
 * until the remote configuration is ready, which may be at construction or later through an event;
 * either way UpdateEntities runs over them in table order.
 */
#include "interaction/data/data_manager.h"

#include "engine/core/type_name.h"
#include "foundation/enums/enum_extensions.h"
#include "services/logging/log.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit {

DataManager::DataManager(Ref<IStaticDataManager> staticData, Ref<ILogFactory> logFactory, Ref<EntityTable> entityTable)
    : staticDataManager(std::move(staticData)),
      table(std::move(entityTable)),
      logger(logFactory->CreateFor<DataManager>()) {
    for (const EntityTable::Row& row : table->rows) entities.push_back({row.type, row.build(*staticDataManager)});
    if (RemoteConfig::IsInitialized()) {
        UpdateEntities();
    } else {
        RemoteConfig::Initialized.Subscribe(this, &DataManager::OnRemoteSettingsLoaded);
    }
}

Ref<IEntity> DataManager::Find(const std::type_info& type) {
    for (const Entry& entry : entities) {
        // The types must match exactly, so a base class finds nothing. An entry whose build gave
        // nothing is passed over and ends in the error below.
        if (*entry.type == type && entry.entity) return entry.entity;
    }
    logger.Error("Error when try get data for: {0}. Message: {1}", FullTypeName(type), FullTypeName(type));
    return nullptr;
}

bool DataManager::ShouldUseDefaultData() const {
    const bool inEditor = EnumExtensions::Platform() == VornAppPlatform::engineeditor;
    // The function is optional, and calling an empty one would throw.
    return inEditor && table->useDefaultData && table->useDefaultData(*staticDataManager);
}

void DataManager::OnRemoteSettingsLoaded() {
    RemoteConfig::Initialized.Unsubscribe(this);
    UpdateEntities();
}

void DataManager::UpdateEntities() {
    if (ShouldUseDefaultData()) return logger.Warning("ATTENTION!!! Using default configuration, without remotes!!!");
    for (const Entry& entry : entities) {
        // Caught for each entity, so that one failure does not keep the later ones from their
        // remote values.
        try {
            entry.entity->UpdateRemote();
        } catch (const std::exception& failure) {
            logger.Error("Error when try update remotes data for: " + ShortTypeName(*entry.type) +
                         ". Message: " + failure.what());
        }
    }
}

}  // namespace Tavo::ToolKit
