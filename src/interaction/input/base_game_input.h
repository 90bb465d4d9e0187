#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "interaction/input/game_input.h"

namespace Tavo::ToolKit {

/// What all kinds of game input share: the switch, the settings, and the casts through the camera.
class BaseGameInput : public IGameInput, public Tracked {
public:
    explicit BaseGameInput(const InputData& data);

    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void UpdateData(const InputData& data) override;
    void Dispose() override;

    /// Whether the mouse or any touch is over the UI.
    static bool IsUiTouch();

protected:
    /// The app gained or lost the focus.
    virtual void ResetTouch() {}
    virtual void HandleBackButtonDown();

    const InputData& Data() const { return settings; }
    bool AcceptsPresses() const { return enabled && !IsUiTouch(); }

    /// Casts through a screen point; without a camera nothing is hit.
    InputEventArgs GetHits(Vector2 point);
    void RaiseDrag(float distance, const InputEventArgs& hits);
    /// Raises the click, unless the press has lasted too long.
    void RaiseClickIfQuick(float pressTime, const InputEventArgs& hits);

    /// Measures between the places where two rays meet the plane z = 0, in world units, which are design pixels.
    bool IsDrag(const Ray& currentRay, const Ray& cachedRay, float& distance) const;

private:
    Ref<Camera> GetCamera();

    bool enabled = false;
    InputData settings;
    std::vector<RayHit3D> results;
    std::vector<RayHit2D> results2D;
    Ref<Camera> cashedCamera;
};

}  // namespace Tavo::ToolKit
