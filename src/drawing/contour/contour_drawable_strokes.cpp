/*
 * Turns pointer input into strokes on the canvas. PaintNow() handles one frame: it reads the
 * pointer, chooses marker or eraser, refreshes the brush, then either ends the stroke or feeds the
 * point to the smoother, which calls Paint() with the points to visit. Painting happens between
 * Painter().Begin() and EndBatch(). Dabs are reported to listeners, and MyDraw() and
 * MyDrawEraser() replay such reports, while AutoWin() sends the stored contour points through the
 * same Paint(). The eraser mode must be set before UpdateBrush() or ActivePreset(), as both depend
 * on it.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_events.h"
#include "interaction/input/input_mt.h"
#include "interaction/input/mouse_emulator.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

// Lower bound for the frame time, which is used as a divisor and may be zero.
constexpr float ShortestFrame = 0.00001f;

/// What a stylus does to the brush. A mouse or finger counts as an upright stylus at pressure 1.
struct PenFactors {
    float size;
    float opacity;
    // Divides the distance between dabs: 2 halves it, and values below 1 count as 1.
    float interval;
};

PenFactors ReadPen(const Settings& settings) {
    const float pressure = InputMT::touchPressure();
    // Maps the altitude to 0 for a stylus lying flat and 1 for an upright one, the range in which
    // the angle curves are evaluated.
    const float angle = InputMT::touchAltitude() / (Pi / 2);
    return {settings.PenPressureRadius.Evaluate(pressure) * settings.PenAngleRadius.Evaluate(angle),
            settings.PenPressureOpacity.Evaluate(pressure) * settings.PenAngleOpacity.Evaluate(angle),
            settings.PenPressureInterval.Evaluate(pressure) * settings.PenAngleInterval.Evaluate(angle)};
}

/// Where a ray from `origin` along +z meets the x-y plane of `canvas`.
std::optional<Vector2> CastOnto(const Transform& canvas, Vector3 origin) {
    const Vector3 normal = canvas.Forward();
    // The ray runs along z, so a normal without a z part means that it is parallel to the canvas
    // and never meets it.
    if (std::abs(normal.z) < NegligibleLength) return std::nullopt;
    // For a canvas at z = 5 that faces along z and an origin at z = 0 this is 5 · 1 / 1 = 5. A
    // negative result puts the canvas behind the origin.
    const float distance = Dot(canvas.Position() - origin, normal) / normal.z;
    if (distance < 0) return std::nullopt;
    return Vector2(canvas.InverseTransformPoint(origin + Axis::Forward * distance));
}

}  // namespace

void ContourDrawable::PaintNow() {
    Settings& settings = *Settings::Instance();
    auto [point, mode] = CalculateMouse();
    // From here on 1 draws, -1 erases and 0 does neither. With the eraser selected the two buttons
    // trade roles.
    if (settings.MarkerIsEraser) mode = -mode;
    if (mode != 0) TimeSinceMousePress = Time::Now();
    if (!ReproductionMode()) {
        // Decided at the press and kept until the next one, so a drag that began on a widget does
        // not start painting when it leaves the widget.
        if (InputMT::GetMouseButtonDown(0) || InputMT::GetMouseButtonDown(1)) startedOnWidget = IsPointerOverUIObject();
        if (startedOnWidget) mode = 0;
    }

    // With no button held the selected tool decides, so the brush and the sound below still belong
    // to it.
    Painter().EraserMode = mode != 0 ? mode < 0 : settings.MarkerIsEraser;
    Painter().PaintMode = settings.PaintMode;
    UpdateBrush();
    // Counts one frame at a time: Paint() adds to it, and UpdatePaintSound() reads it at the end,
    // getting 0 on idle frames.
    strokeLength = 0;
    if (mode == 0) {
        EndStroke();
        StartProcessingThread();
    } else if (FadeAlpha == 1) {
        // While FadeAlpha is not 1, a held button neither paints nor ends the stroke.
        ContinueStroke(point, settings);
    }
    UpdatePaintSound();
}

ContourDrawable::Pointer ContourDrawable::CalculateMouse() {
    MouseEmulator& mouse = *MouseEmulator::Instance();
    const std::optional<Vector2> point = CastOnto(CanvasCoordSystem(), mouse.GetPos());
    if (!point) return {};
    // Both buttons together cancel out to 0.
    return {*point, (mouse.GetButton(0) ? 1 : 0) - (mouse.GetButton(1) ? 1 : 0)};
}

bool ContourDrawable::IsPointerOverUIObject() { return !PointerEvents::Cast(InputMT::mousePosition()).empty(); }

void ContourDrawable::ContinueStroke(Vector2 point, Settings& settings) {
    // Expresses the time constant in frames, so smoothing depends less on the frame rate: 0.1 at a
    // frame time of 0.02 gives 5.
    const StrokeSmoothing smoothing{.tau = settings.MarkerTau / std::max(Time::Delta(), ShortestFrame),
                                    .distNoTau = settings.MarkerDistNoTau,
                                    .tauPow = settings.MarkerTauPow,
                                    .ignoreTau = ReproductionMode()};
    Painter().Begin();
    smoother.NewPoint(point, smoothing, [this](Int2D next, bool first) { Paint(next, first); });
    // If nothing was painted, the completeness result still holds and listeners have nothing to
    // hear about.
    if (!EndBatch() || settings.NonstopCompletenessCalculations) return;

    // The thread is stopped before the flag is cleared, as its result would describe the canvas
    // without this batch.
    StopProcessingThread();
    CompletenessIsCalculated = false;
    OnPencilDrew();
}

void ContourDrawable::EndStroke() {
    // PaintNow() comes here on every idle frame. Checking InStroke() before the smoother is told
    // to end limits the saving to once per stroke.
    if (smoother.InStroke() && !HasTemplate()) SaveUserPainting();
    smoother.EndStroke();
}

bool ContourDrawable::EndBatch() {
    const bool painted = Painter().End() > 0;
    // The revision moves only when something was painted, so an unchanged number means that no
    // batch closed here altered the canvas.
    if (painted) ++canvasRevision;
    return painted;
}

CanvasBrushPreset& ContourDrawable::ActivePreset() {
    return Settings::Instance()->ActiveBrushPreset(Painter().EraserMode);
}

void ContourDrawable::UpdateBrush() {
    const Settings& settings = *Settings::Instance();
    const bool eraser = Painter().EraserMode;
    float radius = eraser ? settings.EraserScale : settings.MarkerScale;
    const ContourMetadata* contour = HasTemplate() && !IgnoreContourRadius ? deriv_info.Metadata() : nullptr;
    if (contour) {
        // AverageRadius is a fraction of the smaller side: 0.05 on a painting of 800 by 1000 at
        // scale 1 gives 40 pixels, passed on below as a diameter of 80.
        radius *= contour->AverageRadius * static_cast<float>(PaintingPixmap().Size().Min());
    } else {
        radius /= FinalSpatialResolution();
    }

    const PenFactors pen = ReadPen(settings);
    Color32 color = eraser ? ToColor32(Colors::White) : settings.MarkerColor;
    // Clamped before the cast, since a pen curve may exceed 1: 1.5 times 200 would be 300 and
    // becomes 255.
    color.a = static_cast<std::uint8_t>(ToInt(Clamp(pen.opacity * static_cast<float>(color.a), 0, 255)));
    intervalScale = 1 / std::max(pen.interval, 1.0f);
    CanvasBrushPreset& preset = ActivePreset();
    preset.GetBrushCollection(*this)->Update(2 * radius * pen.size * preset.scale, color);
}

void ContourDrawable::Paint(Int2D point, bool firstPoint) {
    CanvasBrushPreset& preset = ActivePreset();
    DrawableBrushCollection& brushes = *preset.GetBrushCollection(*this);
    bool isDab = firstPoint;
    if (!firstPoint) {
        const float distance = Int2D::Distance(lastPaintPos, point);
        const Pixmap<Color32>& mask = baked.maskPixmap;
        // Movement outside the mask does not feed the sound, but it still counts towards the dab
        // spacing below.
        if (mask.Count() == 0 || mask.Get(point.X, point.Y, {}).g != 0) strokeLength += distance;
        paintLength += distance;
        // With interval 0.25, brush size 40 and scale 0.5, a dab is due after 5 pixels.
        isDab = paintLength >= preset.interval * brushes.CurrentBrush()->BrushSize() * intervalScale;
        if (isDab) brushes.Advance(preset.random);
    }
    // Any excess is dropped: after 7 pixels at a spacing of 5, counting starts again at 0, not 2.
    if (isDab) paintLength = 0;
    lastPaintPos = point;

    // Points between dabs still go to the painter, but without a brush. ReportDab() reads the
    // brush's colour and must therefore be called for dabs only.
    Painter().Brush = isDab ? brushes.CurrentBrush() : nullptr;
    Painter().Paint(static_cast<float>(point.X), static_cast<float>(point.Y));
    if (isDab) ReportDab(point, brushes.current_id);
}

void ContourDrawable::ReportDab(Int2D point, int brushId) {
    const bool eraser = Painter().EraserMode;
    const auto& event = eraser ? OnPainterErase : OnPainterDraw;
    if (!event.HasSubscribers()) return;
    // Scaled so that canvases of different scale can exchange dabs: pixel 200 at scale 0.01 is
    // reported as 2, which ReplayDab() turns into pixel 100 on a canvas of scale 0.02.
    const Vector2 position = Vector2(point.X, point.Y) * CanvasCoordSystem().LocalScale().x;
    event(*this, {position.x, position.y, brushId, eraser ? Color32() : Painter().Brush->BrushColor()});
}

void ContourDrawable::UpdatePaintSound() {
    // A listener to this frame's dabs may have switched the zone off, and the sound with it.
    if (!drawingEnabled) return;
    const Settings& settings = *Settings::Instance();
    ActivePreset().UpdateSound(Painter().EraserMode, strokeLength,
                               {settings.PaintSoundDecay, settings.PaintSoundTau, settings.PaintSoundScale});
}

void ContourDrawable::MyDraw(float x, float y, Color32 color, int brushId) {
    Settings::Instance()->MarkerColor = color;
    ReplayDab({x, y}, brushId, false);
}

void ContourDrawable::MyDrawEraser(float x, float y, int brushId) { ReplayDab({x, y}, brushId, true); }

void ContourDrawable::ReplayDab(Vector2 position, int brushId, bool eraser) {
    // This and the colour set by MyDraw() remain in the shared settings after the replay.
    Settings::Instance()->MarkerIsEraser = eraser;
    Painter().EraserMode = eraser;
    UpdateBrush();
    const std::vector<Ref<CanvasPainterBrush>>& brushes = ActivePreset().GetBrushCollection(*this)->brushes;
    // A dab reported from a brush set that this zone does not have has nothing to replay it with.
    if (brushId < 0 || brushId >= std::ssize(brushes)) return;
    Painter().Brush = brushes[brushId];

    const Vector2 point = position / CanvasCoordSystem().LocalScale().x;
    Painter().Begin();
    // Goes straight to the painter instead of through Paint(), so a replayed dab is neither
    // subject to spacing nor reported again, which would echo between listeners.
    Painter().Paint(point.x, point.y);
    EndBatch();
}

void ContourDrawable::AutoWin() {
    const ContourMetadata* contour = HasTemplate() ? deriv_info.Metadata() : nullptr;
    if (!contour || !contour->RefMap) return;
    const Vector2 cellSize = Vector2(PaintingPixmap().Width(), PaintingPixmap().Height()) /
                             Vector2(contour->RefMap->Width(), contour->RefMap->Height());

    Painter().EraserMode = false;
    UpdateBrush();
    Painter().Begin();
    bool first = true;
    for (const ContourPoint& point : contour->Points) {
        if (OnPencilDrew.HasSubscribers()) {
            OnPencilDrew();
            // A listener may have changed the settings from which the brush is built.
            UpdateBrush();
        }
        // With 512 pixels over 64 cells a cell is 8 pixels wide, so cell 10 lands at 80 plus the
        // canvas offset.
        const Vector2 at = Vector2(canvas_offset.X, canvas_offset.Y) + cellSize * Vector2(point.x, point.y);
        Paint(Int2D::Round(at), std::exchange(first, false));
    }
    EndBatch();
    MySave();
}

std::vector<int> ContourDrawable::PaintPath_Indices() const {
    const ContourMetadata* contour = deriv_info.Metadata();
    // Without metadata the path count is 0, which filters out all numbers and gives an empty list.
    return ParsePaintPathOrder(PaintPath_Order, contour ? static_cast<int>(contour->PaintPaths.size()) : 0);
}

}  // namespace Tavo::ToolKit
