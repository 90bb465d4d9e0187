/*
 * Loads the record of scene indices and chooses which scene opens next. A pending
 * `forceLoadBanner` overrides one load and is then cleared. `Init` has to come before any load, as
 * the indices are read from the record.
 */
#include "services/settings/scene_settings.h"

#include "engine/scene/scenes.h"
#include "services/settings/config_asset_creator.h"
#include "services/settings/prj_settings.h"

namespace Tavo::ToolKit {

void SceneSettings::Describe(Type<SceneSettings>& type) {
    type.Field("_mainIndex", &SceneSettings::mainIndex).Field("_bannerIndex", &SceneSettings::bannerIndex);
}

std::string SceneSettings::AssetFullName() { return PrjSettings::GetAssetNameToActivePlatform("SceneSettings"); }

Ref<SceneSettings> SceneSettings::GetSceneSettings() {
    // The name is built inside the `try` because that throws while no project record is installed.
    try {
        return ConfigAssetCreator::CreateFromResources<SceneSettings>(ConfigAssetCreator::SettingsFolder,
                                                                      AssetFullName());
    } catch (const std::exception&) {
        return New<SceneSettings>();
    }
}

void AppSceneManager::LoadScene(int sceneIndex) {
    // Records the requested scene even when the banner is loaded in its place.
    loadingSceneIndex = sceneIndex < 0 ? 1 : sceneIndex;
    Scenes::Load(std::exchange(forceLoadBanner, false) ? sceneSettings->bannerIndex : loadingSceneIndex);
}

void AppSceneManager::LoadScene(bool loadBanner) {
    // With the flag off, the banner index passes through the rule for negative ones: the default
    // of -1 loads scene 1.
    if (loadBanner) forceLoadBanner = false;
    LoadScene(loadBanner ? sceneSettings->bannerIndex : sceneSettings->mainIndex);
}

}  // namespace Tavo::ToolKit
