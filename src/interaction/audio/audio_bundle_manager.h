#pragma once

#include "engine/core/ref.h"
#include "interaction/audio/audio_bundle_settings.h"
#include "interaction/audio/voice_bundles.h"

namespace Tavo::ToolKit {

class AppState;

/// The voice bundles of the app's current language, where scenarios look for their voices.
class AudioBundleManager : public VoiceBundles {
public:
    /// The manager made last, while it lives.
    static AudioBundleManager* Instance();

    /// Without settings, no language has further bundles.
    AudioBundleManager(Ref<AppState> appState, Ref<AdditionalAudioBundleLoadSettings> settings);
    ~AudioBundleManager() override;

    /// Loads the current language. No clip is found until `UpdateBundle`.
    void LoadAssetBundle();

private:
    Ref<AppState> appState;
    Ref<AdditionalAudioBundleLoadSettings> audioLoadSettings;
};

}  // namespace Tavo::ToolKit
