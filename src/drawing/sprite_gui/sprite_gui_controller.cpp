/*
 * Runs a widget tree under its own camera: fits it to the screen, lays it out and finds the widget
 * under the mouse. EachFrame creates missing parts and updates the screen fit; EachFrameLate lets
 * the widgets listen for changes, settles the layout and only then asks for the pointed widget. A
 * changed fit sets isDirty, which UpdateLayout consumes.
 */
#include "drawing/sprite_gui/sprite_gui_controller.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/scene/transform_extensions.h"
#include "interaction/input/input_mt.h"

namespace Tavo::ToolKit {

void SpriteGUIController::Describe(Type<SpriteGUIController>& type) {
    type.Field("cam", &SpriteGUIController::cam)
        .Field("root_container", &SpriteGUIController::root_container)
        .Field("root_widget", &SpriteGUIController::root_widget);
}

void SpriteGUIController::WhenStarted() {
    EachFrame();
    UpdateLayout();
}

void SpriteGUIController::EachFrame() {
    Setup();
    UpdateScreen();
}

void SpriteGUIController::EachFrameLate() {
    RootWidget().ListenRecursive();
    UpdateLayout();
    const Ref<SpriteGUIWidget> pointedAt = WidgetUnderMouse();
    const bool pressed =
        InputMT::GetMouseButtonDown(0) || InputMT::GetMouseButtonDown(1) || InputMT::GetMouseButtonDown(2);
    // Without a press in this frame the field goes back to null, so a click lasts one frame.
    ClickedWidget = pressed ? pointedAt : nullptr;
}

// Creates only what is missing, so it can be called every frame and before each use of the root.
// The container must exist before the widget that is added to it.
void SpriteGUIController::Setup() {
    SetInstance(this);
    if (!cam) SetUpCamera();
    if (!root_container) {
        constexpr std::string_view RootName = "RootContainer";
        root_container = transform().Find(RootName);
        if (!root_container) root_container = SceneObject::Create(std::string(RootName))->transform();
        Attach(root_container->sceneObject());
    }
    if (!root_widget) root_widget = root_container->sceneObject().GetOrAddComponent<SpriteGUIWidget>();
}

void SpriteGUIController::SetUpCamera() {
    cam = GetComponentInChildren<Camera>();
    if (!cam) cam = SceneObject::Create("GUI Camera")->AddComponent<Camera>();
    // A camera on the controller's own object stays put, since Attach would make the transform its
    // own parent.
    if (&cam->sceneObject() != &sceneObject()) Attach(cam->sceneObject());
    cam->SetClearMode(ClearMode::Nothing);
    cam->SetBackgroundColor(Colors::Clear);
    cam->SetDepth(1);
    cam->SetNearClip(1);
    cam->SetFarClip(1000);
    cam->SetCullingMask(Layers::MaskOf(sceneObject().Layer()));
}

void SpriteGUIController::Attach(SceneObject& object) {
    TransformExtensions::ResetToParent(object.transform(), transform());
    object.SetLayer(sceneObject().Layer());
}

SpriteGUIWidget& SpriteGUIController::RootWidget() {
    Setup();
    return *root_widget;
}

void SpriteGUIController::UpdateScreen() {
    const float scale = transform().LocalScale().y;
    // Makes one local unit one pixel high: at scale 0.01 and 1080 pixels the size is 5.4, a view
    // of 10.8 world units or 1080 local ones.
    const float size = scale * Screen::Size().y / 2;
    const float nearClip = cam->NearClip();
    const Vector3 rootPosition(Vector2(root_container->LocalPosition()), 2 * nearClip);
    // Compared before the new values are written, and or-ed in so that an earlier request for
    // layout is not lost.
    isDirty |= transform().LocalScale() != Vector3(scale, scale, 1) || cam->OrthographicSize() != size ||
               root_container->LocalPosition() != rootPosition;

    transform().SetLocalScale({scale, scale, 1});
    cam->SetOrthographicSize(size);
    root_container->SetLocalPosition(rootPosition);

    // For clip planes at 1 and 1000 the depth is 997; from the root at z 2 the box reaches 999,
    // one unit short of the far plane.
    const float depth = cam->FarClip() - 3 * nearClip;
    const Vector2 area = Screen::Size() / Vector2(cam->Viewport().height, cam->Viewport().width);
    root_widget->SetBounds(Bounds::FromCenterSize({0, 0, depth / 2}, {area, depth}));
}

void SpriteGUIController::UpdateLayout() {
    // Sizing one widget may change what another measures. What has not settled by then goes on in the next frame.
    constexpr int MaxPasses = 10;
    // The flag is cleared before the pass, so a request made during it leads to another.
    for (int pass = 0; pass < MaxPasses && std::exchange(isDirty, false); ++pass) RootWidget().UpdateLayout();
}

void SpriteGUIController::EmulateMouseCollision(const Ref<SpriteGUIWidget>& widget, int nframes) {
    // The right side still reads the old hits. Moving from widget A to nothing and then to B ends
    // with current B, previous null and last A.
    hits = {.current = widget, .previous = hits.current, .last = hits.current ? hits.current : hits.last};
    lastCollisionFrame = Time::FrameCount() + nframes;
}

const SpriteGUIController::Hits& SpriteGUIController::DetectMouseCollision() {
    // Stored hits stand through lastCollisionFrame: emulated at frame 100 with nframes 2, they
    // hold until 102, and the ray is cast again at 103. A real test passes 0, so it runs once per
    // frame.
    if (lastCollisionFrame >= Time::FrameCount()) return hits;
    const std::vector<Ref<SpriteGUIWidget>> widgets = RootWidget().GetComponentsInChildren<SpriteGUIWidget>();
    const Ray ray = cam->ScreenPointToRay(InputMT::mousePosition());

    Ref<SpriteGUIWidget> nearest;
    float nearestDepth = Infinity;
    for (const Ref<SpriteGUIWidget>& widget : widgets) {
        if (!widget->DetectCollision(ray, cam->FarClip() - cam->NearClip())) continue;
        const float depth = cam->WorldToViewport(widget->transform().Position()).z;
        // Only a greater depth is skipped, so among equals the later widget in the list wins.
        if (depth > nearestDepth) continue;
        nearest = widget;
        nearestDepth = depth;
    }
    EmulateMouseCollision(nearest, 0);
    return hits;
}

}  // namespace Tavo::ToolKit
