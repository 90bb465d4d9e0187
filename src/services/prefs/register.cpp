#include "services/prefs/register.h"

#include "engine/core/application.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::ToolKit {

void RegisterPrefs() {
    // A phone ends a paused app without notice. Components hear of the pause first, so what they write is saved too.
    Application::PauseChanged.Subscribe([](bool paused) {
        if (paused) LocalPrefs::Save(true);
    });
}

}  // namespace Tavo::ToolKit
