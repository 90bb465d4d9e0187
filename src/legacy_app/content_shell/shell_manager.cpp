/*
 * Sorts the bundles of the current configuration into cached and missing ones, tracks the newly
 * published ones and downloads single bundles on request. Each adopted configuration arrives
 * through `ConfigManager::OnUpdated`, replaces `all`, clears outdated bundles from the cache and
 * rebuilds the other lists, after which this namespace raises its own `OnUpdated`. A finished
 * download moves its bundle between the lists without raising that event. The lists are plain
 * shared state that `Init` brings to life by subscribing.
 */
#include "legacy_app/content_shell/shell_manager.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/net/bundle_cache.h"
#include "legacy_app/content_shell/config_manager.h"
#include "legacy_app/content_shell/remote_settings_manager.h"
#include "legacy_app/debug/debug.h"
#include "services/prefs/local_prefs.h"
#include "services/storage/file_loader.h"

namespace Tavo::ToolKit::Legacy {

namespace ShellManager {
namespace {

constexpr float SecondsBetweenAttempts = 20;

bool isInited = false;
Bundles all, downloaded, notDownloaded, newBundles;

bool Contains(const Bundles& list, const BundleVersion& bundle) { return std::ranges::count(list, bundle) > 0; }

void RemoveOldBundlsFromCache(const Bundles& old) {
    // A configuration that lists no bundles must not wipe the whole cache.
    if (all.empty()) return;
    for (const BundleVersion& bundle : old) {
        // An entry that changed in any compared field counts as outdated, and clearing goes by
        // name, so it removes every cached version of that bundle.
        if (!Contains(all, bundle)) BundleCache::ClearAllCachedVersions(bundle.name);
    }
}

// The hash is part of the question, so a bundle that is cached only with another hash counts as
// not downloaded.
void SortByCache() {
    downloaded.clear();
    notDownloaded.clear();
    for (const BundleVersion& bundle : all)
        (BundleCache::IsVersionCached(bundle.name, bundle.GetHash128()) ? downloaded : notDownloaded).push_back(bundle);
}

void UpdateListOfNewBundles(const Bundles& old) {
    if (newBundles.empty()) newBundles = LoadBundleInfoList(L_NEW);
    const bool isFirstOfRun = old.empty();
    if (!isFirstOfRun)
        std::erase_if(newBundles, [](const BundleVersion& bundle) { return !Contains(notDownloaded, bundle); });
    // A bundle is added only if the previous configuration lacked it. With a and b before, b and c
    // now, and none of them cached, c is added, while b stays as new or not new as it was.
    for (const BundleVersion& bundle : notDownloaded) {
        if (!Contains(old, bundle)) newBundles.push_back(bundle);
    }
    SaveBundleInfoList(isFirstOfRun ? Bundles() : newBundles, L_NEW);
}

void UpdateBundlesLists(const BundleVersions& record) {
    // An absent list leaves everything as it is; the next line could not dereference it. A list
    // that is present but empty does go on and empties `all`.
    if (record.isEmpty()) return;
    const Bundles old = std::exchange(all, *record.VersionsInfo);
    // First, because it also clears a bundle that has only moved, which then is not downloaded any more.
    RemoveOldBundlsFromCache(old);
    SortByCache();
    UpdateListOfNewBundles(old);
}

void OnConfigUpdated(const BundleVersions& record) {
    UpdateBundlesLists(record);
    OnUpdated();
}

void OnBundleDownloaded(const Ref<DownloadingProgress>& progress) {
    // A failed download changes no list, so the bundle stays available for another attempt.
    if (progress->responseCode != HttpStatus::OK || !progress->result) return;
    // Removal compares as `BundleInfo`, while the test before adding to `downloaded` compares the
    // whole `BundleVersion`.
    const auto isThatBundle = [info = progress->GetBundleInfo()](const BundleInfo& bundle) { return bundle == info; };
    if (!Contains(downloaded, progress->bundleVersion)) downloaded.push_back(progress->bundleVersion);
    std::erase_if(notDownloaded, isThatBundle);
    std::erase_if(newBundles, isThatBundle);
    SaveBundleInfoList(newBundles, L_NEW);
}

}  // namespace

void Init() {
    if (std::exchange(isInited, true)) return;
    // The order matters. Both calls below can adopt the saved configuration at once, which would
    // go unnoticed without the subscription, and `ConfigManager::Init` does nothing until a
    // version has been chosen.
    ConfigManager::OnUpdated.Subscribe(OnConfigUpdated);
    RemoteSettingsManager::Init();
    ConfigManager::Init();
}

const Bundles& All() { return all; }
const Bundles& Downloaded() { return downloaded; }
const Bundles& NotDownloaded() { return notDownloaded; }
const Bundles& New() { return newBundles; }

Ref<DownloadingProgress> DownloadBundle(const BundleVersion& bundle, int attempts) {
    // `all` is filled only from an adopted record, so once the first test passes there is a record
    // to dereference. The second test covers the moment when a new record is set but the lists are
    // not rebuilt yet.
    if (!Contains(all, bundle) || !ConfigManager::bundleVersions()->Contain(bundle)) return nullptr;
    // `value()` holds because `Contain` has refused bundles without a name. The path is worked out
    // once and captured by copy, so later attempts ask for the same file even if the compatible
    // version changes in between.
    const auto makeRequest = [path = PathUtil::GetBundlePath(bundle).value(), bundle] {
        return FileLoader::GetAssetBundleRequest(FileLoader::LoadSet::SHELL, path, bundle.GetHash128(), bundle.crc);
    };
    const auto request = makeRequest();
    if (!request) return nullptr;
    const auto progress =
        Tavo::New<DownloadingProgress>(request, bundle, makeRequest, attempts, SecondsBetweenAttempts);
    progress->OnComplited.Subscribe(OnBundleDownloaded);
    return progress;
}

void SaveBundleInfoList(const Bundles& list, const std::string& key) {
    if (key.empty()) return;
    LocalPrefs::SetBy(key, list.empty() ? "" : ToJson(list).Print());
    LocalPrefs::Save();
}

Bundles LoadBundleInfoList(const std::string& key) {
    if (key.empty()) return {};
    try {
        return FromJson<Bundles>(Json::Parse(LocalPrefs::GetBy(key).value_or("")));
    } catch (const FormatError&) {
        return {};
    }
}

}  // namespace ShellManager

void Tester::WhenStarted() {
    if (!ShellManager::All().empty()) return ListAllBundles();
    // The subscription stays, so each later rebuild of the lists starts another round of
    // downloads.
    ShellManager::OnUpdated.Subscribe(this, &Tester::ListAllBundles);
}

void Tester::ListAllBundles() {
    constexpr int Attempts = 3;
    Debug::Log("All: ", ShellManager::All(), "Downloaded: ", ShellManager::Downloaded(),
               "NotDownloaded: ", ShellManager::NotDownloaded());
    for (const BundleVersion& bundle : ShellManager::All()) {
        const auto download = ShellManager::DownloadBundle(bundle, Attempts);
        if (!download) continue;
        download->OnComplited.Subscribe(this, [](const Ref<DownloadingProgress>& done) {
            if (done->result) return Debug::Log(done->Name(), done->result->AssetPaths());
            Debug::Log(done->Name(), " was not loaded ", done->responseCode);
        });
    }
}

}  // namespace Tavo::ToolKit::Legacy
