#pragma once

#include <functional>

#include "app_flow/draw/draw_tools_data.h"
#include "interaction/animation/animation_group_component.h"

namespace Tavo {
class AudioClip;
namespace ToolKit {
class AnimationSystem;
class UIButton;
}  // namespace ToolKit
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Base of the tools in the palette. A tool steers the canvas only by writing into the drawing settings.
class ToolView : public Component, public IDynamicAnimationObject {
public:
    using Clicked = std::function<void(ToolView&)>;

    static constexpr const char* PreviewAnimationKey = "Preview";
    static constexpr const char* SelectAnimationKey = "Select";
    static constexpr const char* UnselectAnimationKey = "Unselect";

    static void Describe(Type<ToolView>& type);

    DrawToolType ToolType() const { return toolType; }

    /// The tool's entrance.
    void PlayGroupAnimation(Action done) override;
    /// Wobbles as if it were pressed, and is selected.
    void FirstShow();
    void Select(Action done = {});
    void Unselect(Action done = {});
    void Unload();

    using Component::Select;

protected:
    void Initialize(DrawToolType type, Ref<ContourAnalyzisSettings> settings, Clicked onClicked);
    /// Stays silent while the main voice speaks.
    static void Announce(const Ref<AudioClip>& clip);

    virtual void InternalSelect() {}
    virtual void InternalUnselect() {}
    virtual void InternalClick() {}

    Ref<ContourAnalyzisSettings> contourAnalysisSettings;

private:
    void Click();

    Ref<UIButton> button;
    Ref<AnimationSystem> animationSystem;

    Clicked clicked;
    DrawToolType toolType = DrawToolType::None;
};

}  // namespace Tavo::Plimsy
