/*
 * Stages a show as a chain of callbacks that EachFrame drives. StartProcess sends the camera to
 * the play framing, fades the sky in and starts the character. When the character's animator
 * reports its end, a countdown of frames begins; after it the camera goes to the intro framing,
 * the stars are told to fade and the sky clears, which raises readyToRestart. All of it leans on
 * the optional data: once that is reset, the countdown halts and late callbacks leave the
 * character alone.
 */
#include "fireworks/entry/fireworks_entry_point.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/sync_fill_stars_anchor.h"
#include "fireworks/entry/camera_jobs.h"
#include "fireworks/entry/play_character_entry.h"
#include "fireworks/entry/sky_screen_job.h"
#include "fireworks/tools/static_parameters.h"

namespace Tavo::Plimsy {
namespace {

constexpr std::string_view FireworkSpawnObjectPath = "Firework/FireworkSpawner";
constexpr float SkyFadeInSpeed = 0.06f;
constexpr float SkyFadeOutSpeed = 0.072f;
/// How long the stars stay after the character's dance.
constexpr int FramesToFinalActions = 100;

Ref<FireworksEntryPoint> instance;

}  // namespace

Ref<FireworksEntryPoint> FireworksEntryPoint::Instance() {
    // An entry point on its way out, as after ClearProcess, does not count, since a show built on
    // it would go with it.
    if (!instance || instance->IsBeingDestroyed() || instance->sceneObject().IsBeingDestroyed()) {
        instance = SceneObject::Create("Fireworks Component")->AddComponent<FireworksEntryPoint>();
    }
    return instance;
}

void FireworksEntryPoint::CreateProcess(std::optional<FireworksEntryData> entryData) {
    data = std::move(entryData);
    if (!fireworkSpawnObject) CreateSpawner();
    if (!data || !data->IsComplete()) return;

    skyScreenJob = New<SkyScreenJob>();
    colliderFocusJob = New<CameraColliderFocusJob>();
    jobsUpdate.insert(jobsUpdate.end(), {skyScreenJob, colliderFocusJob});
    if (!playCharacterEntry) CreateCharacter();
    timerFinalActions = TimerOff;
}

void FireworksEntryPoint::CreateSpawner() {
    const auto source = Resources::Load<SceneObject>(FireworkSpawnObjectPath);
    if (source) fireworkSpawnObject = Instantiate(source, transform());
}

void FireworksEntryPoint::CreateCharacter() {
    playCharacterEntry = New<PlayCharacterEntry>(data->characterDataAnimator);
    playCharacterEntry->Initialize(data->sessionParameters, *data->fireworksAnimatorSender, data->syncFillStarsAnchor,
                                   playHideFireworksCharacter);
    data->fireworksAnimatorSender->Fininished.Subscribe(
        this, [this](const Component&) { timerFinalActions = FramesToFinalActions; });
    playHideFireworksCharacter.Subscribe(this, [this](const Component&) {
        if (data && data->syncFillStarsAnchor) data->syncFillStarsAnchor->Stop();
    });
}

bool FireworksEntryPoint::IsPrepared() const { return data && data->IsComplete(); }

void FireworksEntryPoint::StartProcess() {
    if (!IsPrepared()) return;
    // The ending of the show before must not cut this one short.
    timerFinalActions = TimerOff;
    // CameraFocus does not clear this. Left in place, it would fade the sky out a fifth of the way
    // into the new move.
    colliderFocusJob->LocalFinishAction = nullptr;

    if (fireworkSpawnObject) fireworkSpawnObject->SetActive(true);
    colliderFocusJob->CameraFocus(data->sessionParameters->CameraSizePatternPlay,
                                  FireworksStaticParameters::CameraSpeedAway);
    skyScreenJob->SkyFadeSpeed = SkyFadeInSpeed;
    skyScreenJob->SetAlphaDynamic(1);
    // The drawing stays until the sky job is done, and by then the data may have been reset.
    skyScreenJob->InvokeWhenProcessFinished = [this] {
        if (data) data->SetActiveCharacterDraw(false);
    };
    playCharacterEntry->PlaySession();
    if (data->syncFillStarsAnchor) data->syncFillStarsAnchor->Play();
}

void FireworksEntryPoint::EachFrame() {
    // A job's action may add jobs, or clear them all.
    for (std::size_t i = 0; i < jobsUpdate.size(); ++i) {
        // A copy, as a reference into the vector would dangle once an action grows or empties it.
        const Ref<IUpdate> job = jobsUpdate[i];
        job->Update();
    }
    CheckFinalActions();
}

void FireworksEntryPoint::CheckFinalActions() {
    // At TimerOff nothing is counted. From 100, the first 99 frames leave 99 down to 1 and return;
    // the hundredth reaches 0 and goes on to the ending.
    if (!IsPrepared() || timerFinalActions < 0 || --timerFinalActions > 0) return;
    timerFinalActions = TimerOff;
    colliderFocusJob->CameraFocus(data->sessionParameters->CameraSizePatternIntro,
                                  FireworksStaticParameters::CameraSpeedAway);
    colliderFocusJob->LocalFinishAction = [this] { FadeSkyOut(); };
    playHideFireworksCharacter(*this);
    if (fireworkSpawnObject) fireworkSpawnObject->SetActive(false);
}

void FireworksEntryPoint::FadeSkyOut() {
    skyScreenJob->SkyFadeSpeed = SkyFadeOutSpeed;
    skyScreenJob->SetAlphaDynamic(0);
    // Replaces the action from StartProcess, which would hide the drawing again at the end of this
    // fade.
    skyScreenJob->InvokeWhenProcessFinished = [this] { readyToRestart(*this); };
    if (data) data->SetActiveCharacterDraw(true);
}

void FireworksEntryPoint::ClearProcess() {
    RemoveShow();
    Destroy(sceneObject());
}

void FireworksEntryPoint::WhenDestroyed() { RemoveShow(); }

void FireworksEntryPoint::RemoveShow() {
    // Goes first, so that a CheckFinalActions later in the same frame finds the show unprepared.
    data.reset();
    // The list also holds the sky jobs of earlier CreateProcess calls, which skyScreenJob no
    // longer does. Emptying it ends a loop in EachFrame that is still running.
    for (const Ref<IUpdate>& job : std::exchange(jobsUpdate, {})) {
        if (const auto sky = job.As<SkyScreenJob>()) sky->Clear();
    }
    if (playCharacterEntry) playCharacterEntry->Clear();
    Destroy(fireworkSpawnObject);
}

}  // namespace Tavo::Plimsy
