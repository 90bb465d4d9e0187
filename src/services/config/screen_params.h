#pragma once

#include "engine/core/type.h"
#include "engine/math/color.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {

/// The veil behind a view.
struct BackScreenParams {
    static void Describe(Type<BackScreenParams>& type) { type.Field("color", &BackScreenParams::color); }

    void SetDefaultValues() { *this = {}; }
    BackScreenParams ShallowCopy() const { return *this; }

    Color color{0, 0, 0, 0.67f};
};

/// One fade of the screen.
struct FadingParams {
    static void Describe(Type<FadingParams>& type) {
        type.Field("duration", &FadingParams::duration)
            .Field("mode", &FadingParams::mode)
            .Field("color", &FadingParams::color)
            .Field("isAutoSetUIViewMode", &FadingParams::isAutoSetUIViewMode);
    }

    /// Leaves the colour as it is.
    void SetDefaultValues() { *this = {.color = color}; }
    FadingParams ShallowCopy() const { return *this; }

    /// In seconds.
    float duration = 0.5f;
    VornAppFadingMode mode = VornAppFadingMode::OutContinued;
    Color color{1, 1, 1, 1};
    /// Whether the fader marks itself in the UI view mode while it works.
    bool isAutoSetUIViewMode = true;
};

}  // namespace Tavo::ToolKit
