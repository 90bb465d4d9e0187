/*
 * Runs a shorter show without a countdown: the camera goes to the character's box, and returns to
 * where it was when the session's animation finishes. CreateProcess must come first, with complete
 * data, or StartProcess does nothing. The end of the character's clip is only passed on as an
 * event.
 */
#include "fireworks/entry/fireworks_v2_entry_point.h"

#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/entry/camera_jobs.h"
#include "fireworks/entry/gift_behaviour.h"
#include "fireworks/entry/play_character_entry.h"
#include "fireworks/tools/static_parameters.h"

namespace Tavo::Plimsy {

void FireworksV2EntryPoint::Describe(Type<FireworksV2EntryPoint>& type) {
    // PlayGift needs a sender, so it is registered through a lambda that passes the entry point
    // itself.
    type.Field("giftBehaviour", &FireworksV2EntryPoint::giftBehaviour)
        .Method("StartProcess", &FireworksV2EntryPoint::StartProcess)
        .Method("PlayGift", [](FireworksV2EntryPoint& self) { self.PlayGift(self); });
}

Ref<FireworksV2EntryPoint> FireworksV2EntryPoint::Instance() {
    static Ref<FireworksV2EntryPoint> instance;
    if (!instance || instance->IsBeingDestroyed() || instance->sceneObject().IsBeingDestroyed()) {
        instance = SceneObject::Create("Fireworks V2 Component")->AddComponent<FireworksV2EntryPoint>();
    }
    return instance;
}

void FireworksV2EntryPoint::CreateProcess(FireworksEntryData entryData) {
    data = std::move(entryData);
    if (!data->IsComplete()) return;
    colliderFocusJob = New<CameraColliderFocusJob>();
    jobsUpdate.emplace_back(colliderFocusJob);
    playCharacterEntry = New<PlayCharacterEntry>(data->characterDataAnimator);
    // Has to come before StartProcess, where the camera job takes half of this box's height as its
    // size.
    if (const auto& box = data->sessionParameters->CameraSizePatternPlay) UpdateColliderByScreen(*box);
    data->fireworksAnimatorSender->Fininished.Subscribe(
        this, [this](const Component&) { PlayHideFirewroskCharacter(*this); });
}

void FireworksV2EntryPoint::StartProcess() {
    if (!data || !data->IsComplete()) return;
    colliderFocusJob->CameraFocus(data->sessionParameters->CameraSizePatternPlay,
                                  FireworksStaticParameters::CameraSpeedAway);
    data->SetActiveCharacterDraw(false);
    // Holds a Ref that it can test, not a bare `this`, since the action is stored with the
    // character and may outlive the entry point.
    data->sessionParameters->AnimationFinishedAction = [self = Ref<FireworksV2EntryPoint>(this)] {
        if (!self) return;
        self->colliderFocusJob->InvertTarget();
        self->colliderFocusJob->Play();
    };
}

void FireworksV2EntryPoint::UpdateColliderByScreen(BoxCollider& box) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float height = box.WorldBounds().Size().y;
    // A box 8 high in the world becomes 4 wide and 8 high at an aspect of 0.5; its depth stays.
    box.size = {height * camera->Aspect(), height, box.size.z};
}

void FireworksV2EntryPoint::PlayGift(const Component&) { giftBehaviour->Play(); }

void FireworksV2EntryPoint::EachFrame() {
    // A range loop, so a job must not add to the list or empty it during its update.
    for (const Ref<IUpdate>& job : jobsUpdate) job->Update();
}

}  // namespace Tavo::Plimsy
