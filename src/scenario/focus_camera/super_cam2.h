#pragma once

#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}

namespace Tavo::ToolKit {

/// Flies an orthographic camera, in real time, until some objects fill the part of the screen that banners and the
/// device's insets leave free. Small and big screens have settings of their own.
class SuperCam2 : public Component {
public:
    // The defaults of the focusing settings.
    static constexpr float Time = 0.5f;
    static constexpr float Size = 0.9f;
    static constexpr float SizeSmall = 1;
    static constexpr float HPos = 0, HPosSmall = 0, VPos = 0, VPosSmall = 0;

    using Objects = std::vector<Ref<SceneObject>>;

    /// Where a camera is, and half the height of its view.
    struct CamState {
        Vector3 pos{0};
        float size = 0;
    };

    /// How to focus: a negative size means the default, and a negative offset means none.
    struct Focus {
        float time = Time;
        float size = -1;
        /// Lets the objects reach under the banners.
        bool noint = false;
        bool nochild = false;
        float hpos = HPos;
        float vpos = VPos;
    };

    static void Describe(Type<SuperCam2>& type);
    /// The scene's focus camera, added to the main camera when there is none.
    static Ref<SuperCam2> instance();

    void Focuson(const Focus& focus, Objects objects);
    void Focuson(const Bounds& bounds, const Focus& focus);
    /// Only takes the settings.
    void FocusonCore(const Focus& focus);

    /// These are `Focuson` on one class of screen, and answer whether this is one.
    template <class... Args>
    bool FocusonBig(const Args&... args) {
        if (!isSmallScreen) Focuson(args...);
        return !isSmallScreen;
    }
    template <class... Args>
    bool FocusonSmall(const Args&... args) {
        if (isSmallScreen) Focuson(args...);
        return isSmallScreen;
    }

    /// Flies to fit the bounds or, without any, `objectsForFocus`.
    void GoFly(const std::optional<Bounds>& bounds = {});
    /// Works the target out without moving. When there is none, it is where the camera is, and the answer is false.
    bool PrepareDataForFly(const std::optional<Bounds>& bounds = {});
    float TargetCameraSize() const { return target.size; }
    Vector2 TargetCameraPosition() const { return target.pos; }

    /// Also blocks `GoFly` until `ResumeFly`.
    void StopFly(bool setFinalPos);
    void ResumeFly() { isStop = false; }
    /// Jumps to fit `objectsForFocus`, with the banners as they were last measured.
    void moveCamaraNow(bool useSmallScreen);

    CamState SaveCam();
    /// Flies to the state, even when flying is blocked.
    void LoadCam(const CamState& state, float time);

    void CalcBannersSize();

    /// The camera that is moved; the main camera at the start when none is set.
    Ref<Camera> cam;
    Objects objectsForFocus;
    float animDuration = Time;
    /// The share of the free area that the objects fill.
    float objectSpace = Size;
    float objectSpaceSmall = SizeSmall;
    bool useUiSpace = false;
    bool dontCheckChildInObjects = false;
    /// Offsets of the objects, in half screens.
    float horizontalPos = HPos, horizontalPosSmall = HPosSmall;
    float verticalPos = VPos, verticalPosSmall = VPosSmall;
    /// Objects whose canvases lie along the screen's edges.
    Objects objectsBannerUp, objectsBannerDown, objectsBannerLeft, objectsBannerRight;
    Ref<Camera> uiCam;
    Curve flyingCurve;
    bool flying = false;
    bool isSmallScreen = false;

private:
    /// Shares of the screen along each edge.
    struct Edges {
        float left = 0, right = 0, up = 0, down = 0;
    };

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrameLate() override;

    Camera& Cam();
    void Show(const CamState& state);
    Bounds GetBannerBounds(const Objects& banners);
    Edges CalcIndentsSize() const;
    Bounds CalcObjectBound() const;
    bool Aim(const Bounds& bounds);
    float CalcCamSize(const Bounds& bounds, const Edges& indents);
    Vector3 CalcCamPosition(const Bounds& bounds, const Edges& indents, float size);

    CamState start;
    CamState target;
    Edges banner;
    double timeStartFly = 0;
    bool isStop = false;
};

}  // namespace Tavo::ToolKit
