#pragma once

#include <string>

#include "foundation/singletons/scene_singleton.h"
#include "interaction/audio/audio_bundle_settings.h"
#include "interaction/audio/voice_bundles.h"
#include "legacy_app/common/legacy_app.h"

namespace Tavo::Plimsy {

/// The older front end's list of the voice bundles that each language has besides its main one.
class AdditionalAudioLoadSettings : public AdditionalAudioBundleLoadSettings {
public:
    static constexpr const char* AssetName = "AdditionalAudioLoadSettings";
    static constexpr const char* AssetRelativePath = "Settings/";

    /// The packaged settings, or empty ones when there are none.
    static Ref<AdditionalAudioLoadSettings> Instance();
};

/// Keeps the voices of the current language for the whole run, and follows a change made in the information view.
class AudioBundle : public SceneSingleton<AudioBundle> {
public:
    static Ref<AssetBundle> IsLoaded(std::string_view bundleName) { return VoiceBundles::IsLoaded(bundleName); }

    AudioBundle();

    /// No clip is found from now until `UpdateBundle`.
    void LoadAssetBundle();
    /// Puts the bundles that have arrived to use.
    void UpdateBundle() { bundles.UpdateBundle(); }
    Ref<AudioClip> GetAudioClip(std::string_view clipName) const { return bundles.GetAudioClip(clipName); }
    bool IsIntegralAssetBundles(std::string_view bundleName) const { return bundles.HasPackaged(bundleName); }
    const std::string& GetMyLanguage() const { return previousLang; }
    /// Of the last request.
    const Ref<ToolKit::DownloadingProgress>& DownloadingProgress() const { return bundles.LastDownload(); }
    /// Stages a downloaded bundle; a download that failed is only logged.
    void OnLoadComplete(const Ref<ToolKit::DownloadingProgress>& download) { bundles.OnLoadComplete(download); }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void AfterViewClosed(VornAppUIViewMode mode);

    VoiceBundles bundles;
    std::string previousLang;
};

}  // namespace Tavo::Plimsy
