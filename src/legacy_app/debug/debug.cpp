/*
 * Describes the fields of the debug component and of the frame-rate settings, and keeps the debug
 * object alive across scene loads.
 */
#include "legacy_app/debug/debug.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit::Legacy {

void Debug::Describe(Type<Debug>& type) { type.Field("TextUI", &Debug::TextUI); }

void Debug::WhenStarted() {
    // The root is marked, so the whole tree that holds this component survives and not just its
    // own object.
    transform().Root().sceneObject().SurviveSceneLoads();
    SharedTextUI = Instance()->TextUI;
}

void VnFps::Describe(Type<VnFps>& type) {
    type.Field("isShowFps", &VnFps::isShowFps)
        .Field("updateInterval", &VnFps::updateInterval)
        .Field("fontSize", &VnFps::fontSize)
        .Field("fontColor", &VnFps::fontColor);
}

}  // namespace Tavo::ToolKit::Legacy
