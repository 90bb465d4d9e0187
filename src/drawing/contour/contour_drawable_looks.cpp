/*
 * Builds what a zone looks like: its materials, its baked textures and the child object that shows
 * the drawing zone. Each is made on first request and then cached. Where BakeIsPossible() holds,
 * BakeTextures() turns the distance-field mask into ready textures in one pass and keeps them in
 * `baked`, whose mask pixmap the saving and stroke code read as well; otherwise the materials use
 * the mask of `deriv_info` directly. The average colour is kept here too, as sums with a weight,
 * and can be passed on to sibling objects.
 */
#include "drawing/contour/completeness_scan.h"
#include "drawing/contour/contour_analyzis_settings.h"
#include "drawing/contour/contour_drawable.h"
#include "drawing/contour/mask_baking.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/scene/component_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"
#include "imageprocessing/filters/pixmap_resampling.h"

namespace Tavo::ToolKit {
namespace {

using Settings = ContourAnalyzisSettings;

GuideColors GuideColorsOf(const Material& material) {
    const auto color = [&](PropertyId id) { return ToColor32(material.GetColor(id)); };
    return {color("_ColorR"), color("_ColorG"), color("_ColorB"), color("_ColorA")};
}

// A 3 by 2 grid gives six tiles, (0, 0) to (2, 1); a grid with a zero side gives an empty set.
TileSet AllTiles(Int2D grid) {
    TileSet tiles;
    for (int y = 0; y < grid.Y; ++y) {
        for (int x = 0; x < grid.X; ++x) tiles.Set({x, y}, true);
    }
    return tiles;
}

Ref<Texture2D> AsBakedTexture(const Ref<Texture2D>& texture, bool readable) {
    const auto settings = Settings::Instance();
    texture->SetFilter(settings ? settings->PaintingFilterMode : FilterMode::Bilinear);
    // Clamping keeps filtering at one border from mixing in pixels of the opposite border.
    texture->SetWrap(WrapMode::Clamp);
    texture->Apply(readable);
    return RuntimeAssets::MarkGC(texture);
}

}  // namespace

Ref<Material> ContourDrawable::ZoneMaterial() const {
    // Without an override this needs a settings instance.
    return ZoneMaterialOverride ? ZoneMaterialOverride : Settings::Instance()->DrawingZoneMaterial;
}

Material& ContourDrawable::PaintingMaterial() {
    if (paintingMaterial) return *paintingMaterial;

    if (ReproductionMode()) {
        // Assigned before UpdatePaintingTexture() runs, so a call from there back into this method
        // would meet the early return above rather than build a second material.
        paintingMaterial = RuntimeAssets::MarkGC(deriv_info.DstMat->Copy());
        UpdatePaintingTexture();
    } else {
        // A copy, so that this zone's mask, colour and alphas do not end up in the material held
        // by the settings.
        const Ref<Material> material = RuntimeAssets::MarkGC(Settings::Instance()->FillingAndDrawingMaterial->Copy());
        UseMask(*material, PropertyId::MainTexture());
        // The painting file is filled with this colour too.
        material->SetColor("_ColorR", ZoneMaterial()->GetColor("_ColorR"));
        material->SetTexture("_PaintingTex", PaintingTexture);
        // Both layers start at alpha 0, and nothing in this method raises them.
        material->SetFloat("_FillingAlpha", 0);
        material->SetFloat("_PaintingAlpha", 0);
        paintingMaterial = material;
    }
    paintingShader = paintingMaterial->GetShader();
    return *paintingMaterial;
}

void ContourDrawable::UseMask(Material& material, PropertyId slot) {
    const bool isBaked = BakeIsPossible();
    material.SetTexture(slot, isBaked ? Ref<Texture>(BakedMaskTexture()) : deriv_info.DstMat->MainTexture());
    // A baked mask already holds coverages, so the vector keyword stays off for it; it is on only
    // for a distance field that is used unbaked.
    ContourDerivativeInfo::SetVectorKeyword(material, deriv_info.GenerateDistanceFields && !isBaked);
}

Material& ContourDrawable::DrawingZoneMaterial() {
    if (drawingZoneMaterial) return *drawingZoneMaterial;

    const Ref<Material> material = RuntimeAssets::MarkGC(ZoneMaterial()->Copy());
    material->SetMainTexture(deriv_info.DstMat->MainTexture());
    material->SetRenderQueue(RenderQueue_DrawingZone);
    deriv_info.SetVectorKeyword(*material);
    if (BakeIsPossible()) {
        // The baked texture already contains the guide, so a plain texture shader is enough. The
        // swap has to preserve the render queue set above.
        SetShaderKeepQueue(*material, Shader::Find("Unlit/TintedTextureShader"));
        material->SetMainTexture(BakedZoneTexture());
    }
    drawingZoneMaterial = material;
    return *drawingZoneMaterial;
}

SceneObject& ContourDrawable::DrawingZone() {
    if (drawingZone) return *drawingZone;

    // Comes before the object is created, so a failure while baking does not leave a half-built
    // zone in `drawingZone`.
    Material& material = DrawingZoneMaterial();
    drawingZone = SceneObject::Create("<DrawingZone>");
    TransformExtensions::ResetToParent(drawingZone->transform(), transform());
    // The GetComponent() call further down expects the renderer that this copy puts on the new
    // object.
    ComponentExtensions::CopyTo(OwnRenderer(), *drawingZone);

    const Bounds bounds = DrawingZoneMesh()->GetBounds();
    const auto collider = drawingZone->AddComponent<BoxCollider>();
    collider->center = bounds.center;
    collider->size = bounds.Size();

    const auto renderer = drawingZone->GetComponent<Renderer>();
    renderer->SetSharedMaterial(material);
    // In reproduction mode the zone is not drawn, but its object and collider still exist.
    renderer->SetEnabled(!ReproductionMode());
    return *drawingZone;
}

bool ContourDrawable::BakeIsPossible() const {
    const auto settings = Settings::Instance();
    return settings && settings->BakeDistanceFields && deriv_info.GenerateDistanceFields && !deriv_info.UseSource;
}

Ref<Texture2D> ContourDrawable::BakedMaskTexture() {
    // One bake fills both textures, so asking for the mask first makes a later request for the
    // zone texture free, and the other way round. Without settings the result stays null.
    if (!baked.maskTexture) BakeTextures();
    return baked.maskTexture;
}

Ref<Texture2D> ContourDrawable::BakedZoneTexture() {
    if (!baked.zoneTexture) BakeTextures();
    return baked.zoneTexture;
}

void ContourDrawable::BakeTextures() {
    if ((baked.maskTexture && baked.zoneTexture) || !Settings::Instance()) return;
    Texture& mask = *deriv_info.DstMat->MainTexture();
    // `baked` is replaced as a whole, so if one texture is missing both are made anew. The value
    // is present because the static overload returns nothing only without settings, which is ruled
    // out above.
    baked = BakeTextures(PaintingTextureSize(), mask, deriv_info.MaskDFSize, ZoneMaterial()).value();
}

std::optional<BakedZone> ContourDrawable::BakeTextures(Int2D size, Texture& mask, Vector2 maskDFSize,
                                                       const Ref<Material>& zoneMaterial) {
    const auto settings = Settings::Instance();
    if (!settings) return std::nullopt;
    const GuideColors colors = GuideColorsOf(zoneMaterial ? *zoneMaterial : *settings->DrawingZoneMaterial);

    Pixmap<Color32> coverages = Pixmap<Color32>::FromTexture(mask);
    // Resampling precedes BakeCoverages() because a distance field can be interpolated and still
    // yield a sharp edge, whereas resized coverages would blur. The edge width below is therefore
    // computed for the target size.
    PixmapResampling::Resample(coverages, size.X, size.Y, false);
    BakeCoverages(coverages,
                  {EdgeWidth(maskDFSize, size), settings->BakeCutoffLevelOffset, settings->DashContourRatio});
    // Without the dotted line a pixmap of the same size is still made, so the zone texture exists
    // and the zone counts as baked.
    const Pixmap<Color32> guide = BakeDottedLine ? ComposeGuide(coverages, colors) : Pixmap<Color32>(size);
    // The textures first, so that the coverages can be moved rather than copied.
    Ref<Texture2D> maskTexture = MakeBakedTex(coverages, false, false);
    Ref<Texture2D> zoneTexture = MakeBakedTex(guide, false, false);
    return BakedZone{.maskPixmap = std::move(coverages),
                     .allowedTiles = AllTiles(TileGridSize(size, settings->TileSize)),
                     .maskTexture = std::move(maskTexture),
                     .zoneTexture = std::move(zoneTexture)};
}

Ref<Texture2D> ContourDrawable::MakeBakedTex(const Pixmap<Color32>& pixmap, bool mipmap, bool readable) {
    return AsBakedTexture(PixmapTextureExtensions::ToTexture(pixmap, mipmap), readable);
}

Ref<Texture2D> ContourDrawable::MakeBakedTex(int width, int height, ByteSpan rgba, bool mipmap, bool readable) {
    // RGBA32 takes four bytes per pixel, so 64 by 32 pixels without mipmaps need 8192 bytes in
    // `rgba`.
    const auto texture = New<Texture2D>(width, height, TextureFormat::RGBA32, mipmap);
    texture->LoadRawData(rgba);
    return AsBakedTexture(texture, readable);
}

int ContourDrawable::BakingPerformanceTest() {
    // Does nothing if both textures exist already, so a measurement needs a drawable that has not
    // been baked.
    BakeTextures();
    const int pixels = baked.maskPixmap.Count();
    ResetDrawable();
    return pixels;
}

Color32 ContourDrawable::AverageColor() const {
    // Also guards the division: no weight yields the default colour. Sums of 400, 200 and 0 at
    // weight 2 yield 200, 100 and 0, with alpha 255.
    if (colorSums.w <= 0) return {};
    const auto average = [&](float sum) { return static_cast<std::uint8_t>(ToInt(Clamp(sum / colorSums.w, 0, 255))); };
    return {average(colorSums.x), average(colorSums.y), average(colorSums.z), 255};
}

void ContourDrawable::AssignAverageColor(float r, float g, float b, float a) {
    colorSums = {r, g, b, a};
    const Ref<Transform> parent = transform().Parent();
    if (!RecolorSubstituteFrames || !parent) return;

    // The underscore belongs to the match: for a zone "Sky" it finds "Sky_1", but neither "Sky2"
    // nor "Sky" itself.
    const std::string prefix = Name() + "_";
    for (const Ref<Transform>& sibling : parent->Children()) {
        const Ref<Renderer> renderer =
            sibling->Name().starts_with(prefix) ? sibling->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        const Ref<Material> material = renderer->OwnMaterial();
        if (material->HasProperty(PropertyId::MainColor())) {
            // The sibling keeps its own alpha, since the average's alpha says nothing about how
            // transparent the frame should be.
            material->SetColor(ToColor(AverageColor()).WithAlpha(material->GetColor().a));
        }
    }
}

}  // namespace Tavo::ToolKit
