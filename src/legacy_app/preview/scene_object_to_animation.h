#pragma once

#include <string>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "scenario/core/scenario_player.h"

namespace Tavo::Plimsy {

/// The engine preference in which all preview scenes keep the character that they showed last.
inline constexpr const char* CurrentCharacterKey = "CurrentCharacter";

/// What plays a character's single animations: an animator, or a clip player.
enum class DrawAnimationType { Animator, Animation };
TAVO_ENUM(DrawAnimationType, Animator, Animation)

/// An animation, and the object that plays it. Both operations throw when the object lacks it.
struct SceneObjectToAnimation {
    float Length(DrawAnimationType type) const;
    void Play(DrawAnimationType type) const;

    Ref<Tavo::SceneObject> SceneObject;
    std::string AnimationName;
};

/// Appends the animations that the scenario's lines play, other than those whose names the list has already.
void CollectAnimations(const ScenarioPlayer& player, std::vector<SceneObjectToAnimation>& animations);

/// Starts a copy of the scenario's object beside it, where its lines find the same objects. The copy goes when it ends.
Ref<SceneObject> StartCopyOf(const ScenarioPlayer& scenario);

}  // namespace Tavo::Plimsy
