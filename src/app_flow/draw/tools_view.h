#pragma once

#include <vector>

#include "app_flow/draw/tool_view.h"

namespace Tavo::ToolKit {
class SuperCam2;
}

namespace Tavo::Plimsy {

class IDrawModel;

/// The palette: the rainbow pencil, the category's pencils and the eraser, of which one is selected.
class ToolsView : public Component {
public:
    static void Describe(Type<ToolsView>& type);

    void Initialize(const IDrawModel& model, Ref<SuperCam2> camera, const Ref<ContourAnalyzisSettings>& settings);
    /// Brings the tools in one after another. None can be picked until that is over.
    void ShowPreview(Action done);
    /// A preview that is running never completes.
    void Unload();

private:
    template <class View, class... Args>
    void AddTool(const Ref<SceneObject>& preset, const Args&... args);
    void Pick(ToolView& tool);

    Ref<Transform> toolsContainer;
    Ref<AnimationGroupComponent> animationGroup;

    Ref<SuperCam2> cameraFocusService;
    std::vector<Ref<ToolView>> toolViews;
    Ref<ToolView> selectedTool;
    bool isSelectionUnlock = false;
};

}  // namespace Tavo::Plimsy
