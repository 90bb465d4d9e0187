#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class ContourAnalyzisSettings;
class UIToggle;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

/// The two arrows that step back and forth through the zones of a drawing. Each is lit while its step is possible.
class DrawingNavigationView : public Component {
public:
    static void Describe(Type<DrawingNavigationView>& type);

    void Initialize(Ref<ContourAnalyzisSettings> settings);
    /// Until then both arrows are off.
    void ActivateUi();
    void Unload();

private:
    void EachFrame() override;
    void Step(const UIToggle& arrow, void (*move)());

    Ref<UIToggle> previousButton;
    Ref<UIToggle> nextButton;

    Ref<ContourAnalyzisSettings> contourAnalysisSettings;
    bool isActivating = false;
};

}  // namespace Tavo::Plimsy
