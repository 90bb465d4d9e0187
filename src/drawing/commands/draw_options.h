#pragma once

#include "drawing/canvas/canvas_painter.h"
#include "engine/math/color.h"
#include "scenario/core/argument_readers.h"

namespace Tavo::ToolKit {

class ContourAnalyzisSettings;

/// The settings that hold for one step only.
struct StepSettings {
    float ZoneFadeDuration;
    float DelayBeforeAccept;
    float MarkerScale;
    float EraserScale;
    bool NonstopCompletenessCalculations;
    float SufficientCompleteness;
    int MarkerBrushPresetID;
    int EraserBrushPresetID;
    PaintModes PaintMode;

    static StepSettings Of(const ContourAnalyzisSettings& settings);
    void ApplyTo(ContourAnalyzisSettings& settings) const;
    /// As the arguments of a `draw` line change them.
    StepSettings With(const Arguments& args) const;
};

/// The colour as the arguments "R=" to "A=", "H=" to "V=", and their forms with a plus sign, change it.
Color32 AdjustedColor(Color32 color, const Arguments& args);

}  // namespace Tavo::ToolKit
