#pragma once

#include "engine/core/enum_info.h"
#include "services/keys/analytics_key.h"
#include "services/storage/storage_service.h"

namespace Tavo::ToolKit {

/// The providers of object storage.
enum class VornAppStorageServices { OVH = 1 };
TAVO_ENUM(VornAppStorageServices, OVH)

/// Knows which provider serves each use of object storage, and holds the one client and service, made on first use.
/// Every function runs `Init` first.
namespace Client {

/// Reads the saved choices of provider, and follows remote configuration from then on.
void Init();

RestClient& DefaultClient();
RestClient& AudioLoaderClient();
RestClient& CrossPromotionClient();
RestClient& GetStorageClient(VornAppStorageServices provider);

StorageServiceBase& StorageService();
StorageServiceBase& StorageServiceForShell();
StorageServiceBase& StorageServiceForAudioLoader();
StorageServiceBase& StorageServiceForCrossPromo();
StorageServiceBase& GetStorageService(VornAppStorageServices provider);

StorageServiceClient& OvhClient();
ToolKit::StorageService& OvhStorageService();

std::string AppConfigContainer();
std::string AppCommunicationContainer();
std::string AppFilesContainer();

/// The keys of the choices, both in remote configuration and in `LocalPrefs`.
AnalyticsKey DefaultServerKey();
AnalyticsKey AlServerKey();
AnalyticsKey CpServerKey();

void UpdateRemoteSettingsValues();
/// Takes the key's remote value as the use's provider, if it names another one that exists.
void ProcessRemoteSettingsValue(const AnalyticsKey& key, VornAppStorageServices& provider);

}  // namespace Client
}  // namespace Tavo::ToolKit
