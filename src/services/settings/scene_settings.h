#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Tavo::ToolKit {

/// Where in the scene list the toolkit's scenes are.
class SceneSettings : public DataAsset {
public:
    static void Describe(Type<SceneSettings>& type);

    /// The running platform's record; a fresh one when anything goes wrong.
    static Ref<SceneSettings> GetSceneSettings();
    static std::string AssetFullName();

    static constexpr int logoIndex = 0;
    int mainIndex = 1;
    int bannerIndex = -1;
};

/// Loads the main scene, or the banner scene in its place.
class AppSceneManager {
public:
    void Init(Ref<SceneSettings> settings) { sceneSettings = std::move(settings); }

    void ResetLoadSceneIndex() { loadingSceneIndex = sceneSettings->mainIndex; }
    void LoadScene() { LoadScene(sceneSettings->mainIndex); }
    /// A negative index counts as 1.
    void LoadScene(int sceneIndex);
    void LoadScene(bool loadBanner);

    /// Makes the next load that of the banner scene.
    bool forceLoadBanner = false;
    int loadingSceneIndex = 0;

private:
    Ref<SceneSettings> sceneSettings;
};

}  // namespace Tavo::ToolKit
