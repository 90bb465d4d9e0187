/*
 * Renders a plane's casters with a camera of its own and spans the result over the view on a quad.
 * WhenCreated makes the camera and the quad; each frame UpdatePlane measures the shadows, fits
 * projection and texture to them and follows the main camera. During the render, BeforeCull lays
 * the casters on the plane, and AfterRender sets the quad's corners and puts everything back, so
 * the two have to come in pairs. Either renderTexture or texture2D holds the shadows, or neither
 * as a filter.
 */
#include "visual_toolkit/shadows/shadow_plane.h"

#include <algorithm>

#include "foundation/mesh/mesh_sprite_helper.h"
#include "foundation/scene/engine_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "visual_toolkit/shadows/shader_field.h"
#include "visual_toolkit/shadows/shadow_caster.h"
#include "visual_toolkit/shadows/shadow_manager.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {
namespace {

using EngineExtensions::Dispose;

Vector2 PixelSize(const Camera& camera) { return {camera.PixelWidth(), camera.PixelHeight()}; }

/// The whole pixels of the view that a box of clip space touches.
Rect PixelsUnder(const Bounds& box, Vector2 viewSize) {
    // In a view 200 wide, clip x from -0.505 to 0.25 covers pixels 49 to 125. A box outside the
    // view ends up without a positive size, which IsShadowPossible turns down.
    const Vector2 min = glm::floor((Vector2(box.Min()) + 1.0f) * viewSize / 2.0f);
    const Vector2 max = glm::ceil((Vector2(box.Max()) + 1.0f) * viewSize / 2.0f);
    return Rect::FromMinMax(glm::max(min, 0.0f), glm::min(max, viewSize));
}

/// The projection that shows only these pixels of the camera's view.
Matrix4 ProjectionOf(const Rect& pixels, const Camera& camera, float depth) {
    const Vector2 view = PixelSize(camera);
    // OrthographicSize is half the view's height. At size 5 in a view of 200 by 100, half is 10 by
    // 5, and pixel 50 from the left lies at -5.
    const Vector2 half = camera.OrthographicSize() * Vector2(view.x / view.y, 1);
    const Vector2 min = half * (pixels.Min() / view * 2.0f - 1.0f);
    const Vector2 max = half * (pixels.Max() / view * 2.0f - 1.0f);
    return Ortho(min.x, max.x, min.y, max.y, 0, depth);
}

/// One texel to a pixel, or as many as the budget allows.
glm::ivec2 TextureSizeFor(const Rect& pixels, Vector2 viewSize, float maxResolution) {
    const float screenSide = std::max(viewSize.x, viewSize.y);
    // On a screen of 1920 by 1080, 0.5 allows 960 texels and 512 allows 512; 4000 is cut to 1920.
    const float budget =
        std::ceil(std::min(maxResolution > 1 ? maxResolution : maxResolution * screenSide, screenSide));
    const Vector2 wanted = glm::ceil(pixels.Size());
    const float longest = std::max(wanted.x, wanted.y);
    const float allowed = std::min(budget, longest);
    // Wanted 400 by 200 with 100 allowed gives 100 by 50. The caller has ruled out empty pixels,
    // so the divisor is above 0.
    const Vector2 size = glm::min(glm::ceil(wanted * allowed / longest), allowed);
    return {ToInt(size.x), ToInt(size.y)};
}

bool HasSize(const Ref<Texture>& texture, int width, int height) {
    return texture && texture->Width() == width && texture->Height() == height;
}

}  // namespace

void Shadow2DPlane::Describe(Type<Shadow2DPlane>& type) {
    type.Field("UseRenderTexture", &Shadow2DPlane::UseRenderTexture)
        .Field("ShadowColor", &Shadow2DPlane::ShadowColor)
        .Field("MaxResolution", &Shadow2DPlane::MaxResolution)
        .Field("Fullscreen", &Shadow2DPlane::Fullscreen)
        .Field("CasterShaderTag", &Shadow2DPlane::CasterShaderTag);
    DescribeShaderField(type, "CasterShader", &Shadow2DPlane::CasterShader);
}

Ref<Shadow2DPlane> Shadow2DPlane::Find(std::string_view name) {
    const auto found =
        std::ranges::find_if(instances, [&](const auto& plane) { return plane && plane->Name() == name; });
    return found == instances.end() ? nullptr : *found;
}

void Shadow2DPlane::AddCaster(const Ref<Shadow2DCaster>& caster) {
    // A caster entered twice would be moved twice in one render and save its place on the plane as
    // its own, so that it never got back.
    if (std::ranges::find(casters, caster) == casters.end()) casters.push_back(caster);
}

void Shadow2DPlane::RemoveCaster(const Ref<Shadow2DCaster>& caster) { std::erase(casters, caster); }

void Shadow2DPlane::WhenCreated() {
    instances.emplace_back(this);
    // A size of 0 makes the camera and the quad but no texture; UpdatePlane asks for that once it
    // knows the size.
    Setup(0, 0);
    Show(false);
}

void Shadow2DPlane::WhenEnabled() {
    knownManager = Shadow2DManager::Instance();
    if (knownManager) knownManager->AddPlane(this);
}

void Shadow2DPlane::WhenDisabled() {
    if (knownManager) knownManager->RemovePlane(this);
    Show(false);
}

void Shadow2DPlane::WhenDestroyed() {
    std::erase(instances, Ref<Shadow2DPlane>(this));
    renderTexture = Dispose(renderTexture);
    texture2D = Dispose(texture2D);
    if (planeRenderer) Destroy(planeRenderer->sceneObject());
}

void Shadow2DPlane::Show(bool shown) {
    // Both are missing when Setup found no manager.
    if (camera) camera->SetEnabled(shown);
    if (planeRenderer) planeRenderer->SetEnabled(shown);
}

void Shadow2DPlane::Setup(int width, int height) {
    knownManager = Shadow2DManager::Instance();
    if (!knownManager) return;
    if (!camera) camera = sceneObject().GetOrAddComponent<Camera>();
    if (!planeRenderer) SetupRenderer(*knownManager);
    SetupTexture(*knownManager, width, height);
}

void Shadow2DPlane::SetupRenderer(Shadow2DManager& manager) {
    manager.CheckShaders();
    texturedMaterial = New<Material>(manager.PlaneShader);
    filterMaterial = New<Material>(manager.FilterShader);
    planeMeshFilter = sceneObject().GetOrAddComponent<MeshFilter>();
    // These corners are only a start; SpanQuadOverView replaces them after each render.
    planeMeshFilter->SetSharedMesh(MeshSpriteHelper::SpriteMesh(Rect{-1, -1, 2, 2}));
    planeRenderer = sceneObject().GetOrAddComponent<MeshRenderer>();
}

void Shadow2DPlane::SetupTexture(const Shadow2DManager& manager, int width, int height) {
    const Ref<Texture> texture = InitializeTexture(manager.AsFilter, width, height);
    texturedMaterial->SetMainTexture(texture);
    // Null when texture2D is in use or as a filter, and the camera then draws on the screen.
    camera->SetTargetTexture(renderTexture);
    if (texture) camera->SetPixelRect(Rect::FromPositionSize({0, 0}, texture->Size()));
}

Ref<Texture> Shadow2DPlane::InitializeTexture(bool asFilter, int width, int height) {
    const bool wanted = !asFilter && width > 0 && height > 0;
    // A change of size also discards it, so that the texture keeps matching the measured shadows.
    if (!wanted || !UseRenderTexture || !HasSize(renderTexture, width, height)) renderTexture = Dispose(renderTexture);
    if (wanted && UseRenderTexture && !renderTexture) {
        try {
            renderTexture = New<RenderTexture>(width, height, RenderTextureFormat::ARGB32);
        } catch (const std::invalid_argument&) {
            // Lasts for later frames as well, which then go straight to texture2D until the flag
            // is set again.
            UseRenderTexture = false;
        }
    }

    // Settled after the render texture, so that this one is made only in its absence and the two
    // are not both kept.
    if (!wanted || renderTexture || !HasSize(texture2D, width, height)) texture2D = Dispose(texture2D);
    if (wanted && !renderTexture && !texture2D) texture2D = New<Texture2D>(width, height, TextureFormat::ARGB32);
    return renderTexture ? Ref<Texture>(renderTexture) : Ref<Texture>(texture2D);
}

bool Shadow2DPlane::UpdatePlane(const Shadow2DManager& manager, float zMin, float zMax) {
    const Camera& mainCamera = *Camera::Main();
    int vertexCount = 0;
    Rect pixels;
    const bool shown = IsShadowPossible(manager, zMin, zMax, mainCamera, vertexCount, pixels);
    Show(shown);
    if (!shown) return false;

    // A negative count means nothing was measured; AfterRender has reset the projection, so the
    // camera shows the whole view.
    if (vertexCount >= 0) camera->SetProjection(ProjectionOf(pixels, mainCamera, manager.ShadowSpaceDepth));
    const glm::ivec2 size = TextureSizeFor(pixels, PixelSize(mainCamera), MaxResolution);
    Setup(size.x, size.y);
    FollowCamera(mainCamera);

    const Ref<Material>& material = manager.AsFilter ? filterMaterial : texturedMaterial;
    material->SetColor(ShadowColor);
    planeRenderer->SetSharedMaterial(material);
    return true;
}

bool Shadow2DPlane::IsShadowPossible(const Shadow2DManager& manager, float zMin, float zMax, const Camera& mainCamera,
                                     int& vertexCount, Rect& screenBounds) const {
    vertexCount = Fullscreen || manager.AsFilter ? -1 : 0;
    const Matrix4 worldToClip = mainCamera.Projection() * mainCamera.WorldToCamera();
    const float zPlane = transform().Position().z;
    Bounds bounds;
    bool possible = false;
    for (const Ref<Shadow2DCaster>& caster : casters) {
        if (!caster) continue;
        // Unlike ||, this visits every caster even after one has answered yes; otherwise the
        // bounds would lack the rest and their shadows could be cut off.
        possible |= caster->IsShadowPossible(zMin, zMax, zPlane, CasterAlpha(manager), manager, bounds, vertexCount,
                                             worldToClip);
    }

    screenBounds = vertexCount < 0 ? mainCamera.PixelRect() : PixelsUnder(bounds, PixelSize(mainCamera));
    return possible && screenBounds.width > 0.5f && screenBounds.height > 0.5f;
}

/// A textured quad applies the colour's alpha itself.
float Shadow2DPlane::CasterAlpha(const Shadow2DManager& manager) const { return manager.AsFilter ? ShadowColor.a : 1; }

void Shadow2DPlane::FollowCamera(const Camera& mainCamera) {
    // Taken first, since the next call overwrites the depth with the main camera's.
    const float z = transform().LocalPosition().z;
    transform().SetPosition(mainCamera.transform().Position());
    transform().SetRotation(mainCamera.transform().Rotation());
    transform().SetLocalPosition({Vector2(transform().LocalPosition()), z});
}

void Shadow2DPlane::BeforeCull() {
    // The plane may hang below a caster, and must stay when that moves.
    Transform& own = transform();
    savedPlace = {own.Parent(), own.SiblingIndex(), own.LocalPosition(), own.LocalRotation(), own.LocalScale()};
    if (savedPlace.parent) own.SetParent(nullptr);

    for (const Ref<Shadow2DCaster>& caster : casters) {
        if (!caster || !caster->CanCast() || !knownManager) continue;
        caster->ToShadow(own.Position().z, CasterAlpha(*knownManager), *knownManager);
        // Remembered so that just these are put back, even if the list of casters changes during
        // the render.
        movedCasters.push_back(caster);
    }
    // Otherwise the plane's camera could draw its own quad in among the shadows.
    planeRenderer->SetEnabled(false);

    // For the casters whose own shaders lack these.
    PropertyBlock& globals = Shader::Globals();
    globals.SetColor(PropertyId::MainColor(), Colors::White);
    for (const char* name : {"_MainTex", "_AlphaMap", "_MainTex_Alpha"}) globals.SetTexture(name, Texture2D::White());
}

void Shadow2DPlane::AfterRender() {
    if (texture2D) {
        // Has to come before anything else draws over the shadows on the screen.
        texture2D->ReadPixels({0, 0, texture2D->Width(), texture2D->Height()});
        texture2D->Apply();
    }
    // Needs the projection of this render, so it comes before the resets below.
    SpanQuadOverView();
    planeRenderer->SetEnabled(camera->Enabled());

    for (; !movedCasters.empty(); movedCasters.pop_back()) {
        if (movedCasters.back()) movedCasters.back()->FromShadow(true);
    }
    // Without a parent the object was never detached and has nothing to go back to.
    if (const auto& [parent, siblingIndex, position, rotation, scale] = savedPlace; parent) {
        TransformExtensions::ResetToParent(transform(), parent, position, rotation, scale);
        transform().SetSiblingIndex(siblingIndex);
    }
    camera->SetViewport({0, 0, 1, 1});
    // Drops the cropped projection, which would otherwise still hold in a frame that measures
    // nothing.
    camera->ResetProjection();
    camera->ResetWorldToCamera();
}

void Shadow2DPlane::SpanQuadOverView() {
    std::vector<Vector3> planeVertices;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        // The z of 0 keeps the quad in the object's own plane, whatever depth the viewport point
        // has.
        planeVertices.emplace_back(Vector2(transform().InverseTransformPoint(camera->ViewportToWorld({corner, 0}))), 0);
    }
    PlaneMesh()->SetVertices(std::move(planeVertices));
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
