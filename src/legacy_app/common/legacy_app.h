#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/core/event_bus.h"
#include "engine/render/camera.h"
#include "services/app_state/app_state.h"

namespace Tavo::Plimsy {

/// The main scene's place in the older front end's scene list.
inline constexpr int MainSceneIndex = 2;

/// Bus messages, each with the `VornAppUIViewMode` of a view: as it closes, and once it is gone.
inline constexpr const char* CloseUIViewMessage = "VornAppUIViewEvent.CloseUIView";
inline constexpr const char* AfterCloseUIViewMessage = "VornAppUIViewEvent.AfterCloseUIView";

inline bool IsAnyViewOpen() { return AppState::Instance()->UIViewMode() != VornAppUIViewMode{}; }

/// The classes of screen that the scenes are laid out for. A square one gets no layout.
enum class ScreenShape { Square, Tablet, Wide, UltraWide };

constexpr ScreenShape ShapeOf(float aspect) {
    using enum ScreenShape;
    return aspect > 2.1f ? UltraWide : aspect > 1.7f ? Wide : aspect > 1.3f ? Tablet : Square;
}

inline ScreenShape MainCameraShape() { return ShapeOf(Camera::Main()->Aspect()); }

}  // namespace Tavo::Plimsy
