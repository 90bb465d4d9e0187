#include "engine/platform/register.h"

#include "engine/core/application.h"
#include "engine/platform/engine_prefs.h"

namespace Tavo {

void RegisterPlatform() {
    // A phone ends a paused app without notice.
    Application::PauseChanged.Subscribe([](bool paused) {
        if (paused) EnginePrefs::Save();
    });
}

}  // namespace Tavo
