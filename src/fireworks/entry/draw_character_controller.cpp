/*
 * Moves and scales a drawn character by a fixed share of the way each frame, and plays its idle
 * clip. What moves is `character`, not this component's own transform: it comes from the described
 * field or from CreateCharacterParent, and must be there before Play.
 */
#include "fireworks/entry/draw_character_controller.h"

#include "engine/animation/clip_player.h"

namespace Tavo::Plimsy {

void DrawCharacterController::Describe(Type<DrawCharacterController>& type) {
    using Self = DrawCharacterController;
    type.Field("Animation", &Self::Animation)
        .Field("AnimationIdle", &Self::AnimationIdle)
        .Field("character", &Self::character)
        .Field("startPosition", &Self::startPosition)
        .Field("finishPosition", &Self::finishPosition)
        .Field("startScale", &Self::startScale)
        .Field("finishScale", &Self::finishScale)
        .Field("moveSpeed", &Self::moveSpeed)
        .Method("PlayIdle", &Self::PlayIdle)
        .Method("StopIdle", &Self::StopIdle)
        .Method("Play", &Self::Play)
        .Method("InvertTarget", &Self::InvertTarget)
        .Method("CreateCharacterParent", &Self::CreateCharacterParent);
}

void DrawCharacterController::PlayIdle() { Animation->Play(AnimationIdle); }
void DrawCharacterController::StopIdle() { Animation->Stop(); }

void DrawCharacterController::Play() {
    active = true;
    process = 0;
}

// Leaves the progress alone, so the way back needs a Play as well.
void DrawCharacterController::InvertTarget() {
    std::swap(startPosition, finishPosition);
    std::swap(startScale, finishScale);
}

void DrawCharacterController::CreateCharacterParent() {
    character = SceneObject::Create("Character Parent", transform().Parent())->transform();
    // The new object takes over this one's place and scale before it becomes the parent.
    character->SetPosition(transform().Position());
    character->SetLocalScale(transform().LocalScale());
    transform().SetParent(character);
}

void DrawCharacterController::EachFrame() {
    if (!active || process >= 1) return;
    // With a moveSpeed of 0.25 the progress reads 0.25, 0.5, 0.75 and 1, and the fifth frame
    // returns early.
    process += moveSpeed;
    character->SetPosition({Lerp(startPosition, finishPosition, process), character->Position().z});
    character->SetLocalScale(Vector3(Lerp(startScale, finishScale, process)));
}

}  // namespace Tavo::Plimsy
