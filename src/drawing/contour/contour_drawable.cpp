/*
 * Takes a zone through loading, fading in, painting, fading out and release. SetDrawingEnabled
 * flips the flag and InitDrawing prepares the zone or ends the stroke; EachFrame then moves
 * FadeAlpha towards 1 or 0, and paints and measures while drawing is on. When FadeAlpha is back at
 * 0, FinishFadeOut gives up the canvas and saves the painting. ApplyFadeAlpha passes the fade on
 * to the tiles and to the zone's own renderer, which trade places. The tiles' paint must be
 * composed into the painting texture before the canvas is destroyed.
 */
#include "drawing/contour/contour_drawable.h"

#include <algorithm>

#include "drawing/canvas/antialias_updater.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/scene/engine_extensions.h"

namespace Tavo::ToolKit {
namespace {

template <class... T>
void DestroyAndForget(Ref<T>&... objects) {
    ((objects = EngineExtensions::Dispose(objects)), ...);
}

}  // namespace

void ContourDrawable::Describe(Type<ContourDrawable>& type) {
    type.Field("deriv_info", &ContourDrawable::deriv_info)
        .Field("ZoneMaterialOverride", &ContourDrawable::ZoneMaterialOverride)
        .Field("SpatialResolution", &ContourDrawable::SpatialResolution)
        .Field("AutoDraw", &ContourDrawable::AutoDraw)
        .Field("RecolorSubstituteFrames", &ContourDrawable::RecolorSubstituteFrames)
        .Field("LoadUserDataAtStart", &ContourDrawable::LoadUserDataAtStart)
        .Field("SaveTilesGlobal", &ContourDrawable::SaveTilesGlobal)
        .Field("SaveScale", &ContourDrawable::SaveScale)
        .Field("FillingAlphaMax", &ContourDrawable::FillingAlphaMax)
        .Field("ShowHintAnimation", &ContourDrawable::ShowHintAnimation)
        .Field("UpdateAntialiasing", &ContourDrawable::UpdateAntialiasing)
        .Field("PaintPath_Order", &ContourDrawable::PaintPath_Order);
}

void ContourDrawable::WhenStarted() {
    Destroy(GetComponent<Collider3D>());
    started = true;
    LoadIfWanted();
}

void ContourDrawable::WhenEnabled() {
    // An enabling before the start is left to WhenStarted; later ones load again, until
    // ResetDrawable clears LoadUserDataAtStart.
    if (started) LoadIfWanted();
}

// Hidden, the zone no longer feeds its painting sound, which would go on at the level it had.
void ContourDrawable::WhenDisabled() { ClearBrushes(); }

void ContourDrawable::LoadIfWanted() {
    // Without a settings object the zone cannot be drawn on, so its saved painting is loaded in
    // any case.
    if (LoadUserDataAtStart || !ContourAnalyzisSettings::Instance()) ForceLoadUserPainting();
}

void ContourDrawable::WhenDestroyed() {
    // Materials and textures go with their last holder, which may be the renderer of a clone.
    StopProcessingThread();
    ClearBrushes();
    DestroyCanvas();
}

void ContourDrawable::EachFrame() {
    const auto settings = ContourAnalyzisSettings::Instance();
    if (!settings) return;
    if (settings->DebugTiles) OutlineTiles();
    const bool isIdle = !drawingEnabled && FadeAlpha == 0 && !IsLiving();
    if (LoadedUserTextureMaterial || deriv_info.UseSource || isIdle) return;

    // Comes before the check below, so the canvas is given up in the same frame in which the alpha
    // reaches 0.
    Fade(settings->ZoneFadeDuration);
    RememberCamera();
    if (drawingEnabled) {
        PaintNow();
        UpdateCompleteness(*settings);
    } else if (IsLiving() && FadeAlpha == 0) {
        FinishFadeOut();
    }
}

void ContourDrawable::EachFixedStep() {
    // In reproduction mode the zone paints here in addition to EachFrame.
    if (drawingEnabled && ReproductionMode() && !deriv_info.UseSource && ContourAnalyzisSettings::Instance())
        PaintNow();
}

void ContourDrawable::SetDrawingEnabled(bool value) {
    // Setting the same value again does nothing. The handlers already see the new value, but
    // InitDrawing may still take it back.
    if (std::exchange(drawingEnabled, value) == value) return;
    (value ? OnStartDrawDetail : OnEndDrawDetail)(*this);
    InitDrawing();
}

void ContourDrawable::InitDrawing() {
    if (!drawingEnabled) {
        EndStroke();
        ClearBrushes();
        if (IsComplete) NextOnComplete = false;
        return;
    }
    if (deriv_info.UseSource) return;

    if (!IsDrawingInitialized()) {
        ResetDrawable();
        // ResetDrawable has just cleared both flags, so they are set after it. A zone that still
        // has its working data skips this block and keeps its painting and completeness.
        drawingEnabled = true;
        NextOnComplete = true;
        if (ShowHintAnimation) OnHintWanted(*this);
    }
    const auto settings = ContourAnalyzisSettings::Instance();
    if (LoadedUserData() || !settings) {
        drawingEnabled = false;
        return;
    }
    BeginFadeIn(*settings);
}

void ContourDrawable::BeginFadeIn(ContourAnalyzisSettings& settings) {
    // With the limit at 0.8, a zone opened again at 0.9 loses the flag, while a fresh one at 0
    // keeps it.
    if (Completeness >= settings.ResetCompletenessAt) NextOnComplete = false;
    TextureTile::filter_mode = settings.PaintingFilterMode;
    if (!NonemptyTiles) NonemptyTiles.emplace();
    RecalculatePaintingTextureSize();
    CompletenessIsCalculated = true;
    // Must be set before ApplyFadeAlpha below, which chooses by it how the zone's own renderer
    // takes part.
    FadeDirection = 1;

    if (HasTemplate()) {
        if (!IsLiving()) ShowMaterial(PaintingMaterial());
        if (ReproductionMode()) settings.MarkerColor = deriv_info.MostCommonColor;
    }
    const bool isBlankCanvas = Painter().Tiles().empty() && !HasTemplate();
    // A blank free canvas has nothing to fade in, so it starts at full alpha, as does reproduction
    // mode.
    ApplyFadeAlpha(ReproductionMode() || isBlankCanvas ? 1 : 0, 1);
}

void ContourDrawable::Fade(float duration) {
    // At 0.02 s a frame, a duration of 2 s gives steps of 0.01, or 100 frames. A duration of 0 or
    // less jumps to the end and avoids the division.
    const float distance = ReproductionMode() || duration <= 0 ? 1 : Time::Delta() / duration;
    const float step = drawingEnabled ? distance : -distance;
    const float alpha = Clamp01(FadeAlpha + step);
    if (alpha != FadeAlpha) ApplyFadeAlpha(alpha, step);
}

void ContourDrawable::ApplyFadeAlpha(float alpha, float step) {
    if (HasTemplate()) {
        if (!drawingEnabled && (FadeAlpha == 1 || shownRevision != canvasRevision)) {
            // The zone's own renderer is about to show the painting, so its texture must be up to
            // date: at the first step of fading out, when FadeAlpha is still 1, and whenever the
            // canvas has changed since.
            ComposePainting();
            UpdatePaintingTexture();
        }
        if (!ReproductionMode()) {
            FadeOwnRenderer(alpha, step);
            DrawingZoneMaterial().SetColor(Colors::White.WithAlpha(alpha));
        }
    }
    // A free canvas has only its tiles to show the painting.
    if (!HasMesh() && FadeDirection >= 0) alpha = std::max(alpha, FadeAlpha);

    if (painter) {
        for (const auto& [index, tile] : painter->Tiles()) {
            tile->material->SetColor(Colors::White.WithAlpha(alpha));
            EnableRendererOnAlpha(tile->GetRenderer(), alpha, false);
        }
    }
    // Stored last, because the code above compares with the previous value.
    FadeAlpha = alpha;
}

// With a FadeDirection below 0 this renderer itself fades with alpha. Otherwise the tiles take
// over from it: fading out at alpha 0.25, it shows the painting in full and the filling at 0.75 of
// its maximum, and at alpha 1 it is switched off.
void ContourDrawable::FadeOwnRenderer(float alpha, float step) {
    Material& material = PaintingMaterial();
    SetShaderKeepQueue(material, alpha == 1 ? Shader::Find("Custom/FillingShader") : paintingShader);
    if (FadeDirection < 0) {
        material.SetFloat("_FillingAlpha", FillingAlphaMax * alpha);
        material.SetFloat("_PaintingAlpha", alpha);
        EnableRendererOnAlpha(OwnRenderer(), alpha, true);
    } else {
        material.SetFloat("_FillingAlpha", step > 0 ? 0 : (1 - alpha) * FillingAlphaMax);
        material.SetFloat("_PaintingAlpha", alpha == 1 ? 0 : 1);
        EnableRendererOnAlpha(OwnRenderer(), 1 - alpha, true);
    }
}

void ContourDrawable::EnableRendererOnAlpha(const Ref<Renderer>& renderer, float alpha, bool applyAlpha) {
    const bool visible = alpha != 0;
    if (renderer) renderer->SetEnabled(visible);
    if (!applyAlpha || !PaintingMaterial().HasProperty(PropertyId::MainColor())) return;

    const Color color = PaintingMaterial().GetColor();
    // Remembers the alpha only while it is not 0, so hiding twice does not lose it: 0.6 is set to
    // 0, stays remembered, and comes back when the renderer is shown.
    if (!visible && color.a != 0) alphaBeforeHide = color.a;
    PaintingMaterial().SetColor(color.WithAlpha(visible ? alphaBeforeHide : 0));
}

void ContourDrawable::SetShaderKeepQueue(Material& material, const Ref<Shader>& shader) {
    // Read before the shader changes and written back after, so the material keeps its place in
    // the drawing order.
    const int queue = material.RenderQueue();
    material.SetShader(shader);
    material.SetRenderQueue(queue);
}

// Runs once after each reset, and tries again in later frames while there is no main camera. The
// size is kept relative to PixelSize and the position relative to the zone.
void ContourDrawable::RememberCamera() {
    if (cameraSizeInitialized || !IsDrawingInitialized()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    CameraSize = camera->OrthographicSize() / PixelSize();
    CameraDiff = camera->transform().Position() - transform().Position();
    cameraSizeInitialized = true;
}

void ContourDrawable::FinishFadeOut() {
    if (drawingEnabled || !IsLiving()) return;
    // Composes once more if the canvas has changed since the texture was last shown. This needs
    // the tiles, so it comes before DestroyCanvas.
    ApplyFadeAlpha(0, -1);
    DestroyCanvas();
    StopProcessingThread();
    if (HasTemplate()) SaveUserPainting();
    if (FadeDirection > 0) WasLoadedFromSave = false;
}

void ContourDrawable::ResetDrawable() {
    if (deriv_info.UseSource) return;
    // Keeps deriv_info, whose template is shown next.
    Dispose(false);
    ShowMaterial(deriv_info.DstMat);
    // Reads drawingEnabled, which is cleared only further down.
    if (const Ref<Renderer> renderer = OwnRenderer(); renderer && drawingEnabled) renderer->SetEnabled(true);
    Destroy(GetComponent<AntialiasUpdater>());

    ContourWeight = ContourCount = 0;
    Completeness = 0;
    NextOnComplete = IsComplete = CompletenessIsCalculated = false;
    AssignAverageColor(0, 0, 0, 1);
    cameraSizeInitialized = false;
    TimeSinceMousePress = 0;
    IgnoreContourRadius = startedOnWidget = false;
    FadeAlpha = 0;
    FadeDirection = 0;
    drawingEnabled = false;
    WasLoadedFromSave = LoadUserDataAtStart = false;
}

void ContourDrawable::MakeUndrawable() {
    ClearBrushes();
    DestroyAndForget(debugTilesMaterial);
    if (!HasTemplate() || ReproductionMode() || LoadedUserTextureMaterial) return;

    if (IsLiving()) {
        // The tiles are about to go, so the zone's own renderer takes over at once.
        SetDrawingEnabled(false);
        // Composes the painting only with drawing switched off, hence the order of these two
        // calls.
        ApplyFadeAlpha(0, -1);
    }
    // Spares the painting's material and texture, which the zone's renderer goes on showing.
    ReleaseWorkingData();
}

void ContourDrawable::Dispose(bool clearDerivInfo) {
    ClearBrushes();
    if (clearDerivInfo) deriv_info = {};
    ReleaseWorkingData();
    DestroyAndForget(paintingMaterial, LoadedUserTextureMaterial, debugTilesMaterial, baked.maskTexture,
                     PaintingTexture);
    // It may have come from a painting file.
    tileSize = 0;
}

// Stops the thread before any of the data is dropped. The revisions go back to 0 together, because
// a difference between them would call for composing.
void ContourDrawable::ReleaseWorkingData() {
    StopProcessingThread();
    DestroyCanvas();
    smoother.EndStroke();
    NonemptyTiles.reset();
    paintingPixmap.reset();
    baked.allowedTiles.Clear();
    baked.maskPixmap = {};
    DestroyAndForget(baked.zoneTexture);
    canvasRevision = composedRevision = shownRevision = 0;
}

void ContourDrawable::DestroyCanvas() {
    // The member is null before Dispose runs, so a second call finds nothing left to dispose of.
    if (painter) std::exchange(painter, nullptr)->Dispose();
    DestroyAndForget(canvasCoordSystem, drawingZone, drawingZoneMaterial);
}

void ContourDrawable::ClearBrushes() {
    // WhenDestroyed also comes here, and the settings object may be gone by then.
    if (const auto settings = ContourAnalyzisSettings::Instance()) settings->ClearBrushCollections(*this);
}

Ref<Renderer> ContourDrawable::OwnRenderer() const { return GetComponent<Renderer>(); }

// Sets the shared material and not a copy, so later changes to that material show on the renderer.
void ContourDrawable::ShowMaterial(const Ref<Material>& material) {
    if (const Ref<Renderer> renderer = OwnRenderer()) renderer->SetSharedMaterial(material);
}

}  // namespace Tavo::ToolKit
