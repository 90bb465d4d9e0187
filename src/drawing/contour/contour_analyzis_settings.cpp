/*
 * Registers the drawing settings by name and keeps the brush presets usable. Describe passes one
 * type description through four helpers, each adding a group of fields. WhenCreated makes sure
 * that there is at least one preset and initializes them all, which PresetAt relies on when it
 * brings an id into range. ClearBrushCollections and WhenDestroyed go through the whole list of
 * presets.
 */
#include "drawing/contour/contour_analyzis_settings.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

// The static members, such as AutoSpatialResolution and MaxBakingPixels, are not registered: they
// belong to the program and not to one settings object, and so outlast it.
void DescribeCanvas(Type<Settings>& type) {
    type.Field("FrameMaterial", &Settings::FrameMaterial)
        .Field("DerivativeMaterial", &Settings::DerivativeMaterial)
        .Field("FillingAndDrawingMaterial", &Settings::FillingAndDrawingMaterial)
        .Field("DrawingZoneMaterial", &Settings::DrawingZoneMaterial)
        .Field("DebugTiles", &Settings::DebugTiles)
        .Field("PaintingFilterMode", &Settings::PaintingFilterMode)
        .Field("BakeDistanceFields", &Settings::BakeDistanceFields)
        .Field("BakeCutoffLevelOffset", &Settings::BakeCutoffLevelOffset)
        .Field("DashContourRatio", &Settings::DashContourRatio)
        .Field("TileSize", &Settings::TileSize)
        .Field("SpatialResolution", &Settings::SpatialResolution)
        .Field("SpatialResolutionMin", &Settings::SpatialResolutionMin)
        .Field("SpatialResolutionMax", &Settings::SpatialResolutionMax)
        .Field("PixelsPerCm", &Settings::PixelsPerCm)
        .Field("DrawableResolutionOverride", &Settings::DrawableResolutionOverride)
        .Field("SaveHalfDepth", &Settings::SaveHalfDepth)
        .Field("SaveDither", &Settings::SaveDither)
        .Field("SaveScale", &Settings::SaveScale);
}

// ContourDrawable reads the fade duration anew in each frame, so a change takes effect in the
// middle of a fade. ResetCompletenessAt also decides, when a zone is opened again, whether
// NextOnComplete is cleared.
void DescribeSteps(Type<Settings>& type) {
    type.Field("ZoneFadeDuration", &Settings::ZoneFadeDuration)
        .Field("ZoneFadeDurationArrow", &Settings::ZoneFadeDurationArrow)
        .Field("CameraRelaxationTime", &Settings::CameraRelaxationTime)
        .Field("CameraFitMargins", &Settings::CameraFitMargins)
        .Field("MaxUndoSteps", &Settings::MaxUndoSteps)
        .Field("NonstopCompletenessCalculations", &Settings::NonstopCompletenessCalculations)
        .Field("SufficientCompleteness", &Settings::SufficientCompleteness)
        .Field("RequiredCompleteness", &Settings::RequiredCompleteness)
        .Field("ResetCompletenessAt", &Settings::ResetCompletenessAt)
        .Field("DelayBeforeAccept", &Settings::DelayBeforeAccept)
        .Field("CompletenessAlphaThreshold", &Settings::CompletenessAlphaThreshold);
}

// The preset ids are plain numbers here and may lie outside the list; they are corrected when a
// preset is asked for. MarkerColor does not only come from the settings: a zone in reproduction
// mode overwrites it when it begins to fade in.
void DescribeTools(Type<Settings>& type) {
    type.Field("MarkerColor", &Settings::MarkerColor)
        .Field("MarkerScale", &Settings::MarkerScale)
        .Field("MarkerTau", &Settings::MarkerTau)
        .Field("MarkerDistNoTau", &Settings::MarkerDistNoTau)
        .Field("MarkerTauPow", &Settings::MarkerTauPow)
        .Field("MarkerIsEraser", &Settings::MarkerIsEraser)
        .Field("EraserScale", &Settings::EraserScale)
        .Field("PaintMode", &Settings::PaintMode)
        .Field("PaintSoundTau", &Settings::PaintSoundTau)
        .Field("PaintSoundScale", &Settings::PaintSoundScale)
        .Field("PaintSoundDecay", &Settings::PaintSoundDecay)
        .Field("EraserBrushPresetID", &Settings::EraserBrushPresetID)
        .Field("MarkerBrushPresetID", &Settings::MarkerBrushPresetID)
        .Field("BrushPresets", &Settings::BrushPresets)
        .Field("PenPressureRadius", &Settings::PenPressureRadius)
        .Field("PenPressureOpacity", &Settings::PenPressureOpacity)
        .Field("PenPressureInterval", &Settings::PenPressureInterval)
        .Field("PenAngleRadius", &Settings::PenAngleRadius)
        .Field("PenAngleOpacity", &Settings::PenAngleOpacity)
        .Field("PenAngleInterval", &Settings::PenAngleInterval);
}

// SkeletonMaxResolution is the fallback of ContourDerivativeInfo::SkeletonMaxResolution_New, for
// zones without an override above 0. The Skin constants are static and so are not registered.
void DescribePreparation(Type<Settings>& type) {
    type.Field("CanBuildDerivatvies", &Settings::CanBuildDerivatvies)
        .Field("IgnoreTags", &Settings::IgnoreTags)
        .Field("IgnoreLayers", &Settings::IgnoreLayers)
        .Field("OverwriteMesh", &Settings::OverwriteMesh)
        .Field("OverwriteTexMat", &Settings::OverwriteTexMat)
        .Field("OverwriteMetadata", &Settings::OverwriteMetadata)
        .Field("DilationRadius", &Settings::DilationRadius)
        .Field("DashMinSize", &Settings::DashMinSize)
        .Field("DashScale", &Settings::DashScale)
        .Field("DashFactor", &Settings::DashFactor)
        .Field("GeneratePoints", &Settings::GeneratePoints)
        .Field("MetadataDistancePoints", &Settings::MetadataDistancePoints)
        .Field("FillingThinningPasses", &Settings::FillingThinningPasses)
        .Field("SkeletonMaxResolution", &Settings::SkeletonMaxResolution)
        .Field("SkeletonCapResolutionFactor", &Settings::SkeletonCapResolutionFactor)
        .Field("SkeletonSizeToTextureSize", &Settings::SkeletonSizeToTextureSize)
        .Field("GenerateMetadataViz", &Settings::GenerateMetadataViz)
        .Field("GenerateDistanceFields", &Settings::GenerateDistanceFields)
        .Field("DistanceFieldDownsample", &Settings::DistanceFieldDownsample)
        .Field("DownsampleThreshold", &Settings::DownsampleThreshold)
        .Field("ForceRebuild", &Settings::ForceRebuild);
}

}  // namespace

// A new field is described only if one of these four helpers names it.
void ContourAnalyzisSettings::Describe(Type<ContourAnalyzisSettings>& type) {
    DescribeCanvas(type);
    DescribeSteps(type);
    DescribeTools(type);
    DescribePreparation(type);
}

// Asks every preset and not just the active one, because the zone may have been painted with the
// marker's preset as well as the eraser's.
void ContourAnalyzisSettings::ClearBrushCollections(const Object& drawable) {
    for (CanvasBrushPreset& preset : BrushPresets) preset.ClearBrushCollection(drawable);
}

void ContourAnalyzisSettings::WhenCreated() {
    SceneSingleton::WhenCreated();
    // Comes before the loop, so that the default preset is initialized like the others. With it,
    // the default id 0 is valid even if no preset was configured.
    if (BrushPresets.empty()) BrushPresets.emplace_back();
    for (CanvasBrushPreset& preset : BrushPresets) preset.Initialize();
}

void ContourAnalyzisSettings::WhenDestroyed() {
    for (CanvasBrushPreset& preset : BrushPresets) preset.StopSounds();
}

// Takes the id by reference and so stores the correction in the settings field: with three
// presets, 7 becomes 2 and -1 becomes 0. An empty list makes at() throw. The reference returned
// holds only until BrushPresets grows or shrinks.
CanvasBrushPreset& ContourAnalyzisSettings::PresetAt(int& id) {
    id = Clamp(id, 0, static_cast<int>(BrushPresets.size()) - 1);
    return BrushPresets.at(id);
}

}  // namespace Tavo::ToolKit
