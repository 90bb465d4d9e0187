#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "interaction/audio/audio_bundle_settings.h"

namespace Tavo {
class AssetBundle;
}

namespace Tavo::ToolKit {

class AppState;
class DownloadingProgress;

/// Gathers the current language's voice bundles, packaged and downloaded, and finds clips in them by name.
class AudioBundleManager : public Tracked {
public:
    static constexpr int DownloadAttempts = 120;
    static constexpr float SecondsBetweenAttempts = 5;

    /// The manager made last, while it lives.
    static AudioBundleManager* Instance();
    /// The first bundle of that name among all that the engine has loaded.
    static Ref<AssetBundle> IsLoaded(std::string_view bundleName);

    /// Without settings, no language has further bundles.
    AudioBundleManager(Ref<AppState> appState, Ref<AdditionalAudioBundleLoadSettings> settings);
    ~AudioBundleManager() override;

    /// Forgets all bundles, gathers the packaged ones and starts the downloads. No clip is found until `UpdateBundle`.
    void LoadAssetBundle();
    /// Puts what has been gathered so far to use.
    void UpdateBundle();

    /// Packaged bundles come before downloaded ones.
    Ref<AudioClip> GetAudioClip(std::string_view clipName) const;

    void OnLoadComplete(const Ref<DownloadingProgress>& download);

private:
    /// The bundles from one source: those in use, and those that wait for the next swap.
    struct Stages {
        void Add(const Ref<AssetBundle>& bundle);
        void Swap();
        Ref<AudioClip> Find(std::string_view clipName) const;

        std::vector<Ref<AssetBundle>> current;
        std::vector<Ref<AssetBundle>> waiting;
    };

    void GatherPackaged(const std::string& code, const std::vector<std::string>& suffixes);
    void Download(const std::string& bundleName);

    Ref<AppState> appState;
    Ref<AdditionalAudioBundleLoadSettings> audioLoadSettings;
    Stages integral, external;
    /// Those of the last load that had not ended at once.
    std::vector<Ref<DownloadingProgress>> downloads;
};

}  // namespace Tavo::ToolKit
