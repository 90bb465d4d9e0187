/*
 * Moves a highlight factor between 0 and 1 and maps it through curves to the scale and alpha of
 * bound objects; a separate toggle switches between two objects. The enter and exit messages only
 * set the direction and start the animations; EachFrame then moves the factor and Apply shows it.
 * The subclasses call Bind in WhenEnabled, and until then there are no objects to change.
 */
#include "interaction/input/button_reactions.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/renderer.h"
#include "interaction/animation/anim.h"
#include "interaction/input/input_mt.h"

namespace Tavo::ToolKit {

void HighlightReaction::Describe(Type<HighlightReaction>& type) {
    type.Field("duration", &HighlightReaction::duration)
        .Field("scaleCurve", &HighlightReaction::scaleCurve)
        .Field("scaleAmount", &HighlightReaction::scaleAmount)
        .Field("animEnter", &HighlightReaction::animEnter)
        .Field("animExit", &HighlightReaction::animExit)
        .Field("soundVolume", &HighlightReaction::soundVolume)
        .Field("alphaCurve", &HighlightReaction::alphaCurve)
        .Field("alphaAmount", &HighlightReaction::alphaAmount)
        .Field("alphaPropName", &HighlightReaction::alphaPropName)
        .Field("alphaPropIsVector", &HighlightReaction::alphaPropIsVector)
        .Field("alphaMatShared", &HighlightReaction::alphaMatShared)
        .Method(InputMT::MouseEnterName, &HighlightReaction::OnMouseEnterMT)
        .Method(InputMT::MouseExitName, &HighlightReaction::OnMouseExitMT);
}

void HighlightReaction::Bind(Objects scaled, Objects animated, Objects faded) {
    for (Curve* curve : {&scaleCurve, &alphaCurve}) {
        // A linear curve returns the factor itself, so the amounts then apply in proportion.
        if (curve->Empty()) *curve = Curve::Linear(0, 0, 1, 1);
    }
    scaledObjects.clear();
    for (const Ref<SceneObject>& object : scaled) {
        if (object) scaledObjects.push_back({object, object->transform().LocalScale()});
    }
    animatedObjects.assign(animated.begin(), animated.end());
    alphaRenderers.clear();
    for (const Ref<SceneObject>& object : faded) {
        if (object) alphaRenderers.push_back(object->GetComponent<Renderer>());
    }
    // EachFrame applies only changes, so the look for the present factor has to be set here.
    Apply();
}

void HighlightReaction::EachFrame() {
    // With a duration of 0.15 and a frame of 0.03 seconds the step is 0.2, so a whole transition
    // takes five frames. A duration of about zero can't be divided by; a step of 1 finishes in one
    // frame.
    const float step = Approximately(duration, 0) ? 1 : Time::Delta() / duration;
    const float factor = Clamp01(animationFactor + step * animationDirection);
    // Stores the new factor and compares the old one with it, so a highlight at rest costs no
    // updates.
    if (std::exchange(animationFactor, factor) != factor) Apply();
}

// Changes the direction but not the factor, so a turn halfway goes back from the look reached so
// far.
void HighlightReaction::Turn(float direction, const std::string& animation) {
    animationDirection = direction;
    if (animation.empty()) return;
    // The copy keeps the loop valid if the list is bound anew while it runs.
    for (const Ref<SceneObject>& object : std::vector(animatedObjects)) {
        Anim::PlayWithSound(
            object, animation,
            {.animSpeed = duration, .speedIsTime = true, .wrapMode = ClipWrap::Once, .soundVolume = soundVolume});
    }
}

void HighlightReaction::Apply() const {
    // The curve gives the share of the growth: 0.5 with a scaleAmount of 0.1 makes 1.05. It
    // multiplies the initial scale and not the current one, so growth doesn't build up from frame
    // to frame.
    const float growth = scaleCurve.Evaluate(animationFactor) * scaleAmount + 1;
    for (const auto& [object, initialScale] : scaledObjects) {
        if (object && scaleAmount != 0) object->transform().SetLocalScale(initialScale * growth);
    }
    for (const Ref<Renderer>& renderer : alphaRenderers) {
        if (renderer && alphaAmount > 0) ApplyAlpha(*renderer);
    }
}

void HighlightReaction::ApplyAlpha(Renderer& renderer) const {
    Ref<Material> material = renderer.SharedMaterial();
    if (material && !alphaMatShared) material = renderer.OwnMaterial();
    const PropertyId property(alphaPropName);
    // Without the property the direction alone decides, so the renderer switches at the first step
    // of a transition rather than at its end.
    if (!material || !material->HasProperty(property)) return renderer.SetEnabled(animationDirection > 0);

    const float alpha = alphaCurve.Evaluate(animationFactor) * alphaAmount;
    if (!alphaPropIsVector) return material->SetFloat(property, alpha);
    // Reads the colour first, so that only its alpha changes.
    Color color = material->GetColor(property);
    color.a = alpha;
    material->SetColor(property, color);
}

void ButtonSelectReaction::Describe(Type<ButtonSelectReaction>& type) {
    type.Base<HighlightReaction>()
        .Field("scaleObj", &ButtonSelectReaction::scaleObj)
        .Field("animObj", &ButtonSelectReaction::animObj)
        .Field("alphaObj", &ButtonSelectReaction::alphaObj);
}

void ButtonSelectReaction::WhenEnabled() {
    for (Ref<SceneObject>* object : {&scaleObj, &animObj, &alphaObj}) {
        if (!*object) *object = sceneObject();
    }
    Bind({&scaleObj, 1}, {&animObj, 1}, {&alphaObj, 1});
}

void ButtonSelectReaction2::Describe(Type<ButtonSelectReaction2>& type) {
    type.Base<HighlightReaction>()
        .Field("scaleObjects", &ButtonSelectReaction2::scaleObjects)
        .Field("animObjects", &ButtonSelectReaction2::animObjects)
        .Field("alphaObjects", &ButtonSelectReaction2::alphaObjects);
}

void ButtonSelectReaction2::WhenEnabled() {
    for (auto* objects : {&scaleObjects, &animObjects, &alphaObjects}) {
        if (objects->empty()) objects->emplace_back(sceneObject());
    }
    Bind(scaleObjects, animObjects, alphaObjects);
}

void ButtonToggleReaction::Describe(Type<ButtonToggleReaction>& type) {
    type.Field("isOn", &ButtonToggleReaction::isOn)
        .Field("objOn", &ButtonToggleReaction::objOn)
        .Field("objOff", &ButtonToggleReaction::objOff)
        .Field("toggleRenderer", &ButtonToggleReaction::toggleRenderer)
        .Method("SetState", &ButtonToggleReaction::SetState)
        .Method(InputMT::MouseDownName, &ButtonToggleReaction::OnMouseDownMT);
}

// Both objects must be set, as they are used without a check. WhenEnabled comes through here too,
// so the objects follow isOn from the start.
void ButtonToggleReaction::SetState(bool state) {
    isOn = state;
    Show(*objOn, state);
    Show(*objOff, !state);
}

// With toggleRenderer the objects keep their active state, and one without a renderer is left
// alone.
void ButtonToggleReaction::Show(SceneObject& object, bool shown) const {
    if (!toggleRenderer) return object.SetActive(shown);
    if (const auto renderer = object.GetComponent<Renderer>()) renderer->SetEnabled(shown);
}

}  // namespace Tavo::ToolKit
