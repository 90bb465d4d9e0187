#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "fireworks/entry/fireworks_entry_data.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo::Plimsy {

class CameraColliderFocusJob;
class PlayCharacterEntry;
class SkyScreenJob;

/// Runs the show that turns a coloured character into stars under a night sky.
///
/// Call `CreateProcess` once and then `StartProcess`, again after each `readyToRestart` for a replay. The show is gone
/// after `ClearProcess`, or with its scene. It stands still when the character is destroyed before it.
class FireworksEntryPoint : public Component {
public:
    /// Made in the running scene when there is none.
    static Ref<FireworksEntryPoint> Instance();

    /// Without complete data the show stays unprepared. A second call keeps the first character's stars.
    void CreateProcess(std::optional<FireworksEntryData> entryData);
    /// Does nothing while the show is unprepared.
    void StartProcess();
    /// Removes all that the show made, and the entry point with its object.
    void ClearProcess();

    /// The stars are to fade away.
    ShowEvent playHideFireworksCharacter;
    /// The show has ended and the sky is clear. Handlers may restart or clear it.
    ShowEvent readyToRestart;

private:
    void EachFrame() override;
    void WhenDestroyed() override;

    bool IsPrepared() const;
    void CreateSpawner();
    void CreateCharacter();
    void CheckFinalActions();
    void FadeSkyOut();
    void RemoveShow();

    static constexpr int TimerOff = -1;

    std::optional<FireworksEntryData> data;
    Ref<SkyScreenJob> skyScreenJob;
    Ref<CameraColliderFocusJob> colliderFocusJob;
    Ref<PlayCharacterEntry> playCharacterEntry;
    Ref<SceneObject> fireworkSpawnObject;
    std::vector<Ref<IUpdate>> jobsUpdate;
    /// Frames until the show's ending begins.
    int timerFinalActions = TimerOff;
};

}  // namespace Tavo::Plimsy
