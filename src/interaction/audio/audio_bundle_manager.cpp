#include "interaction/audio/audio_bundle_manager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "services/app_state/app_state.h"
#include "services/downloads/downloading_progress.h"
#include "services/logging/log.h"
#include "services/voice_bundles/audio_loader.h"

namespace Tavo::ToolKit {
namespace {

AudioBundleManager* instance = nullptr;

const ILog& Logger() { return LogFactory::CreateFor<AudioBundleManager>(); }

Path PackagedPath(const std::string& bundleName) { return Application::ReadOnlyFolder() / bundleName; }

/// The engine logs a missing file that is not optional.
Ref<AssetBundle> Packaged(const std::string& bundleName, bool optional) {
    if (Ref<AssetBundle> loaded = AudioBundleManager::IsLoaded(bundleName)) return loaded;
    const Path path = PackagedPath(bundleName);
    return optional && !Files::Exists(path) ? nullptr : AssetBundle::LoadFromFile(path);
}

auto FindByName(std::vector<Ref<AssetBundle>>& bundles, std::string_view name) {
    return std::ranges::find_if(bundles,
                                [&](const Ref<AssetBundle>& bundle) { return bundle && bundle->Name() == name; });
}

}  // namespace

AudioBundleManager* AudioBundleManager::Instance() { return instance; }

Ref<AssetBundle> AudioBundleManager::IsLoaded(std::string_view bundleName) {
    std::vector<Ref<AssetBundle>> loaded = AssetBundle::AllLoaded();
    const auto found = FindByName(loaded, bundleName);
    return found != loaded.end() ? *found : nullptr;
}

AudioBundleManager::AudioBundleManager(Ref<AppState> appState, Ref<AdditionalAudioBundleLoadSettings> settings)
    : appState(std::move(appState)), audioLoadSettings(std::move(settings)) {
    instance = this;
}

AudioBundleManager::~AudioBundleManager() {
    if (instance == this) instance = nullptr;
}

void AudioBundleManager::LoadAssetBundle() {
    integral = external = {};
    // What is still on its way belongs to the language before.
    for (const auto& download : std::exchange(downloads, {})) download->OnComplited.Unsubscribe(this);

    const std::string code = appState->CurrentLangStr();
    const auto suffixes = audioLoadSettings ? audioLoadSettings->GetBundlesSuffixes(code) : std::vector<std::string>();
    GatherPackaged(code, suffixes);
    Download(code);
    for (const std::string& suffix : suffixes) Download(code + suffix);
}

void AudioBundleManager::UpdateBundle() {
    integral.Swap();
    external.Swap();
}

Ref<AudioClip> AudioBundleManager::GetAudioClip(std::string_view clipName) const {
    if (clipName.empty()) return nullptr;
    const Ref<AudioClip> packaged = integral.Find(clipName);
    return packaged ? packaged : external.Find(clipName);
}

void AudioBundleManager::OnLoadComplete(const Ref<DownloadingProgress>& download) {
    if (!download->result) return Logger().Error(download->responseCode);
    external.Add(download->result);
    Logger().Info("Load: " + download->result->ToString());
}

void AudioBundleManager::GatherPackaged(const std::string& code, const std::vector<std::string>& suffixes) {
    const Ref<AssetBundle> language = Packaged(code, /*optional=*/true);
    if (!language) Logger().Info("AudioBundleManager: Couldn't find bundle at path = " + PackagedPath(code).string());
    integral.Add(language);
    for (const std::string& suffix : suffixes) integral.Add(IsLoaded(code + suffix));
    integral.Add(Packaged(code + "_common", /*optional=*/false));
    integral.Add(Packaged(code + "_internal", /*optional=*/true));
}

void AudioBundleManager::Download(const std::string& bundleName) {
    const auto download = AudioLoader::GetAssetBundle(bundleName, DownloadAttempts, SecondsBetweenAttempts);
    if (!download) return;
    if (download->isDone) return OnLoadComplete(download);
    download->OnComplited.Subscribe(this, &AudioBundleManager::OnLoadComplete);
    downloads.push_back(download);
}

void AudioBundleManager::Stages::Add(const Ref<AssetBundle>& bundle) {
    if (bundle) waiting.push_back(bundle);
}

void AudioBundleManager::Stages::Swap() {
    for (const Ref<AssetBundle>& bundle : std::exchange(waiting, {})) {
        if (!bundle) continue;
        const auto same = FindByName(current, bundle->Name());
        (same != current.end() ? *same : current.emplace_back()) = bundle;
    }
}

Ref<AudioClip> AudioBundleManager::Stages::Find(std::string_view clipName) const {
    for (const Ref<AssetBundle>& bundle : current) {
        if (!bundle || !bundle->Contains(clipName)) continue;
        if (Ref<AudioClip> clip = bundle->LoadAsset<AudioClip>(clipName)) return clip;
    }
    return nullptr;
}

}  // namespace Tavo::ToolKit
