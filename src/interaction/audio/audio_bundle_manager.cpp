/*
 * Keeps a pointer to the newest voice bundle manager and passes the app's current language code,
 * with the extra suffixes the settings list for it, to the inherited `Load`.
 */
#include "interaction/audio/audio_bundle_manager.h"

#include <utility>

#include "services/app_state/app_state.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

AudioBundleManager* instance = nullptr;

}  // namespace

AudioBundleManager* AudioBundleManager::Instance() { return instance; }

AudioBundleManager::AudioBundleManager(Ref<AppState> appState, Ref<AdditionalAudioBundleLoadSettings> settings)
    : VoiceBundles(LogFactory::CreateFor<AudioBundleManager>()),
      appState(std::move(appState)),
      audioLoadSettings(std::move(settings)) {
    instance = this;
}

AudioBundleManager::~AudioBundleManager() {
    // An older manager destroyed after a newer one was made must leave the newer one's pointer in
    // place.
    if (instance == this) instance = nullptr;
}

void AudioBundleManager::LoadAssetBundle() {
    const std::string code = appState->CurrentLangStr();
    Load(code, audioLoadSettings ? audioLoadSettings->GetBundlesSuffixes(code) : std::vector<std::string>());
}

}  // namespace Tavo::ToolKit
