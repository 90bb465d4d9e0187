#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Tavo {
class Renderer;
}

namespace Tavo::ToolKit {

/// Base of the reactions that grow, fade and animate a button while the pointer or the selection is on it.
class HighlightReaction : public Component {
public:
    static void Describe(Type<HighlightReaction>& type);

    void OnMouseEnterMT() { Turn(1, animEnter); }
    void OnMouseExitMT() { Turn(-1, animExit); }

    /// Seconds of a whole transition, which the animations are stretched to as well.
    float duration = 0.15f;
    /// The curves map the highlight, from 0 to 1, to a share of their amount; they are linear when empty.
    Curve scaleCurve;
    /// 0.1 is ten per cent larger; 0 for no growing.
    float scaleAmount = 0;
    std::string animEnter;
    std::string animExit;
    float soundVolume = 1;
    Curve alphaCurve;
    /// 0 for no fading.
    float alphaAmount = 0;
    /// A renderer whose material lacks this property is shown and hidden instead.
    std::string alphaPropName = "_Color";
    /// Whether the property is a colour or a plain number.
    bool alphaPropIsVector = true;
    bool alphaMatShared = false;

protected:
    using Objects = std::span<const Ref<SceneObject>>;

    /// Takes the objects as they are now for their look without a highlight.
    void Bind(Objects scaled, Objects animated, Objects faded);

private:
    struct Scaled {
        Ref<SceneObject> object;
        Vector3 initialScale;
    };

    void EachFrame() override;
    void Turn(float direction, const std::string& animation);
    void Apply() const;
    void ApplyAlpha(Renderer& renderer) const;

    float animationFactor = 0;
    float animationDirection = -1;
    std::vector<Scaled> scaledObjects;
    std::vector<Ref<SceneObject>> animatedObjects;
    std::vector<Ref<Renderer>> alphaRenderers;
};

/// A highlight with one object for each effect; an unset one is its own.
class ButtonSelectReaction : public HighlightReaction {
public:
    static void Describe(Type<ButtonSelectReaction>& type);

    Ref<SceneObject> scaleObj, animObj, alphaObj;

private:
    void WhenEnabled() override;
};

/// A highlight with a list of objects for each effect; an empty one holds its own object.
class ButtonSelectReaction2 : public HighlightReaction {
public:
    static void Describe(Type<ButtonSelectReaction2>& type);

    std::vector<Ref<SceneObject>> scaleObjects, animObjects, alphaObjects;

private:
    void WhenEnabled() override;
};

/// Flips between an "on" and an "off" look with every press.
class ButtonToggleReaction : public Component {
public:
    static void Describe(Type<ButtonToggleReaction>& type);

    void SetState(bool state);
    void OnMouseDownMT() { SetState(!isOn); }

    bool isOn = false;
    Ref<SceneObject> objOn, objOff;
    /// Switches only the objects' renderers rather than the objects.
    bool toggleRenderer = false;

private:
    void WhenEnabled() override { SetState(isOn); }
    void Show(SceneObject& object, bool shown) const;
};

}  // namespace Tavo::ToolKit
