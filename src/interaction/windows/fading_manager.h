#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Covers the whole screen with a colour, and uncovers it again.
class IFadingManager {
public:
    virtual ~IFadingManager() = default;

    virtual bool IsFading() const = 0;
    /// +1 fades to the colour, which then stays; -1 fades away from it. It takes over from a running fade, whose
    /// callback is dropped.
    virtual void BeginFade(int direction, float fadingTime, Color color, Action callback = {}) = 0;
};

/// Fades in the immediate-mode GUI, above all else. Every GUI pass counts as a frame's time.
class FadingManager : public Component, public IFadingManager {
public:
    static constexpr int DrawDepth = -1000;

    static void Describe(Type<FadingManager>& type);

    bool IsFading() const override { return isFading; }
    void BeginFade(int newDirection, float fadingTime, Color newColor, Action newCallback = {}) override;

private:
    void WhenCreated() override;
    void EachGuiPass() override;

    void EndFade();
    void AdvanceAlpha();
    void ShowCanvas(bool shown);

    Action callback;
    int direction = -1;
    Color color;
    float alpha = 0;
    /// Seconds left of the running fade.
    float tickTime = 0;
    float speed = 0;
    bool isFading = false;
    bool isDraw = false;
    /// Active exactly while a fade runs.
    Ref<SceneObject> faderCanvas;
};

}  // namespace Tavo::ToolKit
