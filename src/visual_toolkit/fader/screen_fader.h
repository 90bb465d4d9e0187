#pragma once

#include "engine/scene/component.h"
#include "services/config/screen_params.h"

namespace Tavo {
class Material;
}

namespace Tavo::ToolKit {

class AppState;

/// Covers the screen, over cameras and canvases, with a colour whose alpha runs linearly in scaled time.
class VnScreenFader : public Component {
public:
    static void Describe(Type<VnScreenFader>& type);

    /// Ends the running fade and starts from the new one's own first alpha.
    void Fade(const FadingParams& fadingParams);
    void DrawFullscreenQuad(Color color);

    /// The current or last fade.
    FadingParams Fading;

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    Routine RunFade();
    float Progress() const;
    void MarkViewMode(bool fading);

    float startTime = 0;
    float endTime = 0;
    float duration = 0;
    bool markIsSet = false;
    Ref<AppState> appState;
    Ref<Material> material;
};

/// Sets or clears `FadingView` in the UI view mode. Nothing happens once the state is gone.
void SetFadingView(const Ref<AppState>& appState, bool fading);

}  // namespace Tavo::ToolKit
