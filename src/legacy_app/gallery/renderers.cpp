/*
 * Replaces object hierarchies by flat quads that show a picture of them. RendererGo puts a source
 * on a separate layer and chooses the shot by its name or its measured bounds, Photograph moves
 * the source away and renders it once into a texture, and DoRenderers builds the quad beside it.
 * AddComponents then copies what a button needs to go on working. The pagination strip is
 * photographed as a whole, and its buttons share one material while their UVs select a band each.
 * A running depth keeps successive sources apart until Finish resets it.
 */
#include "legacy_app/gallery/renderers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/colliders_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/search.h"
#include "engine/ui/rect_transform.h"
#include "legacy_app/gallery/gallery_render_controller.h"
#include "legacy_app/gallery/item_data.h"

namespace Tavo::Plimsy {
namespace {

constexpr int Samples = 8;
/// A renderer of less than a third of the height so far counts as this much larger on each side.
constexpr float SmallRendererMargin = 40;
// Only the strip is set aside in x and y; the other sources keep the x and y of their target.
constexpr Vector2 StripPlace{1000, 1000};
constexpr float OptionsZ = -100;

std::string Numbered(std::string_view prefix, const Object& source) {
    // The random number can repeat, so such a name is no unique key.
    return fmt::format("{}{}{}", prefix, source.Name(), Random::Range(-9000, 9000));
}

Ref<SceneObject> MakeQuadBeside(const SceneObject& source, std::string name, Vector3 position) {
    // Sharing the source's parent makes the local position mean the same for both. The source's
    // rotation and scale are not taken over.
    const Ref<SceneObject> quad = SceneObject::Create(std::move(name), source.transform().Parent());
    quad->transform().SetLocalPosition(position);
    return quad;
}

/// Calls `copy(from, to)` with a new component of the target, when the source has one of that kind.
template <class T, class Copy>
void CopyComponent(const SceneObject& source, SceneObject& target, Copy copy) {
    if (const Ref<T> original = source.GetComponent<T>()) copy(*original, *target.AddComponent<T>());
}

void CopyRect(const RectTransform& from, RectTransform& to) {
    // Anchors and pivot go first, because the size delta and the anchored position are measured
    // against them.
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition3D(from.AnchoredPosition3D());
}

void CopyWobble(const MyWobbleReaction& from, MyWobbleReaction& to) {
    to.duration = from.duration;
    to.Cycles = from.Cycles;
    to.PowerDecay = from.PowerDecay;
    to.Amplitude = from.Amplitude;
    to.RefractoryTime = from.RefractoryTime;
    to.canReact = from.canReact;
    to.reactToClickOnly = from.reactToClickOnly;
    to.haveSoundEffect = from.haveSoundEffect;
    to.haveBounceEffect = from.haveBounceEffect;
    to.isAnimNeedToPlay = from.isAnimNeedToPlay;
}

void CopyPaginationButton(const SceneObject& source, SceneObject& target) {
    CopyComponent<RectTransform>(source, target, CopyRect);
    CopyComponent<CircleCollider>(source, target, [](const CircleCollider& from, CircleCollider& to) {
        to.radius = from.radius;
        to.offset = from.offset;
    });
    CopyComponent<ButtonItemData>(source, target, [](const ButtonItemData& from, ButtonItemData& to) {
        to.PuckIndex = from.PuckIndex;
        to.indexOfObjectInListForPagination = from.indexOfObjectInListForPagination;
    });
    CopyComponent<ClipPlayer>(source, target, [](const ClipPlayer& from, ClipPlayer& to) {
        to.SetClip(from.Clip());
        to.SetPlaysAutomatically(from.PlaysAutomatically());
    });
    CopyComponent<MyWobbleReaction>(source, target, CopyWobble);

    const auto controller = FindWithTag("Renderer")->GetComponent<GalleryRenderController>();
    // Runs once for each matching child, in child order, so the list position becomes the pack
    // number that the gallery controller uses. A button without a wobble still takes its place, as
    // an unset entry. This must follow the copying of the wobble above.
    controller->newPaginationBtnsList.push_back(target.GetComponent<MyWobbleReaction>());
}

}  // namespace

Ref<Mesh> CreateMeshes::CreateMeshForPaginations(const std::string& name, int index) const {
    constexpr float s = HalfBtnsYSize;
    const auto mesh = New<Mesh>();
    mesh->SetName(name + "_Mesh");
    // The corners run bottom left, bottom right, top left, top right, unlike those in CreateMesh,
    // and the UVs below follow the same order. A half size of 100 gives a square of 200.
    mesh->SetVertices({{-s, -s, 0}, {s, -s, 0}, {-s, s, 0}, {s, s, 0}});
    mesh->SetTriangles({1, 0, 2, 2, 3, 1});
    // The valid places are 0 to 10; beyond them the square has its shape but no part of the
    // picture.
    if (index < 0 || index >= PackCount) return mesh;

    // Each child owns an equal band of the texture's width. With 11 children, index 2 spans 2/11
    // to 3/11, about 0.18 to 0.27, and a strip 2200 wide gives bands of 200, as wide as the
    // square.
    const auto bands = static_cast<float>(transform().ChildCount());
    const float left = static_cast<float>(index) / bands;
    const float right = static_cast<float>(index + 1) / bands;
    mesh->SetUvs(0, {{left, 0}, {right, 0}, {left, 1}, {right, 1}});
    return mesh;
}

void AddComponents::SaveComponents(const SceneObject& source, SceneObject& target) {
    // Tested first, so a name that contains both words is treated as an option. A name with
    // neither gets no components.
    if (NameContains(source, "OPTION")) {
        target.transform().SetLocalPosition({Vector2(source.transform().LocalPosition()), OptionsZ});
        CopyComponent<CircleCollider>(source, target,
                                      [](const CircleCollider& from, CircleCollider& to) { to.radius = from.radius; });
    } else if (NameContains(source, "PAGINATION")) {
        CopyPaginationButton(source, target);
    }
}

void ShowQuad(SceneObject& object, const Ref<Mesh>& mesh, const Ref<Material>& material) {
    // Mesh and material are set as shared, which lets several quads show the same picture without
    // copies.
    object.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void ShowSameQuad(SceneObject& object, const SceneObject& baked) {
    // The baked object must have been through ShowQuad, since both of its components are read
    // without a test.
    ShowQuad(object, baked.GetComponent<MeshFilter>()->SharedMesh(),
             baked.GetComponent<MeshRenderer>()->SharedMaterial());
}

Ref<Mesh> Renderers::CreateMesh(const std::string& name, float width, float height) {
    const float x = width / 2, y = height / 2;
    const auto mesh = New<Mesh>();
    mesh->SetName(name + "_Mesh");
    // The quad is centred on its origin, so a width of 200 runs from -100 to 100, and its UVs
    // cover the whole texture.
    mesh->SetVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
    mesh->SetUvs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

void Renderers::CreateContainerForCam() { renderCAmContainer = SceneObject::Create("RenderCamContainer"); }

void Renderers::RenderList(const std::vector<Ref<SceneObject>>& sources) {
    for (const Ref<SceneObject>& source : sources) RendererGo(source);
}

Ref<SceneObject> Renderers::RendererGo(const Ref<SceneObject>& source) {
    if (!source) return nullptr;
    // The pool still holds the renderers of the previous source, which would enlarge the bounds of
    // this one.
    rendererPool.clear();
    // Needed for the fixed shots too, although they ignore the pool: the camera draws nothing but
    // this layer.
    RecursiveGetRenderersAndSetLayer(source->transform(), Layer);

    if (NameContains(*source, "PAGINATIONS")) {
        // The size is fixed to eleven squares of 200 side by side, which is what the meshes of the
        // buttons expect.
        return DoRenderers(*source, {.size = {2200, 200}, .farClip = 100, .perChild = true, .cameraDistance = 50});
    }
    if (NameContains(*source, "_PERS_CONTROL")) {
        const Vector3 target = source->transform().LocalPosition();
        return DoRenderers(*source,
                           {.size = {486.5f, 536.5f}, .farClip = 1800, .target = target, .cameraDistance = 1000});
    }
    // Measured while the source is still in its place, because the photograph moves it.
    const Bounds bounds = RecalkBoundsFromPool();
    return DoRenderers(*source,
                       {.size = bounds.Size(), .farClip = 500, .target = bounds.center, .cameraDistance = 100});
}

void Renderers::RecursiveGetRenderersAndSetLayer(Transform& transform, int layer) {
    AddRenderer(transform.GetComponent<Renderer>());
    transform.sceneObject().SetLayer(layer);
    for (const Ref<Transform>& child : transform.Children()) RecursiveGetRenderersAndSetLayer(*child, layer);
}

void Renderers::AddRenderer(const Ref<Renderer>& renderer) {
    // Keeps each renderer once and passes over objects that have none.
    if (renderer && std::ranges::find(rendererPool, renderer) == rendererPool.end()) rendererPool.push_back(renderer);
}

Bounds Renderers::RecalkBoundsFromPool() {
    std::erase_if(rendererPool, [](const auto& renderer) { return !renderer; });
    // With nothing to measure the answer is a default Bounds.
    if (rendererPool.empty()) return {};

    // The first renderer fixes the depth of the result: the others are flattened to its z before
    // they are added, so only width and height grow.
    Bounds sum = rendererPool.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : rendererPool) {
        Bounds part = renderer->WorldBounds();
        // The comparison uses the sum so far, so the order of the hierarchy matters. Against a
        // half height of 150, a part of 40 counts as small (120 < 150) and grows to 80, while one
        // of 50 stays as it is.
        if (3 * part.extents.y < sum.extents.y) part.extents += Vector3(Vector2(SmallRendererMargin), 0);
        part.center.z = sum.center.z;
        part.extents.z = 0;
        sum.Encapsulate(part);
    }
    return sum;
}

Ref<SceneObject> Renderers::DoRenderers(SceneObject& source, const Shot& shot) {
    const std::string name = source.Name() + "_rend";
    if (!shot.perChild) {
        const Ref<Material> material = Photograph(source, shot, shot.target + Vector3(0, 0, increment));
        // A step of 2000 is longer than the farthest clip distance in use, 1800, so sources with
        // similar target depths stay out of each other's pictures.
        increment += PostIncrement;
        const Ref<SceneObject> quad = MakeQuadBeside(source, name, shot.target);
        // Comes after the quad is placed, because an option button gets its position replaced
        // here.
        AddComponents::SaveComponents(source, *quad);
        ShowQuad(*quad, CreateMesh(name, shot.size.x, shot.size.y), material);
        return quad;
    }

    // The strip leaves the running depth unchanged; its distance in x and y sets it apart from the
    // source that takes this depth next.
    const Ref<Material> material = Photograph(source, shot, {StripPlace, increment});
    const auto cutter = source.GetComponent<CreateMeshes>();
    // Stays unset when the strip has no children.
    Ref<SceneObject> quad;
    for (int index = 0; index < source.transform().ChildCount(); ++index) {
        const SceneObject& child = source.transform().Child(index).sceneObject();
        // The zero position is provisional: a pagination child with a RectTransform passes its own
        // position on in the next step.
        quad = MakeQuadBeside(source, name + "_" + child.Name(), Vector3(0));
        AddComponents::SaveComponents(child, *quad);
        ShowQuad(*quad, cutter->CreateMeshForPaginations(quad->Name(), index), material);
    }
    return quad;
}

Ref<Material> Renderers::Photograph(SceneObject& source, const Shot& shot, Vector3 place) {
    // An orthographic size is half the visible height. A screen 1536 high and a size of 384 give 2
    // pixels per unit, so the strip of 2200 by 200 becomes a texture of 4400 by 400.
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) * 0.5f / Camera::Main()->OrthographicSize();
    // A texture needs at least one pixel each way, even for a source without extent.
    const Vector2 pixels = glm::max(shot.size * pixelsPerUnit, Vector2(1));
    const auto texture = New<RenderTexture>(ToInt(pixels.x), ToInt(pixels.y), RenderTextureFormat::Default, Samples);
    texture->SetName(Numbered("NewRenTex", source));

    if (!renderCAmContainer) CreateContainerForCam();
    const auto holder = SceneObject::Create(Numbered("rendCamFor", source), renderCAmContainer->transform());
    holder->SetLayer(Layer);
    // The camera stands back along z by the shot's distance. At 100 with a far clip of 500 it sees
    // up to 400 beyond the place.
    holder->transform().SetPosition(place - Vector3(0, 0, shot.cameraDistance));
    const auto camera = camers.emplace_back(holder->AddComponent<Camera>());
    // One picture is all that is wanted.
    camera->SetEnabled(false);
    camera->SetCullingMask(Layers::MaskOf(Layer));
    camera->SetFarClip(shot.farClip);
    camera->SetDepth(-1);
    // Half the height and the ratio of the sides together make the view exactly the size of the
    // quad, so the picture is not stretched. They come from world units, not from the rounded
    // pixels.
    camera->SetOrthographicSize(shot.size.y / 2);
    camera->SetAspect(shot.size.x / shot.size.y);
    camera->SetTargetTexture(texture);

    // The source has to be in front of the camera before the render, and it stays there
    // afterwards, leaving its old place to the quad.
    source.transform().SetPosition(place);
    camera->Render();
    // Taken, the picture needs its samples no more.
    texture->DropSamples();

    const Ref<Material> material = Material::Create("Custom/Blend: Alpha");
    material->SetName(texture->Name() + "_mat");
    material->SetMainTexture(texture);
    return material;
}

void Renderers::Finish() {
    for (const Ref<Camera>& camera : camers) {
        // A camera may be gone by now, so each is tested. Switching its object off leaves the
        // texture with its material.
        if (camera) camera->sceneObject().SetActive(false);
    }
    increment = FirstIncrement;
}

}  // namespace Tavo::Plimsy
