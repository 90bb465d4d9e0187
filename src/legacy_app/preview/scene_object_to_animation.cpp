/*
 * Finds the animations named in a scenario's source lines, measures and plays them, and starts
 * copies of scenario objects. CollectAnimations pairs each new name with the object whose index
 * the line gives, and Length and Play later look the name up on that object.
 */
#include "legacy_app/preview/scene_object_to_animation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {
namespace {

constexpr auto NotFound = std::string_view::npos;

int ObjectIndexIn(std::string_view line) {
    constexpr std::string_view Tag = "object=";
    // Cutting at the field's end keeps an "object=" in the text behind it from being read. Without
    // an end mark, find gives npos and the whole line is searched.
    const std::string_view upToFieldEnd = line.substr(0, line.find(TextWithFields::MetaEnd));
    const size_t tag = upToFieldEnd.find(Tag);
    const auto index = tag == NotFound ? std::nullopt : ParseInt(upToFieldEnd.substr(tag + Tag.size()));
    if (!index) throw FormatError("No object index in the line \"" + std::string(line) + '"');
    return *index;
}

}  // namespace

float SceneObjectToAnimation::Length(DrawAnimationType type) const {
    if (type == DrawAnimationType::Animation)
        return SceneObject->GetComponent<ClipPlayer>()->State(AnimationName)->Length();
    // The same name serves Play and this search, so the animator must know the animation by its
    // clip's name.
    for (const auto& clip : SceneObject->GetComponent<Animator>()->Graph()->Clips()) {
        if (clip->Name() == AnimationName) return clip->Length();
    }
    throw MissingObject("\"" + SceneObject->Name() + "\" has no clip named \"" + AnimationName + '"');
}

void SceneObjectToAnimation::Play(DrawAnimationType type) const {
    if (type == DrawAnimationType::Animator) return SceneObject->GetComponent<Animator>()->Play(AnimationName);
    SceneObject->GetComponent<ClipPlayer>()->Play(AnimationName);
}

void CollectAnimations(const ScenarioPlayer& player, std::vector<SceneObjectToAnimation>& animations) {
    if (!player.SourceCode) return;
    for (const auto& line : player.SourceCode->Lines) {
        if (!line || line->find("anim") == NotFound || line->find("object") == NotFound) continue;
        // The name is the second word: "anim Wave ..." gives "Wave". Trimming keeps leading spaces
        // from shifting the count.
        const std::string name(Strings::Split(Strings::Trim(*line), ' ').at(1));
        // The first line with a name decides its object.
        if (std::ranges::count(animations, name, &SceneObjectToAnimation::AnimationName) > 0) continue;
        const Ref<Object> object = player.SourceCode->Objects.Item(ObjectIndexIn(*line), player.sceneObject());
        animations.push_back({object.As<SceneObject>(), name});
    }
}

Ref<SceneObject> StartCopyOf(const ScenarioPlayer& scenario) {
    const auto copy = Instantiate(Ref<SceneObject>(scenario.sceneObject()), scenario.transform().Parent());
    // Subscribed before the copy is activated, so that even an immediate finish is caught.
    copy->GetComponent<ScenarioPlayer>()->OnScenarioFinish.Subscribe([copy](ScenarioPlayer&) { Destroy(copy); });
    copy->SetActive(true);
    return copy;
}

}  // namespace Tavo::Plimsy
