/*
 * Finds voice clips by name in one language's bundles, which come from two sources: packaged ones
 * and downloads. Both pass through two stages. Load and OnLoadComplete put bundles on a waiting
 * list, and UpdateBundle moves them to the list that GetAudioClip searches, so the caller decides
 * when new voices take effect. A download that ends after an UpdateBundle therefore needs another
 * one.
 */
#include "interaction/audio/voice_bundles.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "services/downloads/downloading_progress.h"
#include "services/logging/log.h"
#include "services/voice_bundles/audio_loader.h"

namespace Tavo::ToolKit {
namespace {

Path PackagedPath(const std::string& bundleName) { return Application::ReadOnlyFolder() / bundleName; }

/// The engine logs a missing file that is not optional.
Ref<AssetBundle> Packaged(const std::string& bundleName, bool optional) {
    if (Ref<AssetBundle> loaded = VoiceBundles::IsLoaded(bundleName)) return loaded;
    const Path path = PackagedPath(bundleName);
    return optional && !Files::Exists(path) ? nullptr : AssetBundle::LoadFromFile(path);
}

auto FindByName(auto& bundles, std::string_view name) {
    return std::ranges::find_if(bundles,
                                [&](const Ref<AssetBundle>& bundle) { return bundle && bundle->Name() == name; });
}

}  // namespace

Ref<AssetBundle> VoiceBundles::IsLoaded(std::string_view bundleName) {
    std::vector<Ref<AssetBundle>> loaded = AssetBundle::AllLoaded();
    const auto found = FindByName(loaded, bundleName);
    return found != loaded.end() ? *found : nullptr;
}

void VoiceBundles::Load(const std::string& code, const std::vector<std::string>& suffixes) {
    // This clears the lists in use as well as the waiting ones, so clips of the former language
    // stop being found at once.
    integral = external = {};
    // What is still on its way belongs to the language before.
    for (const auto& download : std::exchange(downloads, {})) download->OnComplited.Unsubscribe(this);

    GatherPackaged(code, suffixes);
    Download(code);
    for (const std::string& suffix : suffixes) Download(code + suffix);
}

void VoiceBundles::UpdateBundle() {
    integral.Swap();
    external.Swap();
}

Ref<AudioClip> VoiceBundles::GetAudioClip(std::string_view clipName) const {
    if (clipName.empty()) return nullptr;
    const Ref<AudioClip> packaged = integral.Find(clipName);
    return packaged ? packaged : external.Find(clipName);
}

bool VoiceBundles::HasPackaged(std::string_view bundleName) const {
    return FindByName(integral.current, bundleName) != integral.current.end();
}

void VoiceBundles::OnLoadComplete(const Ref<DownloadingProgress>& download) {
    // A failed download logs its response code and leaves the stages as they were.
    if (!download->result) return log.Error(download->responseCode);
    external.Add(download->result);
    const AssetBundle& bundle = *download->result;
    log.Info("Load: " + (naming == LogNaming::Name ? bundle.Name() : bundle.ToString()));
}

void VoiceBundles::GatherPackaged(const std::string& code, const std::vector<std::string>& suffixes) {
    const Ref<AssetBundle> language = Packaged(code, /*optional=*/true);
    if (!language) log.Info("AudioBundleManager: Couldn't find bundle at path = " + PackagedPath(code).string());
    integral.Add(language);
    // Suffixed bundles are taken here only if the engine already holds them; Load asks for a
    // download of each in either case.
    for (const std::string& suffix : suffixes) integral.Add(IsLoaded(code + suffix));
    integral.Add(Packaged(code + "_common", /*optional=*/false));
    integral.Add(Packaged(code + "_internal", /*optional=*/true));
}

void VoiceBundles::Download(const std::string& bundleName) {
    const auto download = AudioLoader::GetAssetBundle(bundleName, DownloadAttempts, SecondsBetweenAttempts);
    // Stored before the null test, so that LastDownload does not go on showing an earlier bundle
    // when this one has no download.
    lastDownload = download;
    if (!download) return;
    // A download that has already ended is handled directly, and is neither subscribed to nor
    // kept.
    if (download->isDone) return OnLoadComplete(download);
    download->OnComplited.Subscribe(this, &VoiceBundles::OnLoadComplete);
    downloads.push_back(download);
}

void VoiceBundles::Stages::Add(const Ref<AssetBundle>& bundle) {
    if (bundle) waiting.push_back(bundle);
}

void VoiceBundles::Stages::Swap() {
    // The exchange empties the waiting list, so a second swap without new bundles changes nothing.
    for (const Ref<AssetBundle>& bundle : std::exchange(waiting, {})) {
        if (!bundle) continue;
        // A bundle of the same name is replaced in its place and keeps its rank in the search; a
        // new name goes to the end. Of two waiting bundles with one name, the later wins.
        const auto same = FindByName(current, bundle->Name());
        (same != current.end() ? *same : current.emplace_back()) = bundle;
    }
}

Ref<AudioClip> VoiceBundles::Stages::Find(std::string_view clipName) const {
    for (const Ref<AssetBundle>& bundle : current) {
        if (!bundle || !bundle->Contains(clipName)) continue;
        // A bundle may contain the name and still yield no clip; the search then goes on with the
        // next one.
        if (Ref<AudioClip> clip = bundle->LoadAsset<AudioClip>(clipName)) return clip;
    }
    return nullptr;
}

}  // namespace Tavo::ToolKit
