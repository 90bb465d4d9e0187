/*
 * Fits canvases to the screen or a camera's view, draws their graphics and finds those under a
 * point. Only a root canvas is fitted and drawn; nested ones are reached by walking down from it.
 * That walk, VisitGraphics, serves both drawing and hit testing and gathers opacity, clipping and
 * raycast settings on the way. Canvases seen by a camera are drawn through Place and Draw, those
 * without one through DrawOverlays.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/immediate.h"
#include "engine/ui/graphic.h"

namespace Tavo {
namespace {

// Holds the canvases between WhenEnabled and WhenDisabled. Each keeps its slot, by which it is
// removed again.
ActiveList<Canvas> enabledCanvases;

/// What a graphic inherits from the objects above it.
struct Surroundings {
    float alpha = 1;
    /// In the world.
    std::optional<Rect> clip;
    // Starts as false, so graphics cannot be hit unless a raycaster stands on their object or
    // above it.
    bool hasRaycaster = false;
    bool blocksRaycasts = true;
};

/// False when the object's canvas is switched off.
bool Inherit(const SceneObject& object, Surroundings& around) {
    const auto canvas = object.GetComponent<Canvas>();
    if (canvas && !canvas->Enabled()) return false;
    // The nearest raycaster decides, so a disabled one shuts off its part of the tree even below
    // an enabled one.
    if (const auto raycaster = object.GetComponent<UiRaycaster>()) around.hasRaycaster = raycaster->Enabled();
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Opacities multiply: a group of 0.5 within another of 0.5 gives 0.25. A single group that
        // lets raycasts through does so for all below it.
        around.alpha *= group->Alpha();
        around.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto clip = object.GetComponent<RectClip>(); clip && clip->Enabled()) {
        const Rect area = clip->rectTransform().WorldRect();
        // The first clip is overlapped with itself; later ones can only narrow the area.
        around.clip = Overlap(area, around.clip.value_or(area));
    }
    return true;
}

// The surroundings are passed by value, so what one child adds does not reach its siblings. An
// object comes before its children and they come in order, so later graphics are drawn over
// earlier ones.
void VisitGraphics(const SceneObject& object, Surroundings around,
                   FunctionRef<void(Graphic&, const Surroundings&)> visit) {
    // Inherit runs before the object's own graphic is visited, so a group or clip also affects the
    // object it sits on.
    if (!object.ActiveInHierarchy() || !Inherit(object, around)) return;
    if (const auto graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) visit(*graphic, around);
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        VisitGraphics(object.transform().Child(i).sceneObject(), around, visit);
    }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Canvas::WhenEnabled() {
    enabledCanvases.Add(*this, slot);
    SetDrawn(true);
    // A nested canvas is usually a window, which is meant to cover the outer one.
    if (!GetComponent<RectTransform>() && !IsRoot()) rectTransform().SetAnchor(Anchor::Fill);
    Fit();
}

void Canvas::WhenDisabled() {
    enabledCanvases.Remove(slot);
    SetDrawn(false);
}

void Canvas::SetMode(CanvasMode value) {
    mode = value;
    Fit();
}

void Canvas::SetCamera(const Ref<Camera>& value) {
    camera = value;
    Fit();
}

void Canvas::SetReferenceSize(Vector2 value) {
    referenceSize = value;
    Fit();
}

const Canvas& Canvas::Root() const {
    const Ref<Transform> parent = transform().Parent();
    // The search starts at the parent, since from here it could find this very canvas.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return outer ? outer->Root() : *this;
}

// Null means that the canvas is laid out in screen pixels. Nested canvases answer for their root.
Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera : Camera::Main();
}

Vector2 Canvas::PixelSize() const {
    const Ref<Camera> viewer = GetCamera();
    return viewer ? viewer->PixelRect().Size() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Vector2 reference = Root().referenceSize;
    const Vector2 pixels = PixelSize();
    // The smaller ratio wins, so the whole reference area stays visible. A reference of 1280 by
    // 720 on 1920 by 1200 pixels gives 1.5 and 1.67, hence 1.5, and Fit makes the canvas 1280 by
    // 800. An axis without a positive reference is passed over; with neither, the factor is 1.
    float factor = Infinity;
    for (int axis = 0; axis < 2; ++axis) {
        if (reference[axis] > 0 && pixels[axis] > 0) factor = std::min(factor, pixels[axis] / reference[axis]);
    }
    return factor == Infinity ? 1 : factor;
}

Vector3 Canvas::ScreenToWorld(Vector2 point) const {
    const Ref<Camera> viewer = GetCamera();
    // Without a camera, pixels serve directly as world coordinates.
    return viewer ? viewer->ScreenToWorld(Vector3(point, Root().planeDistance)) : Vector3(point, 0);
}

void Canvas::Fit() {
    // A canvas in the world keeps the transform it was given, and a nested one is left to its own
    // anchors.
    if (mode == CanvasMode::World || !IsActiveAndEnabled() || !IsRoot()) return;
    const Ref<Camera> viewer = GetCamera();
    const float factor = ScaleFactor();
    const float worldScale = factor * (viewer ? viewer->UnitsPerPixel() : 1);
    const Vector3 inherited = transform().Parent() ? transform().Parent()->WorldScale() : Vector3(1);
    // The parent's scale is divided out below, which a zero on any axis would make impossible.
    if (inherited.x * inherited.y * inherited.z == 0) return;

    // The position set last is the middle of the view, so the pivot must be the middle of the
    // canvas.
    rectTransform().SetPivot(Vector2(0.5f));
    rectTransform().SetSize(PixelSize() / factor);
    transform().SetLocalScale(worldScale / inherited);
    transform().SetRotation(viewer ? viewer->transform().Rotation() : NoRotation);
    transform().SetPosition(ScreenToWorld(viewer ? viewer->PixelRect().Center() : Screen::Size() / 2.0f));
}

void Canvas::FitAll() {
    enabledCanvases.ForEach([](Canvas& canvas) { canvas.Fit(); });
}

std::vector<Ref<Canvas>> Canvas::AllRoots() {
    std::vector<Ref<Canvas>> roots;
    enabledCanvases.ForEach([&](Canvas& canvas) {
        if (canvas.IsRoot()) roots.emplace_back(canvas);
    });
    // Back to front: by camera depth, then sorting order, then the larger z first. Canvases
    // without a camera get an infinite depth and so come last, on top. The stable sort keeps equal
    // ones in list order.
    std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> viewer = canvas->GetCamera();
        if (!viewer) return std::tuple(Infinity, canvas->sortingOrder, 0.0f);
        return std::tuple(viewer->Depth(), canvas->sortingOrder,
                          -viewer->WorldToViewport(canvas->transform().Position()).z);
    });
    return roots;
}

void Canvas::Cast(Vector2 point, std::vector<Ref<Graphic>>& hits) {
    // The screen may have changed since the last fit, and the hit test needs current rectangles.
    Fit();
    const Vector3 inWorld = ScreenToWorld(point);
    const auto firstHit = std::ssize(hits);
    VisitGraphics(sceneObject(), {}, [&](Graphic& graphic, const Surroundings& around) {
        const bool hittable = around.hasRaycaster && around.blocksRaycasts && graphic.IsRaycastTarget();
        if (!hittable || (around.clip && !around.clip->Contains(inWorld))) return;
        if (graphic.rectTransform().ContainsWorldPoint(inWorld)) hits.emplace_back(graphic);
    });
    // The walk goes in drawing order, so reversing puts the topmost graphic first. Hits already in
    // the list stay in front, untouched.
    std::reverse(hits.begin() + firstHit, hits.end());
}

std::optional<DrawOrder> Canvas::Place(const Camera& viewer) {
    if (!IsRoot()) return std::nullopt;
    // A canvas in the world shows to every camera that sees its layer, any other one to its own
    // camera alone. An overlay has no camera, so it is never placed here.
    const bool seen = mode == CanvasMode::World ? viewer.SeesLayer(sceneObject().Layer()) : GetCamera() == &viewer;
    if (!seen) return std::nullopt;
    // Comes before the position is read, because fitting moves the canvas.
    Fit();
    // Graphics may reach beyond the canvas's own rectangle, so only its depth counts.
    constexpr float Everywhere = 1e7f;
    return DrawOrder{.bounds = {transform().Position(), {Everywhere, Everywhere, 0}}, .sortingOrder = sortingOrder};
}

void Canvas::Draw(const Camera&) { DrawGraphics(); }

void Canvas::DrawOverlays() {
    const ScopedView screen(View::Of({}));
    // The list is a snapshot, and each reference is tested again in case drawing an earlier canvas
    // removed it. Besides overlays this draws canvases that want a camera when there is none.
    for (const Ref<Canvas>& canvas : AllRoots()) {
        if (canvas && canvas->mode != CanvasMode::World && !canvas->GetCamera()) canvas->DrawGraphics();
    }
}

void Canvas::DrawGraphics() {
    VisitGraphics(sceneObject(), {}, [](Graphic& graphic, const Surroundings& around) {
        Guarded([&] { graphic.Render(around.alpha, around.clip); });
    });
}

}  // namespace Tavo
