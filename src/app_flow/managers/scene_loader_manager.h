#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Tavo::Plimsy {

/// Replaces the running scene.
class ISceneLoaderManager {
public:
    virtual ~ISceneLoaderManager() = default;

    /// Calls back at once for the scene that is running already, and never for one that the app lacks.
    virtual void Load(std::string sceneName, Action onLoaded = {}) = 0;
};

/// Loads in the background, on the routine carrier, which outlives the scene.
class SceneLoaderManager : public ISceneLoaderManager {
public:
    void Load(std::string sceneName, Action onLoaded = {}) override;

private:
    static Routine LoadScene(std::string sceneName, Action onLoaded);
};

}  // namespace Tavo::Plimsy
