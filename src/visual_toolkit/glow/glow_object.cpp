/*
 * Shows an object's children as a blurred, tinted picture on a quad. A camera made at the start
 * renders them, and its events frame each render: BeforeGlow measures the area, sizes the texture,
 * hides the quad and flattens the object, the camera's effect blurs the picture, and AfterGlow
 * restores the object and shows the quad. The corners in planeVertices tie the steps together:
 * they must be set before the camera is aimed, because its aspect is measured from them.
 */
#include "visual_toolkit/glow/glow_object.h"

#include <algorithm>

#include "foundation/scene/engine_extensions.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D {
namespace {

using EngineExtensions::Dispose;

/// In the order of the quad's vertices.
constexpr std::array Corners{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
constexpr Vector2 Middle{0.5f, 0.5f};

/// None for a size that no texture can have.
Ref<RenderTexture> TryMakeTexture(glm::ivec2 size) {
    const bool possible = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= LargestPictureSide;
    return possible ? New<RenderTexture>(size.x, size.y) : nullptr;
}

}  // namespace

void Glow2DObject::Describe(Type<Glow2DObject>& type) {
    type.Base<GlowBlurSettings>()
        .Field("SizeMode", &Glow2DObject::SizeMode)
        .Field("StaticRect", &Glow2DObject::StaticRect)
        .Field("PixelsPerUnit", &Glow2DObject::PixelsPerUnit)
        .Field("GlowColor", &Glow2DObject::GlowColor)
        .Field("Additivity", &Glow2DObject::Additivity)
        .Field("AlphaScale", &Glow2DObject::AlphaScale);
}

Bounds Glow2DObject::CalculateBounds(const Transform& transform) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : transform.GetComponentsInChildren<Renderer>()) {
        // The object's own renderer shows the quad, which is not part of what glows.
        if (!renderer->Enabled() || &renderer->transform() == &transform) continue;
        // The first box starts the union; an empty one would pull in the world's origin.
        if (!all) all = renderer->WorldBounds();
        all->Encapsulate(renderer->WorldBounds());
    }
    return all.value_or(Bounds());
}

Ref<Shader> Glow2DObject::GetShader(const Ref<Shader>& shader, std::string_view name) {
    return shader ? shader : Shader::Find(name);
}

// Corners 0 and 3 are the ends of the bottom edge. Halves suit the camera, whose orthographic size
// is half its height.
float Glow2DObject::GlobalWidth() const {
    return Distance(ToGlobalVertex(planeVertices[0]), ToGlobalVertex(planeVertices[3])) / 2;
}

float Glow2DObject::GlobalHeight() const {
    return Distance(ToGlobalVertex(planeVertices[0]), ToGlobalVertex(planeVertices[1])) / 2;
}

// With the default settings, the spread is max(3, 2) + 1 = 4 and the margin is 4 * (1 * 0.5 + 2) *
// 4 = 40 pixels.
float Glow2DObject::BlurMargin() const {
    const float spread = std::max(BlurSize, static_cast<float>(Reduction())) + 1;
    return spread * (static_cast<float>(Downsample) * 0.5f + static_cast<float>(BlurIterations)) * 4;
}

void Glow2DObject::WhenStarted() {
    MakeCamera();
    MakeQuad();
}

void Glow2DObject::WhenDestroyed() {
    renderTexture = Dispose(renderTexture);
    material = Dispose(material);
    mesh = Dispose(mesh);
    // The camera has an object of its own, and removing just the component would leave that
    // behind.
    if (cachedCamera) Destroy(cachedCamera->sceneObject());
}

void Glow2DObject::MakeCamera() {
    const Ref<SceneObject> cameraObject = SceneObject::Create("RenderCamera");
    TransformExtensions::ResetToParent(cameraObject->transform(), transform());
    cachedCamera = cameraObject->AddComponent<Camera>();
    // The camera sits in the object's plane, so only a negative near plane lets it see both sides
    // of it.
    cachedCamera->SetNearClip(-1);
    cachedCamera->SetFarClip(1);
    // Where no child draws, the picture must stay transparent.
    cachedCamera->SetBackgroundColor(Colors::Clear);

    glow2D = cameraObject->AddComponent<Glow2DCameraEffect>();
    glow2D->onPreCull.Subscribe(this, &Glow2DObject::BeforeGlow);
    glow2D->onPostRender.Subscribe(this, &Glow2DObject::AfterGlow);
}

void Glow2DObject::MakeQuad() {
    // Without a size, the quad stays unseen until AfterGlow gives it corners.
    mesh = Mesh::Quad(Vector2(0), Vector2(0));
    sceneObject().GetOrAddComponent<MeshFilter>()->SetSharedMesh(mesh);
    material = New<Material>(GetShader(nullptr, GlowShaderName));
    meshRenderer = sceneObject().GetOrAddComponent<MeshRenderer>();
    meshRenderer->SetSharedMaterial(material);
}

void Glow2DObject::BeforeGlow() {
    static const PropertyId additivityId = "_Additivity";
    static const PropertyId alphaScaleId = "_AlphaScale";
    saveScale = transform().LocalScale();
    material->SetColor(GlowColor);
    if (material->HasProperty(additivityId)) material->SetFloat(additivityId, Additivity);
    if (material->HasProperty(alphaScaleId)) material->SetFloat(alphaScaleId, AlphaScale);
    // Copied for each render, so a change to this component's settings shows in the next picture.
    glow2D->CopyBlurFrom(*this);

    // The camera must neither be flattened with the children nor see the last glow.
    cachedCamera->transform().SetParent(nullptr);
    mesh->SetVertices(std::vector<Vector3>(Corners.size()));
    UpdateRect();
    UpdateTextureSize();
    // This comes last, because the corners are converted and measured under the full scale. A z
    // scale of 0 brings the children into the object's plane, within the camera's reach of one
    // unit.
    transform().SetLocalScale({Vector2(saveScale), 0});
}

void Glow2DObject::AfterGlow() {
    transform().SetLocalScale(saveScale);
    TransformExtensions::ResetToParent(cachedCamera->transform(), transform());
    // Without a picture, the quad would show plain white.
    if (renderTexture) mesh->SetVertices({planeVertices.begin(), planeVertices.end()});
}

void Glow2DObject::UpdateRect() {
    switch (SizeMode) {
        case EffectSizeMode::FitChildren: return CoverChildren();
        case EffectSizeMode::Screen: return CoverScreen();
        case EffectSizeMode::Static: return CoverStaticRect();
    }
}

void Glow2DObject::CoverChildren() {
    const Bounds children = CalculateBounds(transform());
    // The margin keeps blurred edges from being cut off. Children of 10 by 6 units, with 40 pixels
    // of margin at 10 per unit, get half sides of 5 + 4 = 9 and 3 + 4 = 7.
    const Vector2 half = Vector2(children.extents) + BlurMargin() / PixelsPerUnit;
    const Rect area = Rect::FromCenterSize(children.center, half * 2.0f);
    const float z = transform().Position().z;
    std::ranges::transform(Corners, planeVertices.begin(),
                           [&](Vector2 corner) { return ToLocalVertex({area.PointAt(corner), z}); });
    Aim({area.Center(), z}, NoRotation, half.y);
}

void Glow2DObject::CoverScreen() {
    const Ref<Camera> mainCamera = Camera::Main();
    // The corners of the last frame then stay in use.
    if (!mainCamera) return;
    const float z = transform().Position().z;
    std::ranges::transform(Corners, planeVertices.begin(),
                           [&](Vector2 corner) { return ToLocalVertex(ProjectVertex(*mainCamera, corner, z)); });
    Aim(ProjectVertex(*mainCamera, Middle, z), mainCamera->transform().Rotation(), mainCamera->OrthographicSize());
}

void Glow2DObject::CoverStaticRect() {
    std::ranges::transform(Corners, planeVertices.begin(), [&](Vector2 corner) { return GetRectVertex(corner); });
    // GlobalHeight measures the corners set just above. The rectangle turns with the object, so
    // the camera takes the same rotation.
    Aim(ToGlobalVertex(GetRectVertex(Middle)), transform().Rotation(), GlobalHeight());
}

// Expects the corners to be in place. A 4 by 2 rectangle under a scale of (2, 1) is 8 by 2 in the
// world, which gives a half height of 1 and an aspect of 4 / 1 = 4.
void Glow2DObject::Aim(Vector3 position, const Quaternion& rotation, float halfHeight) {
    TransformExtensions::ResetToParent(cachedCamera->transform(), nullptr, position, rotation, Vector3(1));
    cachedCamera->SetOrthographicSize(halfHeight);
    // The quad's shape, not the texture's, which differs under an uneven scale.
    if (GlobalHeight() > 0) cachedCamera->SetAspect(GlobalWidth() / GlobalHeight());
}

Vector3 Glow2DObject::ProjectVertex(const Camera& camera, Vector2 fraction, float z) {
    // The object's z replaces the camera's depth, so the quad lies in the object's plane.
    return {Vector2(camera.ViewportToWorld({fraction, 0})), z};
}

glm::ivec2 Glow2DObject::CalculateTextureSize() const {
    if (SizeMode == EffectSizeMode::Screen) {
        // A frame without a main camera must not switch the glow off for good.
        const Camera& viewer = Camera::Main() ? *Camera::Main() : *cachedCamera;
        return {viewer.PixelWidth(), viewer.PixelHeight()};
    }
    const Vector2 units =
        SizeMode == EffectSizeMode::Static ? StaticRect.Size() : Vector2(GlobalWidth(), GlobalHeight());
    // A static rectangle of 4 by 3 units at 100 pixels per unit gives 400 by 300.
    return {RoundToInt(units.x * PixelsPerUnit), RoundToInt(units.y * PixelsPerUnit)};
}

void Glow2DObject::UpdateTextureSize() {
    const glm::ivec2 size = CalculateTextureSize();
    // A steady size keeps one texture across frames.
    if (!renderTexture || renderTexture->Size() != Vector2(size)) {
        Dispose(renderTexture);
        renderTexture = TryMakeTexture(size);
    }
    // BeforeGlow is called only from this camera's render, so while its object is off, nothing is
    // measured.
    cachedCamera->sceneObject().SetActive(renderTexture != nullptr);
    cachedCamera->SetTargetTexture(renderTexture);
    material->SetMainTexture(renderTexture);
    meshRenderer->SetSharedMaterial(material);
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D
