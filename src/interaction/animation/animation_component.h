#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Base of the small animations that an `AnimationSystem` plays by key.
class AnimationComponent : public Component {
public:
    static void Describe(Type<AnimationComponent>& type);

    const std::string& Key() const { return key; }
    /// `done` may be empty.
    virtual void Play(Action done) = 0;

private:
    std::string key;
};

/// Base of the fixed states that an `AnimationSystem` applies by key.
class AnimateObjectStateSettings : public Component {
public:
    static void Describe(Type<AnimateObjectStateSettings>& type);

    const std::string& Key() const { return key; }
    virtual void SetImmediately() = 0;

private:
    std::string key;
};

/// A state that gives its object a scale.
class LocalScaleSettings : public AnimateObjectStateSettings {
public:
    static void Describe(Type<LocalScaleSettings>& type);

    void SetImmediately() override { transform().SetLocalScale(scale); }

private:
    Vector3 scale{0};
};

}  // namespace Tavo::ToolKit
