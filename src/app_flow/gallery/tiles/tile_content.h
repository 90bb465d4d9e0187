#pragma once

#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo {
class Animator;
}

namespace Tavo::ToolKit {
class AnimBasic;
}

namespace Tavo::Plimsy {

/// What a tile shows. Each exists once, and moves from tile to tile as the carousel reuses them.
class IAnimateScrollObject {
public:
    virtual ~IAnimateScrollObject() = default;

    virtual SceneObject& GetSceneObject() const = 0;
    virtual void PlayAnimation() = 0;
    virtual void ResetAnimation() = 0;
    virtual void Dispose() = 0;
};

/// A category's picture, which its animator moves on the trigger "Select".
class AnimateCategoryObject : public Component, public IAnimateScrollObject {
public:
    static void Describe(Type<AnimateCategoryObject>& type);

    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void PlayAnimation() override;
    void ResetAnimation() override;
    void Dispose() override { Destroy(sceneObject()); }

private:
    Ref<Animator> animator;
};

/// A character in its tile, which greets the child with one animation and the sound of the same name.
class AnimateCharacterObject : public Component, public IAnimateScrollObject {
public:
    static void Describe(Type<AnimateCharacterObject>& type);

    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void PlayAnimation() override;
    void ResetAnimation() override;
    void Dispose() override { Destroy(sceneObject()); }

private:
    Ref<SceneObject> selectAnimationObject;
    std::string selectAnimationKey;
    Ref<AnimBasic> currentAnimation;
};

/// The picture of a cross-promotion, which keeps still.
class AnimateCrossPromo : public Component, public IAnimateScrollObject {
public:
    SceneObject& GetSceneObject() const override { return sceneObject(); }
    void PlayAnimation() override {}
    void ResetAnimation() override {}
    void Dispose() override {}
};

}  // namespace Tavo::Plimsy
