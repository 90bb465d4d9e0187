/*
 * Turns a zone's size on screen into a painting size in pixels, and builds on it the coordinate
 * system, painter, pixel map and texture that strokes land in. Resolution decides the texture
 * size, that size the extent of one pixel, and the pixel the scale under which the painter's tiles
 * hang. Results are kept in the zone's fields, so a later camera move does not change them by
 * itself. An existing `PaintingTexture` overrides the calculated size. Paint travels from the
 * tiles into the pixel map and from there into the texture, and a new painter is filled the
 * opposite way, from the map.
 */
#include <algorithm>

#include "drawing/contour/completeness_scan.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/mesh/mesh_utils.h"
#include "foundation/scene/scene_object_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "foundation/scene/transform_spaces.h"
#include "foundation/screen/platform_utils.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

constexpr float RootOfTwo = 1.4142135f;
constexpr float TileOutlineWidth = 2;

/// Coarser where the zone has more pixels than the device can bake in time.
float MeasuredResolution(Int2D sizeOnScreen) {
    const float budget =
        Settings::MaxBakingPixels > 0 ? Settings::MaxBakingPixels : Screen::Size().x * Screen::Size().y;
    const float pixels = static_cast<float>(sizeOnScreen.X) * static_cast<float>(sizeOnScreen.Y);
    // A zone of 2000 by 1000 screen pixels against a budget of 1,000,000 gives 2, unless
    // `AutoSpatialResolution` is larger. The floor of 1 keeps small zones from getting a finer
    // grid than the screen here.
    return std::max({Settings::AutoSpatialResolution, 1.0f, pixels / budget});
}

/// Coarser on a screen that is denser than the zone was made for.
float DensityResolution(const Settings& settings, float pixelsPerCmOverride) {
    // A negative override means that the zone has none; zero counts as given, and then leaves the
    // resolution undivided.
    const float density = pixelsPerCmOverride >= 0 ? pixelsPerCmOverride : settings.PixelsPerCm;
    // With 100 pixels per cm wanted on a screen of 200, the ratio is 0.5 and the resolution
    // doubles. The cap at 1 leaves it unchanged on a less dense screen.
    return settings.SpatialResolution / (density > 0 ? std::min(density / PlatformUtils::PixelsPerCm(), 1.0f) : 1);
}

Int2D WithLongerSide(Vector2 size, int longerSide) {
    // For 800 by 400 and a longer side of 512 the shares are 1 and 0.5, which makes 512 by 256.
    const Vector2 shares(std::min(1.0f, size.x / size.y), std::min(1.0f, size.y / size.x));
    return Int2D::Max(Int2D(shares * static_cast<float>(longerSide)), {1, 1});
}

Ref<LineRenderer> AddOutline(const TextureTile& tile) {
    const auto line = tile.tfm->sceneObject().AddComponent<LineRenderer>();
    // The points set later are vertices of the tile's own mesh, so the line has to follow the
    // tile's transform.
    line->SetUsesWorldSpace(false);
    line->SetWidthMultiplier(TileOutlineWidth);
    line->SetColor(Colors::Black);
    return line;
}

}  // namespace

Ref<Mesh> ContourDrawable::DrawingZoneMesh() const { return SceneObjectExtensions::GetRendererMesh(sceneObject()); }

Bounds ContourDrawable::DrawingZoneBounds() const {
    // A zone with a template must have a mesh here, since it is dereferenced unchecked.
    if (HasTemplate()) return MeshUtils::CalculateBounds(*DrawingZoneMesh());

    // A free canvas needs one of these two cameras, as its bounds are derived from the view.
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Camera::Current();
    const Vector3 view = camera->ScreenToWorld(Screen::Size()) - camera->ScreenToWorld(Vector2(0));
    const auto localLength = [&](Vector3 side) {
        return Length(transform().InverseTransformVector(transform().Position() + side));
    };
    return Bounds::FromCenterSize(Vector3(0), {localLength({view.x, 0, 0}), localLength({0, view.y, 0}), 0});
}

Rect ContourDrawable::DrawingZoneFullRect() const {
    if (HasTemplate()) return MeshUtils::FullUVRect(DrawingZoneMesh());
    const Bounds bounds = DrawingZoneBounds();
    return Rect::FromPositionSize(bounds.Min(), bounds.Size());
}

Vector2 ContourDrawable::CalcScaledSize(float spatialResolution) const {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 origin = transform().Position();
    // Without a main camera, world units stand in for screen pixels.
    const auto onScreen = [&](Vector3 point) { return Vector2(camera ? camera->WorldToScreen(point) : point); };
    const auto pixelsAlong = [&](Vector3 side) {
        // Measuring between two projected points lets the zone's rotation and scale count. A side
        // of 600 screen pixels at a resolution of 2 yields 300.
        return Distance(onScreen(origin + transform().TransformVector(side)), onScreen(origin));
    };
    const Rect rect = DrawingZoneFullRect();
    return Vector2(pixelsAlong({rect.width, 0, 0}), pixelsAlong({0, rect.height, 0})) / spatialResolution;
}

Int2D ContourDrawable::CalcRequiredTextureSize(float spatialResolution) const {
    // At least one pixel each way, because `LocalPixelSize` divides by this size.
    return Int2D::Max(Int2D::Round(CalcScaledSize(spatialResolution)), {1, 1});
}

float ContourDrawable::FinalSpatialResolution() {
    if (finalSpatialResolution <= 0) {
        const Settings& settings = *Settings::Instance();
        const float resolution = Settings::PerformanceMeasured
                                     ? MeasuredResolution(CalcRequiredTextureSize(1))
                                     : DensityResolution(settings, deriv_info.PixelsPerCmOverride);
        // The zone's own factor goes in before the clamp, so it cannot push the result past the
        // limits in the settings.
        finalSpatialResolution =
            Clamp(SpatialResolution * resolution, settings.SpatialResolutionMin, settings.SpatialResolutionMax);
    }
    return finalSpatialResolution;
}

Int2D ContourDrawable::PaintingTextureSize() {
    if (PaintingTexture) return {PaintingTexture->Width(), PaintingTexture->Height()};
    if (paintingTextureSize.Max() <= 0) {
        const float resolution = FinalSpatialResolution();
        const int longerSide = Settings::Instance()->DrawableResolutionOverride;
        // With an override only the proportions of the scaled size matter; the resolution cancels
        // out in `WithLongerSide`.
        paintingTextureSize = longerSide > 0 ? WithLongerSide(CalcScaledSize(resolution), longerSide)
                                             : CalcRequiredTextureSize(resolution);
    }
    return paintingTextureSize;
}

Int2D ContourDrawable::RecalculatePaintingTextureSize() {
    // A mask that is baked already fixes the size, whatever the camera has done since.
    paintingTextureSize = baked.maskPixmap.Size();
    // If the mask's size is not above zero, this call works the size out afresh. An existing
    // `PaintingTexture` still takes precedence.
    return PaintingTextureSize();
}

Vector2 ContourDrawable::LocalPixelSize() {
    const Int2D size = PaintingTextureSize();
    return DrawingZoneFullRect().Size() / Vector2(size.X, size.Y);
}

float ContourDrawable::PixelSize() {
    // The diagonal over the root of two is the side of a square pixel, and a mean for an oblong
    // one: 3 by 4 gives about 3.54. The check also keeps an early call from fixing the texture
    // size.
    return IsDrawingInitialized() ? Length(transform().TransformVector({LocalPixelSize(), 0})) / RootOfTwo : 1;
}

int ContourDrawable::TileSize() {
    // Without settings the size stays unset, and the next call tries again.
    if (const auto settings = Settings::Instance(); settings && tileSize <= 0) tileSize = settings->TileSize;
    return tileSize;
}

Transform& ContourDrawable::CanvasCoordSystem() {
    if (!canvasCoordSystem) {
        const Vector2 pixel = LocalPixelSize();
        // With an offset of 1 the origin lies half a pixel before the rectangle's corner, so
        // canvas point (1, 1) falls half a pixel inside it, on the first pixel's centre.
        const Vector2 origin = DrawingZoneFullRect().Min() + pixel * (0.5f - Vector2(canvas_offset.X, canvas_offset.Y));
        CreateCanvasCoordSystem({origin, 0}, {pixel, 1});
    }
    return canvasCoordSystem->transform();
}

void ContourDrawable::CreateCanvasCoordSystem(Vector3 position, Vector3 scale) {
    Destroy(canvasCoordSystem);
    canvasCoordSystem = SceneObject::Create("CanvasCoordSystem");
    TransformExtensions::ResetToParent(canvasCoordSystem->transform(), transform(), position, scale);
}

CanvasPainter_CPU& ContourDrawable::Painter() {
    if (painter) return *painter;

    const auto fresh = New<CanvasPainter_CPU>();
    fresh->BackgroundColor = ToColor32(Colors::White);
    fresh->TileSize = TileSize();
    fresh->Parent = CanvasCoordSystem();
    fresh->CanvasMaterial = MakeCanvasMaterial();
    fresh->CanvasMaterial->SetRenderQueue(RenderQueue_Painter);
    if (!baked.allowedTiles.empty()) fresh->AllowedTiles = baked.allowedTiles;
    // An earlier painting goes back into the tiles, so that new dabs add to it. A measured set of
    // nonempty tiles is passed along; in reproduction mode, which is not measured, the painter
    // gets none.
    if (HasTemplate() && paintingPixmap) {
        fresh->Begin();
        fresh->InitFromPixmap(*paintingPixmap, canvas_offset.X, canvas_offset.Y,
                              NonemptyTiles && !ReproductionMode() ? &*NonemptyTiles : nullptr);
        fresh->End();
    }
    // Set only now, so nothing called above may ask for `Painter()`, or it would start building a
    // second one.
    painter = fresh;
    return *painter;
}

Ref<Material> ContourDrawable::MakeCanvasMaterial() {
    if (!HasTemplate() || ReproductionMode()) return CanvasPainter::DefaultCanvasMaterial();

    const auto onCanvas = [&](Vector2 corner) {
        return Vector2(
            VectorExtensions::InverseTransformPoint(CanvasCoordSystem(), {corner, 0}, DrawingZone().transform()));
    };
    const Rect rect = DrawingZoneFullRect();
    const Ref<Material> material = RuntimeAssets::MarkGC(Material::Create("Painter/CanvasMaskedShader"));
    // The guide's rectangle in canvas units, as corner and size. Where the guide lies exactly on
    // the zone, a painting of 300 by 200 gives (0.5, 0.5) and (300, 200).
    material->SetVector("_OffsetSize", {onCanvas(rect.Min()), onCanvas(rect.Max()) - onCanvas(rect.Min())});
    UseMask(*material, "_MaskTex");
    return material;
}

Pixmap<Color32>& ContourDrawable::PaintingPixmap() {
    if (!paintingPixmap) {
        // The map is assigned before the upload below, which would otherwise call back into this
        // method without end.
        paintingPixmap = PaintingTexture ? Pixmap<Color32>::FromTexture(*PaintingTexture)
                                         : Pixmap<Color32>(PaintingTextureSize(), BlankPixel);
        UpdatePaintingTexture();
    }
    return *paintingPixmap;
}

void ContourDrawable::UpdatePaintingTexture() {
    // Making the pixel map uploads it.
    if (!paintingPixmap) return void(PaintingPixmap());

    // No measurement composes the painting in this mode, so the tiles are copied here. Subtracting
    // the offset puts canvas point (1, 1) at pixel (0, 0).
    if (ReproductionMode() && painter) {
        for (const auto& [index, tile] : painter->Tiles()) {
            paintingPixmap->Blit(*tile->pixmap, tile->Origin() - canvas_offset);
        }
        composedRevision = canvasRevision;
    }
    // Not `canvasRevision`: outside reproduction mode the map reaches only as far as the last
    // scan, and later dabs are still missing from it.
    shownRevision = composedRevision;
    if (PaintingTexture) {
        // Written in place, so materials that hold this texture need no new assignment.
        PixmapTextureExtensions::ToTexture(*paintingPixmap, PaintingTexture);
        return;
    }

    PaintingTexture = MakeBakedTex(*paintingPixmap, false, true);
    if (!HasTemplate()) return;
    if (ReproductionMode()) {
        PaintingMaterial().SetMainTexture(PaintingTexture);
    } else if (Settings::Instance() && !LoadedUserTextureMaterial) {
        PaintingMaterial().SetTexture("_PaintingTex", PaintingTexture);
    }
}

void ContourDrawable::OutlineTiles() {
    // Outlining alone does not bring a painter into being.
    if (!painter) return;
    if (!debugTilesMaterial) {
        debugTilesMaterial = RuntimeAssets::MarkGC(Material::Create("Unlit/TintedTextureShader"));
        debugTilesMaterial->SetColor(Colors::Black);
    }
    for (const auto& [index, tile] : painter->Tiles()) {
        // A tile's quad comes from a pool, and may bring the outline of an earlier tile along.
        Ref<LineRenderer> line = tile->tfm->GetComponent<LineRenderer>();
        if (!line) line = AddOutline(*tile);
        std::vector<Vector3> corners = tile->mesh->Vertices();
        // Repeating the first corner closes the loop; four corners become five points.
        corners.push_back(corners.front());
        line->SetPoints(std::move(corners));
        line->SetSharedMaterial(debugTilesMaterial);
        // Keeps a hidden tile from leaving its outline on screen.
        line->SetEnabled(tile->GetRenderer()->Enabled());
    }
}

}  // namespace Tavo::ToolKit
