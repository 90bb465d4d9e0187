#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas/canvas_painter_cpu.h"
#include "drawing/contour/contour_derivative_info.h"
#include "drawing/contour/trajectory_smoother.h"
#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"

namespace Tavo {
class Renderer;
class Shader;
}  // namespace Tavo

namespace Tavo::ToolKit {

class CanvasBrushPreset;
struct ScanInput;
struct ScanResult;

/// One dab, as `MyDraw` and `MyDrawEraser` replay it.
struct PainterDrawEventArgs {
    /// The canvas point, scaled to the zone's own units.
    float x = 0;
    float y = 0;
    int brushId = 0;
    /// Zero for the eraser.
    Color32 brushColor;
};

/// A zone's mask and guide as plain pictures of the painting's size.
struct BakedZone {
    /// Coverages: red the filling, green the paintable area, blue the solid line, alpha its dashes.
    Pixmap<Color32> maskPixmap;
    TileSet allowedTiles;
    Ref<Texture2D> maskTexture;
    Ref<Texture2D> zoneTexture;
};

/// A zone of a character that the child traces or, without a template, a free canvas that covers the screen.
///
/// Switched on, it fades its guide in and turns the pointer's strokes into dabs on a tiled canvas, and between strokes
/// a worker measures how much of the contour is covered. Switched off, it fades guide and tiles out, shows the painting
/// on its own renderer, and saves it.
class ContourDrawable : public Component {
public:
    static constexpr int RenderQueue_DrawingZone = 5000;
    static constexpr int RenderQueue_Painter = 5001;
    static constexpr std::string_view SavePath_Temporary = "TemporaryTextures";
    static constexpr std::string_view SavePath_Final = "SavedTextures";
    /// The canvas point of the first painting pixel's centre.
    static constexpr Int2D canvas_offset{1, 1};

    static inline Event<ContourDrawable&, const PainterDrawEventArgs&> OnPainterDraw;
    static inline Event<ContourDrawable&, const PainterDrawEventArgs&> OnPainterErase;
    /// After each frame of a stroke that placed dabs, and before each point of `AutoWin`.
    static inline Event<> OnPencilDrew;
    static inline Event<ContourDrawable&> OnStartDrawDetail;
    static inline Event<ContourDrawable&> OnEndDrawDetail;
    /// A zone with `ShowHintAnimation` has been set up afresh.
    static inline Event<ContourDrawable&> OnHintWanted;
    /// Baking renders the guide as well as the mask.
    static inline bool BakeDottedLine = true;

    static void Describe(Type<ContourDrawable>& type);

    // States and fades (contour_drawable.cpp)
    bool DrawingEnabled() const { return drawingEnabled; }
    void SetDrawingEnabled(bool value);
    /// Being drawn, or still fading out.
    bool IsLiving() const { return static_cast<bool>(drawingZone); }
    bool IsDrawingInitialized() const { return paintingPixmap || canvasCoordSystem; }
    bool HasTemplate() const { return static_cast<bool>(deriv_info.DstMat); }
    bool ReproductionMode() const { return AutoDraw || deriv_info.ReproductionMode; }
    void InitDrawing();
    /// Back to the unpainted state.
    void ResetDrawable();
    /// `step` is positive while fading in.
    void ApplyFadeAlpha(float alpha, float step);
    void EnableRendererOnAlpha(const Ref<Renderer>& renderer, float alpha, bool applyAlpha);
    static void SetShaderKeepQueue(Material& material, const Ref<Shader>& shader);
    /// Cuts a fade-out short, so that the painting is saved inside this call.
    void FinishFadeOut();
    /// Lets go of all but what shows the painting.
    void MakeUndrawable();
    void Dispose(bool clearDerivInfo);

    // Geometry and the parts of the canvas, which are made on first use (contour_drawable_canvas.cpp)
    Ref<Mesh> DrawingZoneMesh() const;
    bool HasMesh() const { return static_cast<bool>(DrawingZoneMesh()); }
    Bounds DrawingZoneBounds() const;
    /// What the painting covers, in the zone's own units.
    Rect DrawingZoneFullRect() const;
    /// The full rectangle in pixels of `spatialResolution` screen pixels each, before and after rounding.
    Vector2 CalcScaledSize(float spatialResolution) const;
    Int2D CalcRequiredTextureSize(float spatialResolution) const;
    /// Screen pixels along one painting pixel; worked out once.
    float FinalSpatialResolution();
    Int2D PaintingTextureSize();
    Int2D RecalculatePaintingTextureSize();
    /// One painting pixel in world units.
    float PixelSize();
    int TileSize();
    /// A child whose unit is one painting pixel.
    Transform& CanvasCoordSystem();
    CanvasPainter_CPU& Painter();
    /// The whole painting, as of the last measurement.
    Pixmap<Color32>& PaintingPixmap();
    void UpdatePaintingTexture();

    // Materials and baking (contour_drawable_looks.cpp)
    Ref<Material> ZoneMaterial() const;
    Material& PaintingMaterial();
    Material& DrawingZoneMaterial();
    /// The child that shows the guide.
    SceneObject& DrawingZone();
    bool BakeIsPossible() const;
    Ref<Texture2D> BakedMaskTexture();
    Ref<Texture2D> BakedZoneTexture();
    void BakeTextures();
    /// Nothing without settings. An unset material stands for theirs.
    static std::optional<BakedZone> BakeTextures(Int2D size, Texture& mask, Vector2 maskDFSize,
                                                 const Ref<Material>& zoneMaterial);
    static Ref<Texture2D> MakeBakedTex(const Pixmap<Color32>& pixmap, bool mipmap, bool readable);
    static Ref<Texture2D> MakeBakedTex(int width, int height, ByteSpan rgba, bool mipmap, bool readable);
    /// Bakes and resets; answers the number of pixels baked.
    int BakingPerformanceTest();
    Color32 AverageColor() const;
    void SetAverageColor(Color32 color) { AssignAverageColor(color.r, color.g, color.b, 1); }
    /// Takes the sums of each channel times alpha, and of alpha.
    void AssignAverageColor(float r, float g, float b, float a);

    // Strokes (contour_drawable_strokes.cpp)
    /// Where the pointer is on the canvas; `mode` is 1 for the first button, -1 for the second, 0 for both or none.
    struct Pointer {
        Vector2 point{0};
        int mode = 0;
    };
    void PaintNow();
    Pointer CalculateMouse();
    static bool IsPointerOverUIObject();
    void UpdateBrush();
    /// One point of a stroke, which gets a dab if the brush's interval has passed.
    void Paint(Int2D point, bool firstPoint);
    void UpdatePaintSound();
    /// An id that the preset does not have throws `std::out_of_range`.
    void MyDraw(float x, float y, Color32 color, int brushId);
    void MyDrawEraser(float x, float y, int brushId);
    /// Paints the whole contour.
    void AutoWin();
    bool PaintPath_HasOrder() const { return !PaintPath_Order.empty(); }
    /// Signed, 1-based numbers of the metadata's paint paths; a negative one is to be walked backwards.
    std::vector<int> PaintPath_Indices() const;

    // Completeness (contour_drawable_completeness.cpp)
    void StartProcessingThread();
    void StopProcessingThread();
    bool ProcessingFinished() const;
    /// Measures afresh.
    void MySave();

    // Painting files (contour_drawable_files.cpp)
    Path UserPaintingSavePath(std::string_view superdir) const;
    /// Into the temporary folder. A failure is logged.
    void SaveUserPainting();
    /// From the saved folder. A damaged file is logged, and counts as missing.
    void LoadUserPainting(bool makeNoLongerReadable);
    /// Shows the saved painting, or the unpainted look, and disables the component.
    void ForceLoadUserPainting();
    bool LoadedUserData() const { return LoadUserDataAtStart && LoadedUserTextureMaterial; }
    bool UserPaintingExists() const { return HasTemplate() ? bool(PaintingTexture) : bool(painter); }
    void UpdateAA(Material& material) const;
    static void TemporarySaves_Clear();
    static void TemporarySaves_MakeFinal();

    // Stored with the zone
    ContourDerivativeInfo deriv_info;
    Ref<Material> ZoneMaterialOverride;
    float SpatialResolution = 1;
    /// Drawn by a script: also in fixed steps, unsmoothed and unmeasured.
    bool AutoDraw = false;
    /// Tints the siblings named "<zone>_…" with the average colour.
    bool RecolorSubstituteFrames = true;
    bool LoadUserDataAtStart = false;
    /// A free canvas is saved under its name alone.
    bool SaveTilesGlobal = false;
    float SaveScale = 1;
    float FillingAlphaMax = 1;
    bool ShowHintAnimation = true;
    bool UpdateAntialiasing = false;
    std::string PaintPath_Order;

    // Shared with the draw command and the screens
    float Completeness = 0;
    bool IsComplete = false;
    bool CompletenessIsCalculated = false;
    /// Completing it moves on to the next step; off for a finished zone that the child has come back to.
    bool NextOnComplete = false;
    int ContourWeight = 0;
    int ContourCount = 0;
    float FadeAlpha = 0;
    /// Negative when the painting fades away along with the guide.
    int FadeDirection = 0;
    bool IgnoreContourRadius = false;
    /// The time of the last frame with a press.
    float TimeSinceMousePress = 0;
    bool LookerStateSave = false;
    /// The camera when drawing began: its size in painting pixels, and its place relative to the zone.
    float CameraSize = 0;
    Vector3 CameraDiff{0};
    bool WasLoadedFromSave = false;
    std::optional<TileSet> NonemptyTiles;
    Ref<Texture2D> PaintingTexture;
    Ref<Material> LoadedUserTextureMaterial;

private:
    struct ProcessingState;

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void EachFixedStep() override;
    void WhenDestroyed() override;
    void WhenQuitting() override { StopProcessingThread(); }

    void LoadIfWanted();
    void BeginFadeIn(ContourAnalyzisSettings& settings);
    void Fade(float duration);
    void FadeOwnRenderer(float alpha, float step);
    void RememberCamera();
    void DestroyCanvas();
    void ReleaseWorkingData();
    void ClearBrushes();
    Ref<Renderer> OwnRenderer() const;
    void ShowMaterial(const Ref<Material>& material);

    Vector2 LocalPixelSize();
    void CreateCanvasCoordSystem(Vector3 position, Vector3 scale);
    Ref<Material> MakeCanvasMaterial();
    /// Gives the material the baked mask or, without baking, the distance fields.
    void UseMask(Material& material, PropertyId slot);
    void OutlineTiles();

    CanvasBrushPreset& ActivePreset();
    void ContinueStroke(Vector2 point, ContourAnalyzisSettings& settings);
    void EndStroke();
    bool EndBatch();
    void ReportDab(Int2D point, int brushId);
    void ReplayDab(Vector2 position, int brushId, bool eraser);

    ScanInput SnapshotCanvas();
    void TakeOver(const ScanResult& result, int revision);
    void UpdateCompleteness(const ContourAnalyzisSettings& settings);
    float CoveredShare() const;
    /// Brings the painting up to date with the tiles, inside this call.
    void ComposePainting();

    Bytes EncodeZonePainting();
    Bytes EncodeFreeCanvas();
    void LoadZonePainting(ByteSpan file, bool makeNoLongerReadable);
    void LoadFreeCanvas(ByteSpan file);
    void ShowUnpainted();

    bool started = false;
    bool drawingEnabled = false;
    bool cameraSizeInitialized = false;
    float alphaBeforeHide = 1;
    /// Each channel times alpha, and alpha.
    Vector4 colorSums{0};

    // Each is worked out on first use while it is not above 0.
    float finalSpatialResolution = -1;
    Int2D paintingTextureSize;
    int tileSize = 0;

    Ref<SceneObject> canvasCoordSystem;
    Ref<CanvasPainter_CPU> painter;
    std::optional<Pixmap<Color32>> paintingPixmap;
    Ref<Material> paintingMaterial;
    Ref<Shader> paintingShader;
    Ref<Material> drawingZoneMaterial;
    Ref<SceneObject> drawingZone;
    Ref<Material> debugTilesMaterial;
    BakedZone baked;

    TrajectorySmoother smoother;
    bool startedOnWidget = false;
    Int2D lastPaintPos;
    /// Since the last dab.
    float paintLength = 0;
    /// Inside the zone, in this frame.
    float strokeLength = 0;
    float intervalScale = 1;

    std::shared_ptr<ProcessingState> processingState;
    /// Counts the batches of dabs. The other two tell up to which the painting's pixel map and its texture reach.
    int canvasRevision = 0;
    int composedRevision = 0;
    int shownRevision = 0;
};

}  // namespace Tavo::ToolKit
