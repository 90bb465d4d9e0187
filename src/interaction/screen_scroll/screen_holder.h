#pragma once

#include <string_view>

#include "engine/ui/ui_element.h"
#include "interaction/helpers/object_pool.h"

namespace Tavo::ToolKit {

class AnimationSystem;

/// The frame round one screen, which the transitions move.
class ScreenHolder : public UiElement, public IPoolingSceneObject {
public:
    static void Describe(Type<ScreenHolder>& type);

    /// Takes the screen in, and stretches over its own parent.
    void Initialize(Ref<IPoolingSceneObject> heldScreen);
    /// Completes at once without an animation system.
    void PlayAnimation(std::string_view animationKey, Action animationCompleted = {});

    Transform& GetTransform() override { return transform(); }
    const Ref<IPoolingSceneObject>& Screen() const { return screen; }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

private:
    Ref<Component> container;
    Ref<AnimationSystem> animationSystem;

    Ref<IPoolingSceneObject> screen;
    int index = 0;
};

/// The transitions between screens. This base has none; a subclass calls `scenarioCompleted` once, when it is done.
class BaseScreenAnimationScenario : public Component {
public:
    virtual void PlayOpenScenario(ScreenHolder& activeHolder, Action scenarioCompleted);
    virtual void PlayScenario(bool toNext, ScreenHolder& activeHolder, ScreenHolder& nextHolder,
                              Action scenarioCompleted);
    /// The bounce at either end of the series.
    virtual void PlayShortScenario(bool toNext, ScreenHolder& activeHolder, Action scenarioCompleted);
};

}  // namespace Tavo::ToolKit
