/*
 * Works out what the arguments of a `draw` line change: the settings of its step and the marker's
 * colour. StepSettings is copied out of the shared settings, With returns a changed copy, and
 * ApplyTo writes either one back, so the untouched copy can later undo the step.
 */
#include "drawing/commands/draw_options.h"

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/core/strings.h"
#include "foundation/color/color_hsv.h"

namespace Tavo::ToolKit {
namespace {

using Read = ArgumentReaders;

/// Between two records that name the step's settings alike.
void CopyStepSettings(const auto& from, auto& to) {
    // Of and ApplyTo both pass through this list, so a field left out here would be neither saved
    // nor restored.
    to.ZoneFadeDuration = from.ZoneFadeDuration;
    to.DelayBeforeAccept = from.DelayBeforeAccept;
    to.MarkerScale = from.MarkerScale;
    to.EraserScale = from.EraserScale;
    to.NonstopCompletenessCalculations = from.NonstopCompletenessCalculations;
    to.SufficientCompleteness = from.SufficientCompleteness;
    to.MarkerBrushPresetID = from.MarkerBrushPresetID;
    to.EraserBrushPresetID = from.EraserBrushPresetID;
    to.PaintMode = from.PaintMode;
}

PaintModes PaintModeNamed(std::string_view text, PaintModes fallback) {
    // Case does not matter, and an absent or unknown name keeps the present mode.
    const std::string name = Strings::ToLower(text);
    if (name == "alpha") return PaintModes::Alpha;
    if (name == "alphamax") return PaintModes::AlphaMax;
    return name == "add" ? PaintModes::Add : fallback;
}

}  // namespace

StepSettings StepSettings::Of(const ContourAnalyzisSettings& settings) {
    StepSettings step{};
    CopyStepSettings(settings, step);
    return step;
}

void StepSettings::ApplyTo(ContourAnalyzisSettings& settings) const { CopyStepSettings(*this, settings); }

StepSettings StepSettings::With(const Arguments& args) const {
    StepSettings step = *this;
    // Scales and accuracy multiply the present values, while the other arguments replace them. A
    // MarkerScale of 1.5 with a first argument of 2 becomes 3.
    step.MarkerScale *= Read::FloatArgAt(args, 0, 1);
    step.EraserScale *= Read::FloatArgAt(args, 1, 1);
    step.SufficientCompleteness *= Read::FindFloatArg(args, "accuracy", 1);
    step.MarkerBrushPresetID = Read::FindIntArg(args, "marker_brush", MarkerBrushPresetID);
    step.EraserBrushPresetID = Read::FindIntArg(args, "eraser_brush", EraserBrushPresetID);
    step.NonstopCompletenessCalculations = Read::FindIntArg(args, "nonstop", NonstopCompletenessCalculations) != 0;
    step.PaintMode = PaintModeNamed(Read::FindArg(args, "paint_mode"), PaintMode);
    return step;
}

Color32 AdjustedColor(Color32 color, const Arguments& args) {
    const auto adjust = [&](const std::string& name, float& channel) {
        // Replacement comes before addition: "R=0.5" together with "R+=0.1" gives 0.6, whatever
        // red was before.
        channel = Read::FindFloatArg(args, name, channel);
        channel += Read::FindFloatArg(args, name + "+");
    };
    Color rgba = ToColor(color);
    adjust("R", rgba.r);
    adjust("G", rgba.g);
    adjust("B", rgba.b);
    adjust("A", rgba.a);

    // Hue, saturation and value start from the colour that the red, green and blue arguments have
    // already changed.
    ColorHsv hsv(rgba);
    adjust("H", hsv.Hue);
    adjust("S", hsv.Saturation);
    adjust("V", hsv.Value);
    // Additions can leave the range, as a saturation of 0.9 plus 0.3 does, so this follows the
    // last of them.
    hsv.Sanitize();
    return hsv;
}

}  // namespace Tavo::ToolKit
