/*
 * Fits a screen into its frame and runs the frame's animations. Completion callbacks are passed on
 * to the animation system or, where there is nothing to play, called at once, so a caller can wait
 * for them in either case. The base scenario relies on the same rule.
 */
#include "interaction/screen_scroll/screen_holder.h"

#include "interaction/animation/animation_system.h"

namespace Tavo::ToolKit {

void ScreenHolder::Describe(Type<ScreenHolder>& type) {
    type.Field("container", &ScreenHolder::container).Field("animationSystem", &ScreenHolder::animationSystem);
}

void ScreenHolder::Initialize(Ref<IPoolingSceneObject> heldScreen) {
    screen = std::move(heldScreen);
    rectTransform().SetAnchor(Anchor::Fill);
    rectTransform().SetAnchoredPosition(Vector2(0));
    // With the anchors spread over the parent, a size delta of zero means exactly the parent's
    // size.
    rectTransform().SetSizeDelta(Vector2(0));
    screen->GetTransform().SetParent(container->transform(), Keep::LocalPose);
}

void ScreenHolder::PlayAnimation(std::string_view animationKey, Action animationCompleted) {
    if (animationSystem) {
        animationSystem->Play(animationKey, std::move(animationCompleted));
    } else if (animationCompleted) {
        // Without this call a transition that waits for the animation would never end.
        animationCompleted();
    }
}

void BaseScreenAnimationScenario::PlayOpenScenario(ScreenHolder&, Action scenarioCompleted) {
    if (scenarioCompleted) scenarioCompleted();
}

void BaseScreenAnimationScenario::PlayScenario(bool, ScreenHolder&, ScreenHolder&, Action scenarioCompleted) {
    if (scenarioCompleted) scenarioCompleted();
}

void BaseScreenAnimationScenario::PlayShortScenario(bool, ScreenHolder&, Action scenarioCompleted) {
    if (scenarioCompleted) scenarioCompleted();
}

}  // namespace Tavo::ToolKit
