#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "fireworks/entry/fireworks_entry_data.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo {
class BoxCollider;
}  // namespace Tavo

namespace Tavo::Plimsy {

class CameraColliderFocusJob;
class GiftBehaviour;
class PlayCharacterEntry;

/// An entry without sky, touch fireworks or ending, for scenes that open their show with a gift. It counts the stars
/// and moves the camera; playing them is left to the scene.
class FireworksV2EntryPoint : public Component {
public:
    static void Describe(Type<FireworksV2EntryPoint>& type);
    /// Made in the running scene when there is none.
    static Ref<FireworksV2EntryPoint> Instance();

    /// With incomplete data it stays unprepared.
    void CreateProcess(FireworksEntryData entryData);
    void StartProcess();
    /// Gives the box the shape of the screen, at its height in the world.
    static void UpdateColliderByScreen(BoxCollider& box);
    /// Fits a `ShowEvent`.
    void PlayGift(const Component& sender);

    /// The character's clip has ended.
    ShowEvent PlayHideFirewroskCharacter;

private:
    void EachFrame() override;

    std::optional<FireworksEntryData> data;
    Ref<PlayCharacterEntry> playCharacterEntry;
    Ref<CameraColliderFocusJob> colliderFocusJob;
    Ref<GiftBehaviour> giftBehaviour;
    std::vector<Ref<IUpdate>> jobsUpdate;
};

}  // namespace Tavo::Plimsy
