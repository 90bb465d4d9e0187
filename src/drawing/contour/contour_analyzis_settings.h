#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/canvas/canvas_brush_preset.h"
#include "drawing/canvas/canvas_painter.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo::ToolKit {

class ContourDrawable;

/// The one settings object of drawing, shared by the zones, the draw command and the drawing screens.
class ContourAnalyzisSettings : public SceneSingleton<ContourAnalyzisSettings> {
public:
    using DrawableHandler = std::function<void(ContourDrawable&)>;

    static void Describe(Type<ContourAnalyzisSettings>& type);

    /// Each first brings its id into the range of the presets.
    CanvasBrushPreset& EraserBrushPreset() { return PresetAt(EraserBrushPresetID); }
    CanvasBrushPreset& MarkerBrushPreset() { return PresetAt(MarkerBrushPresetID); }
    CanvasBrushPreset& ActiveBrushPreset(bool eraser) { return eraser ? EraserBrushPreset() : MarkerBrushPreset(); }
    void ClearBrushCollections(const Object& drawable);

    /// For each zone that the draw command switches on or off, and each whose painting has been written.
    static inline DrawableHandler DrawingBeginHandler;
    static inline DrawableHandler DrawingEndHandler;
    static inline DrawableHandler DrawingSaveHandler;

    // Looks
    Ref<Material> FrameMaterial;
    Ref<Material> DerivativeMaterial;
    /// Shows a zone's painting over its filling, which takes the zone material's "_ColorR".
    Ref<Material> FillingAndDrawingMaterial;
    /// Shows the guide.
    Ref<Material> DrawingZoneMaterial;
    bool DebugTiles = false;
    FilterMode PaintingFilterMode = FilterMode::Bilinear;
    bool BakeDistanceFields = true;
    Vector4 BakeCutoffLevelOffset{0};
    /// How far the dashes' distance field is moved towards the solid line's.
    float DashContourRatio = -0.25f;

    // The canvas. A spatial resolution is the number of screen pixels along one painting pixel.
    int TileSize = 128;
    float SpatialResolution = 1;
    float SpatialResolutionMin = 2;
    float SpatialResolutionMax = 4;
    /// The density that the zones were made for; 0 ignores the screen's.
    float PixelsPerCm = 0;
    /// When above 0, the longer side of every painting.
    int DrawableResolutionOverride = 0;
    static inline bool PerformanceMeasured = false;
    static inline float AutoSpatialResolution = 1;
    /// 0 stands for the screen's pixel count.
    static inline float MaxBakingPixels = 0;

    // Steps; times are in seconds.
    float ZoneFadeDuration = 1;
    /// For a step that the child asked for with an arrow.
    float ZoneFadeDurationArrow = 1;
    float CameraRelaxationTime = 0.25f;
    Vector4 CameraFitMargins{0};
    /// Below 0 there is no limit.
    int MaxUndoSteps = -1;

    // Pencil and eraser
    Color32 MarkerColor{0, 0, 0, 255};
    float MarkerScale = 1;
    /// The time constant of stroke smoothing, which spares moves of up to `MarkerDistNoTau` canvas pixels.
    float MarkerTau = 0.1f;
    float MarkerDistNoTau = 3;
    float MarkerTauPow = 1;
    bool MarkerIsEraser = false;
    float EraserScale = 3;
    PaintModes PaintMode = PaintModes::Alpha;
    float PaintSoundTau = 0.25f;
    float PaintSoundScale = 1;
    float PaintSoundDecay = 0.5f;
    int EraserBrushPresetID = 0;
    int MarkerBrushPresetID = 0;
    std::vector<CanvasBrushPreset> BrushPresets;

    // From a stylus's pressure, and its altitude in right angles, to factors on the brush.
    Curve PenPressureRadius = Curve::Linear(0, 0, 2, 2);
    Curve PenPressureOpacity = Curve::Linear(0, 0, 5, 5);
    Curve PenPressureInterval = Curve::Linear(0, 0, 5, 5);
    Curve PenAngleRadius = Curve::Linear(0, 1.5f, 1, 1);
    Curve PenAngleOpacity = Curve::Linear(0, 0.5f, 1, 1);
    Curve PenAngleInterval = Curve::Constant(0, 1, 1);

    // Completeness
    /// Measures during a stroke as well.
    bool NonstopCompletenessCalculations = false;
    /// Above this a zone is complete, `DelayBeforeAccept` after the last press.
    float SufficientCompleteness = 0.95f;
    /// From this on the child may move on by hand.
    float RequiredCompleteness = 0.5f;
    /// Below this a complete zone is incomplete again.
    float ResetCompletenessAt = 0.8f;
    float DelayBeforeAccept = 1;
    float CompletenessAlphaThreshold = 0.5f;

    // Painting files
    bool SaveHalfDepth = false;
    bool SaveDither = false;
    float SaveScale = 1;

    // A record of how zones are prepared; the running app does not act on it.
    static constexpr float SkinDistancePower = 4;
    static constexpr int SkinSmoothingPasses = 10;
    static constexpr float SkinSmoothingFactor = 0.5f;
    bool CanBuildDerivatvies = false;
    std::vector<std::string> IgnoreTags{"EXCLUDE_CONTOUR", "EditorOnly", "MainCamera", "GameController"};
    int IgnoreLayers = 0;
    bool OverwriteMesh = true;
    bool OverwriteTexMat = true;
    bool OverwriteMetadata = true;
    float DilationRadius = 64;
    float DashMinSize = 75;
    float DashScale = 0.0125f;
    float DashFactor = 0.4f;
    bool GeneratePoints = false;
    float MetadataDistancePoints = 100;
    int FillingThinningPasses = 2;
    int SkeletonMaxResolution = 64;
    float SkeletonCapResolutionFactor = 4;
    float SkeletonSizeToTextureSize = 0.5f;
    bool GenerateMetadataViz = false;
    bool GenerateDistanceFields = true;
    float DistanceFieldDownsample = 1;
    float DownsampleThreshold = 1;
    bool ForceRebuild = false;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    CanvasBrushPreset& PresetAt(int& id);
};

}  // namespace Tavo::ToolKit
