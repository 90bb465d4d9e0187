#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace Tavo {

struct View;

/// What a camera does to its viewport before it draws.
enum class ClearMode { Background, Nothing };
TAVO_ENUM(ClearMode, Background, Nothing)

/// For enabled components on a camera's object: the moments of each of its renders. Whoever was told `BeforeCull` is
/// also told `AfterRender`, even when it or the camera has been switched off in between.
class ICameraListener {
public:
    virtual ~ICameraListener() = default;

    /// The last chance to change the camera and what it will see.
    virtual void BeforeCull() {}
    /// The camera's view is current, and not yet cleared.
    virtual void BeforeRender() {}
    /// The camera's view is still current, so immediate drawing is in world space.
    virtual void AfterRender() {}
};

/// For enabled components on a camera's object: reworks its picture. Several run in the order of the components.
class IPictureEffect {
public:
    virtual ~IPictureEffect() = default;

    /// Must fill all of `destination`, which is unset for the screen.
    virtual void ProcessPicture(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

/// An orthographic view along its transform's +z. While enabled it is rendered every frame. Its scale is ignored.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The camera that is rendering now.
    static Ref<Camera> Current();
    /// The enabled cameras, in the order of their enabling.
    static const std::vector<Ref<Camera>>& All();

    /// Half the view's height, in units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    /// Width over height: the viewport's, unless it has been set.
    float Aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    void ResetAspect() { fixedAspect = 0; }

    float NearClip() const { return nearClip; }
    void SetNearClip(float value) { nearClip = value; }
    float FarClip() const { return farClip; }
    void SetFarClip(float value) { farClip = value; }

    /// Cameras of lower depth render first.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    /// One bit for each layer that is drawn.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int value) { cullingMask = value; }
    bool SeesLayer(int layer) const { return Layers::InMask(layer, cullingMask); }

    ClearMode GetClearMode() const { return clear; }
    void SetClearMode(ClearMode value) { clear = value; }
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color value) { background = value; }

    /// Unset for the screen. A camera whose texture has been destroyed draws nothing.
    const Ref<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(Ref<RenderTexture> value) { target = std::move(value); }

    /// The part of the target that is drawn, in fractions and in pixels.
    const Rect& Viewport() const { return viewport; }
    void SetViewport(const Rect& value) { viewport = value; }
    Rect PixelRect() const;
    void SetPixelRect(const Rect& value);
    int PixelWidth() const { return ViewportBox().width; }
    int PixelHeight() const { return ViewportBox().height; }
    float UnitsPerPixel() const;

    /// Each follows the camera's settings until it is set, and again once it is reset.
    Matrix4 Projection() const;
    void SetProjection(const Matrix4& value) { fixedProjection = value; }
    void ResetProjection() { fixedProjection.reset(); }
    Matrix4 WorldToCamera() const;
    void SetWorldToCamera(const Matrix4& value) { fixedWorldToCamera = value; }
    void ResetWorldToCamera() { fixedWorldToCamera.reset(); }
    /// The direction of view.
    Vector3 Forward() const;

    // Viewport points run from 0 to 1 and screen points are the target's pixels, both from the bottom left. Their z is
    // the distance in front of the camera.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vector3 ScreenToWorld(Vector2 point) const { return ScreenToWorld(Vector3(point, 0)); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const { return {ScreenToWorld(Vector3(point, nearClip)), Forward()}; }

    /// Draws everything with this shader; with a tag, only what has a shader that agrees with it on that tag.
    void SetReplacementShader(Ref<Shader> shader, std::string tag = {});
    void ResetReplacementShader() { SetReplacementShader({}); }

    /// Renders now, enabled or not.
    void Render();

    /// Renders the enabled cameras by depth. Unless one of them clears all of the screen, it starts black.
    static void RenderAll();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vector2 TargetSize() const;
    PixelBox ViewportBox() const;
    bool FillsTarget() const;
    /// The view without the replacement shader.
    View PlainView() const;
    void DrawScene(View view);
    void DrawPicture(std::span<const Ref<IPictureEffect>> effects);

    float size = 5;
    float fixedAspect = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    int cullingMask = Layers::All;
    ClearMode clear = ClearMode::Background;
    Color background = Colors::Clear;
    Rect viewport{0, 0, 1, 1};
    Ref<RenderTexture> target;
    std::optional<Matrix4> fixedProjection;
    std::optional<Matrix4> fixedWorldToCamera;
    Ref<Shader> replacement;
    std::string replacementTag;
    bool rendering = false;
};

}  // namespace Tavo
