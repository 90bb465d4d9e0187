/*
 * Loads the voice bundles of the current language, and loads again when the language has changed
 * by the time the information view closes. WhenCreated records the starting language and
 * subscribes to the view message; WhenStarted schedules the first load after a short wait. Both
 * ways lead to LoadAssetBundle, which reads the language afresh, so a change during the wait is
 * picked up.
 */
#include "legacy_app/audio/audio_bundle.h"

#include "foundation/threading/routine_helper.h"
#include "services/downloads/downloading_progress.h"
#include "services/logging/log.h"
#include "services/settings/config_asset_creator.h"

namespace Tavo::Plimsy {

Ref<AdditionalAudioLoadSettings> AdditionalAudioLoadSettings::Instance() {
    static Ref<AdditionalAudioLoadSettings> instance;
    if (!instance)
        instance = ConfigAssetCreator::CreateFromResources<AdditionalAudioLoadSettings>(AssetRelativePath, AssetName);
    return instance;
}

AudioBundle::AudioBundle() : bundles(LogFactory::CreateFor<AudioBundle>(), VoiceBundles::LogNaming::Name) {}

void AudioBundle::WhenCreated() {
    SceneSingleton::WhenCreated();
    EventBus::Subscribe<VornAppUIViewMode>(AfterCloseUIViewMessage, this, &AudioBundle::AfterViewClosed);
    previousLang = AppState::Instance()->CurrentLangStr();
    sceneObject().SurviveSceneLoads();
}

void AudioBundle::WhenStarted() {
    StartRoutine(RoutineHelper::WaitThenCallback(1, [this] { LoadAssetBundle(); }));
}

void AudioBundle::AfterViewClosed(VornAppUIViewMode mode) {
    const std::string language = AppState::Instance()->CurrentLangStr();
    // Closing the view with the language unchanged keeps the voices that are loaded.
    if (mode != VornAppUIViewMode::InfoView || language == previousLang) return;
    previousLang = language;
    LoadAssetBundle();
}

void AudioBundle::LoadAssetBundle() {
    const std::string language = AppState::Instance()->CurrentLangStr();
    bundles.Load(language, AdditionalAudioLoadSettings::Instance()->GetBundlesSuffixes(language));
}

}  // namespace Tavo::Plimsy
