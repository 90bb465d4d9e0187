/*
 * Decides which provider serves each use of object storage and hands out the client and service
 * for it. `Init` runs once: it loads the saved choices into `providers`, then lets remote
 * configuration replace them, now and whenever it reports being initialized. Accessors reach
 * `providers` through `Chosen`, which runs `Init` first. A choice changed remotely is also saved,
 * so the next run starts from it.
 */
#include "services/storage/client.h"

#include "foundation/enums/enum_extensions.h"
#include "services/config/app_config.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit::Client {

namespace Debug = FileStorage::Debug;

namespace {

constexpr int NotConfigured = -1;

/// The provider of each use.
struct Providers {
    VornAppStorageServices general = VornAppStorageServices::OVH;
    // Has no key and is not visited by `ForEachChoice`, so neither saved nor remote values change
    // it.
    VornAppStorageServices shell = VornAppStorageServices::OVH;
    VornAppStorageServices audioLoader = VornAppStorageServices::OVH;
    VornAppStorageServices crossPromo = VornAppStorageServices::OVH;
};

Providers providers;
bool isInited = false;

const Providers& Chosen() {
    Init();
    return providers;
}

// Visitors get a reference into `providers` and so change the choice in place. Reading saved
// values and applying remote ones share this list, which keeps each key tied to the same field in
// both.
void ForEachChoice(void (*visit)(const AnalyticsKey&, VornAppStorageServices&)) {
    visit(DefaultServerKey(), providers.general);
    visit(AlServerKey(), providers.audioLoader);
    visit(CpServerKey(), providers.crossPromo);
}

void ReadSavedChoice(const AnalyticsKey& key, VornAppStorageServices& provider) {
    // The current provider is passed as the default, so a key that was never saved leaves the
    // choice as it is.
    provider = VornAppStorageServices(LocalPrefs::GetInt(key.ToString(), int(provider)));
}

std::string AfterInit(const char* container) {
    Init();
    return container;
}

}  // namespace

void Init() {
    // The flag is set before the work starts, so a call that comes back here during initialization
    // returns at once instead of recursing.
    if (std::exchange(isInited, true)) return;
    // Saved choices must come before the remote ones: the remote value has to win, and it is
    // compared with the saved one to see whether anything changed.
    ForEachChoice(ReadSavedChoice);
    RemoteConfig::Initialized.Subscribe(UpdateRemoteSettingsValues);
    UpdateRemoteSettingsValues();
    Debug::Log({"Client: Init: Current storage services: Default: ", EnumName(providers.general), "; Audio Loader: ",
                EnumName(providers.audioLoader), "; Cross Promo: ", EnumName(providers.crossPromo), "."});
}

RestClient& DefaultClient() { return GetStorageClient(Chosen().general); }
RestClient& AudioLoaderClient() { return GetStorageClient(Chosen().audioLoader); }
RestClient& CrossPromotionClient() { return GetStorageClient(Chosen().crossPromo); }
// The argument has no name because the enum has a single provider. A second one would need a
// branch here and in `GetStorageService`.
RestClient& GetStorageClient(VornAppStorageServices) { return OvhClient(); }

StorageServiceBase& StorageService() { return GetStorageService(Chosen().general); }
StorageServiceBase& StorageServiceForShell() { return GetStorageService(Chosen().shell); }
StorageServiceBase& StorageServiceForAudioLoader() { return GetStorageService(Chosen().audioLoader); }
StorageServiceBase& StorageServiceForCrossPromo() { return GetStorageService(Chosen().crossPromo); }
StorageServiceBase& GetStorageService(VornAppStorageServices) { return OvhStorageService(); }

StorageServiceClient& OvhClient() {
    Init();
    // Created by the first call and kept until the program ends, so references to it may be held.
    static StorageServiceClient client = StorageServiceClient::Create();
    return client;
}

ToolKit::StorageService& OvhStorageService() {
    Init();
    static const auto service = OvhClient().GetBlobService();
    return *service;
}

std::string AppConfigContainer() { return AfterInit(AppConfig::AppConfigContainer); }
std::string AppCommunicationContainer() { return AfterInit(AppConfig::AppCommunicationContainer); }
std::string AppFilesContainer() { return AfterInit(AppConfig::AppFilesContainer); }

// The key's text is also the name under which the choice is saved, so changing the key would lose
// choices that are already stored.
AnalyticsKey DefaultServerKey() { return VrkAnalyticsKey("ss", "ssSrv").SetStore(); }
AnalyticsKey AlServerKey() { return VrkAnalyticsKey("ss", "alSrv").SetStore(); }
AnalyticsKey CpServerKey() { return VrkAnalyticsKey("ss", "cpSrv").SetStore(); }

void UpdateRemoteSettingsValues() { ForEachChoice(ProcessRemoteSettingsValue); }

void ProcessRemoteSettingsValue(const AnalyticsKey& key, VornAppStorageServices& provider) {
    // `NotConfigured` is the fallback, so -1 coming back means that there is no remote value.
    // Casting it before the check is well defined, as the enum's underlying type is `int`.
    const int value = RemoteConfig::GetInteger(key, NotConfigured);
    const auto remote = VornAppStorageServices(value);
    const std::string keyText = key.ToString();
    if (value == NotConfigured) return Debug::Log({"Client: RemoteConfig does not contain key = ", keyText, "."});
    // A number that names no provider, such as 7, is logged and dropped, so neither `provider` nor
    // the saved value takes it on.
    if (!EnumExtensions::ConvertToString(remote))
        return Debug::Log({"Client: Received new storage service value from RemoteConfig; value is unsuitable. Key = ",
                           keyText, " value = ", ToText(value), "."});
    if (remote == provider)
        return Debug::Log(
            {"Client: Received storage service value from RemoteConfig. Value is equal to the saved one; "
             "no action required. Key = ",
             keyText, " value = ", ToText(value), "."});
    // `provider` refers to the entry in `providers`, so later accessor calls already use the new
    // choice. References handed out earlier are not affected.
    provider = remote;
    LocalPrefs::SetInt(keyText, value);
    Debug::Log(
        {"Client: Updated storage service from RemoteConfig. Key = ", keyText, " value = ", EnumName(remote), "."});
}

}  // namespace Tavo::ToolKit::Client
