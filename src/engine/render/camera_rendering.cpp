/*
 * Renders single cameras and whole frames of them. RenderAll sorts the cameras and calls Render on
 * those still active; Render makes its camera current, tells its listeners and hands its picture
 * effects to DrawPicture. Without effects the scene goes straight to the target, otherwise through
 * two temporary textures. Callbacks may destroy or disable a camera, so references are tested
 * again after them. The current camera and the view are put back afterwards, which lets one camera
 * render inside another.
 */
#include <algorithm>
#include <memory_resource>
#include <tuple>

#include "engine/core/engine_log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/device.h"
#include "engine/render/immediate.h"

namespace Tavo {
namespace {

// Null outside a render. Render swaps its camera in and later restores the outer one.
Ref<Camera>& RenderingCamera() {
    static Ref<Camera> camera;
    return camera;
}

/// Room on the stack for the short lists of one render, so that a frame allocates nothing.
class Arena {
public:
    // Lists that outgrow the buffer continue on the heap. Space is released only with the arena,
    // so no list may outlive it.
    template <class T>
    std::pmr::vector<T> NewList() {
        return std::pmr::vector<T>(&memory);
    }

private:
    std::array<std::byte, 1024> bytes;
    std::pmr::monotonic_buffer_resource memory{bytes.data(), bytes.size()};
};

// Collects the matches before any is called, so that callbacks may change the components without
// disturbing the walk.
template <class Interface>
std::pmr::vector<Ref<Interface>> EnabledWith(const SceneObject& object, Arena& arena) {
    auto found = arena.NewList<Ref<Interface>>();
    for (const auto& component : object.Components()) {
        const Ref<Interface> match = Ref<Component>(*component).As<Interface>();
        if (match && component->IsActiveAndEnabled()) found.push_back(match);
    }
    return found;
}

void Tell(std::span<const Ref<ICameraListener>> listeners, void (ICameraListener::*moment)()) {
    for (const Ref<ICameraListener>& listener : listeners) {
        if (listener) Guarded([&] { (listener.Get()->*moment)(); });
    }
}

/// An effect that fails is skipped, so that the picture still arrives.
void RunEffect(const Ref<IPictureEffect>& effect, const Ref<RenderTexture>& source,
               const Ref<RenderTexture>& destination) {
    const ScopedView view(View::Of(destination));
    if (!effect || !Guarded([&] { effect->ProcessPicture(source, destination); })) Immediate::Blit(source, destination);
}

}  // namespace

Ref<Camera> Camera::Current() { return RenderingCamera(); }

// Leaves out the shader replacement. DrawScene adds it, so it reaches the scene but not the
// effects.
View Camera::PlainView() const { return {target, ViewportBox(), Projection() * WorldToCamera()}; }

void Camera::Render() {
    if (rendering) throw std::logic_error("A camera cannot render while it is rendering");
    const Ref<Camera> self = this;
    const Ref<Camera> outer = std::exchange(RenderingCamera(), self);
    const bool wasEnabled = IsActiveAndEnabled();
    rendering = true;

    Arena arena;
    const auto listeners = EnabledWith<ICameraListener>(sceneObject(), arena);
    Tell(listeners, &ICameraListener::BeforeCull);
    // A camera that BeforeCull switches off is not drawn, but one that was off from the start and
    // is rendered by hand still is.
    const bool stillWanted = self && (IsActiveAndEnabled() || !wasEnabled);
    const ScopedView scope(self ? PlainView() : Immediate::CurrentView());
    if (stillWanted) {
        Tell(listeners, &ICameraListener::BeforeRender);
        if (self) Guarded([&] { DrawPicture(EnabledWith<IPictureEffect>(sceneObject(), arena)); });
    }
    Tell(listeners, &ICameraListener::AfterRender);

    rendering = false;
    RenderingCamera() = outer;
}

void Camera::DrawScene(View view) {
    if (!Gpu::IsAvailable()) return;
    view.replacement = replacement;
    view.replacementTag = replacementTag;
    const ScopedView scope(std::move(view));
    if (clear == ClearMode::Background) Immediate::Clear(background);
    DrawVisible(*this);
}

void Camera::DrawPicture(std::span<const Ref<IPictureEffect>> effects) {
    const View view = PlainView();
    Immediate::SetView(view);
    // An expired target is one whose texture has gone, unlike an empty one, which means the
    // screen.
    if (view.viewport.IsEmpty() || target.IsExpired()) return;
    if (effects.empty()) return DrawScene(view);

    const TemporaryTexture first(view.viewport.width, view.viewport.height);
    const TemporaryTexture second(view.viewport.width, view.viewport.height);
    Ref<RenderTexture> picture = first.texture;
    Ref<RenderTexture> spare = second.texture;

    View inner = View::Of(picture);
    // When nothing is cleared, the target's present content must lie beneath the scene, so it is
    // copied in first.
    if (clear == ClearMode::Nothing) Immediate::Grab(*picture);
    inner.worldToClip = view.worldToClip;
    DrawScene(inner);

    for (const Ref<IPictureEffect>& effect : effects) {
        // The last effect can write straight to the target only if the camera fills it. Otherwise
        // three effects go first to second, second to first, first to second, and Cover lays the
        // second texture into the viewport.
        if (&effect == &effects.back() && FillsTarget()) return RunEffect(effect, picture, view.target);
        RunEffect(effect, picture, spare);
        std::swap(picture, spare);
    }
    Immediate::Cover(picture);
}

void Camera::RenderAll() {
    Arena arena;
    auto cameras = arena.NewList<Ref<Camera>>();
    for (const Ref<Camera>& camera : All()) {
        // Of equal depths those with a texture go first, since the others may show it.
        const auto rank = [](const Ref<Camera>& c) { return std::tuple(c->depth, !c->target); };
        // Inserting at the upper bound keeps cameras of equal rank in the order of All().
        cameras.insert(std::ranges::upper_bound(cameras, rank(camera), {}, rank), camera);
    }

    Immediate::SetView(View::Of({}));
    const bool screenIsCleared = std::ranges::any_of(cameras, [](const Ref<Camera>& camera) {
        const bool onScreen = !camera->target && !camera->target.IsExpired();
        return onScreen && camera->clear == ClearMode::Background && camera->FillsTarget();
    });
    // The screen's picture is kept between frames, so uncovered parts would show the last one.
    if (!screenIsCleared) Immediate::Clear(Colors::Black);

    for (const Ref<Camera>& camera : cameras) {
        // An earlier camera's callbacks may have destroyed or disabled this one.
        if (camera && camera->IsActiveAndEnabled()) camera->Render();
    }
}

}  // namespace Tavo
