/*
 * Builds the palette from the model and keeps one tool selected. Initialize creates the tools,
 * ShowPreview brings them in and then selects the first, and only after that does Pick react to
 * clicks. The tools report their clicks through a callback and never change the selection
 * themselves.
 */
#include "app_flow/draw/tools_view.h"

#include "app_flow/draw/draw_model.h"
#include "app_flow/draw/tools.h"
#include "engine/scene/instantiate.h"
#include "scenario/focus_camera/super_cam2.h"

namespace Tavo::Plimsy {

void ToolsView::Describe(Type<ToolsView>& type) {
    type.Field("toolsContainer", &ToolsView::toolsContainer).Field("animationGroup", &ToolsView::animationGroup);
}

template <class View, class... Args>
void ToolsView::AddTool(const Ref<SceneObject>& preset, const Args&... args) {
    const Ref<View> tool = Instantiate(preset->GetComponent<View>(), toolsContainer);
    // The callback is passed last, so each tool's Initialize must take it as its final parameter.
    tool->Initialize(args..., [self = Ref<ToolsView>(this)](ToolView& clicked) { self->Pick(clicked); });
    toolViews.push_back(tool);
}

void ToolsView::Initialize(const IDrawModel& model, Ref<SuperCam2> camera,
                           const Ref<ContourAnalyzisSettings>& settings) {
    cameraFocusService = std::move(camera);
    cameraFocusService->objectsBannerRight.emplace_back(toolsContainer->sceneObject());
    isSelectionUnlock = false;

    const DrawToolsData& toolsData = model.GetToolsData();
    AddTool<GradientPencilView>(model.GradientPencilPreset(), toolsData.GradientColors(), settings);
    // Must directly follow the first AddTool, since back() is the rainbow pencil only until the
    // next tool is added.
    selectedTool = toolViews.back();
    for (const PencilData& pencil : toolsData.Pencils()) AddTool<PencilView>(model.PencilPreset(), pencil, settings);
    AddTool<EraserView>(model.EraserPreset(), settings);
}

void ToolsView::ShowPreview(Action done) {
    animationGroup->StartAnimation({toolViews.begin(), toolViews.end()}, [self = Ref<ToolsView>(this), done] {
        self->selectedTool->FirstShow();
        if (done) done();
        // Unlocked last, so Pick ignores clicks that arrive during FirstShow or done.
        self->isSelectionUnlock = true;
    });
}

void ToolsView::Pick(ToolView& tool) {
    // Picking the selected tool again would replay its animation and run its InternalSelect twice
    // without an InternalUnselect between.
    if (!isSelectionUnlock || selectedTool == &tool) return;
    selectedTool->Unselect();
    selectedTool = tool;
    selectedTool->Select();
}

void ToolsView::Unload() {
    animationGroup->Unload();
    for (const Ref<ToolView>& tool : toolViews) tool->Unload();
    // The camera is unset if Initialize has not run.
    if (cameraFocusService) cameraFocusService->objectsBannerRight.clear();
}

}  // namespace Tavo::Plimsy
