/*
 * Binds each listed clip to a clip player on creation, then starts the clips after their delays
 * and replays them until their counts are met. Starting launches one routine for each valid item;
 * a routine plays its clip once and queues the item's index if more plays are due. The late frame
 * step serves that queue. `isPlayMode` guards the start and enables the replays, and it stays set
 * after the clips end, until `ResetPlayMode`.
 */
#include "interaction/animation/anim_clips_play_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type.h"
#include "engine/scene/search.h"

namespace Tavo::ToolKit {
namespace {

// Clips are matched by name, so a different clip object with the same name counts too.
bool Carries(const ClipPlayer& player, const AnimationClip& clip) {
    return std::ranges::any_of(player.States(), [&](const Ref<ClipState>& state) {
        return state->Clip() && state->Clip()->Name() == clip.Name();
    });
}

/// Plays the item again when it is due, and tells whether that was its last play.
bool ServeReplay(AnimClipsPlayManager::AnimationClipItem& item) {
    if (!item.IsValid() || !item.playStart || item.animation->IsPlaying(item.clip->Name())) return false;
    item.animation->Play(item.clip->Name());
    // The first play was already counted as 1. With `repeat` 3, the two replays raise the counter
    // to 2 and then 3, and the second one returns true, which takes the item off the queue.
    return ++item.playCounter >= item.repeat;
}

}  // namespace

void AnimClipsPlayManager::AnimationClipItem::Describe(Type<AnimationClipItem>& type) {
    type.Field("clip", &AnimationClipItem::clip)
        .Field("frameStart", &AnimationClipItem::frameStart)
        .Field("speed", &AnimationClipItem::speed)
        .Field("repeat", &AnimationClipItem::repeat);
}

void AnimClipsPlayManager::Describe(Type<AnimClipsPlayManager>& type) {
    type.Field("playIncludeInactive", &AnimClipsPlayManager::playIncludeInactive)
        .Field("playAutomatic", &AnimClipsPlayManager::playAutomatic)
        .Field("useScaleSpeed", &AnimClipsPlayManager::useScaleSpeed)
        .Field("scaleSpeed", &AnimClipsPlayManager::scaleSpeed)
        .Field("animClipItems", &AnimClipsPlayManager::animClipItems)
        .Method("StartPlayAnim", &AnimClipsPlayManager::StartPlayAnim)
        .Method("StopAllAnimations", &AnimClipsPlayManager::StopAllAnimations)
        .Method("ForbidPlayMode", &AnimClipsPlayManager::ForbidPlayMode)
        .Method("ResetPlayMode", &AnimClipsPlayManager::ResetPlayMode);
}

void AnimClipsPlayManager::WhenCreated() {
    for (const Ref<ClipPlayer>& player : FindComponents<ClipPlayer>(playIncludeInactive)) {
        for (AnimationClipItem& item : animClipItems) {
            // The search does not stop at a match, so of several players that carry the clip the
            // last one found is kept. An item without a match stays invalid and is skipped
            // everywhere else.
            if (item.clip && Carries(*player, *item.clip)) item.animation = player;
        }
    }
}

void AnimClipsPlayManager::WhenStarted() {
    if (playAutomatic) StartPlayAnim();
}

void AnimClipsPlayManager::StartPlayAnim() {
    // The flag is set even when it was set before, so a second call changes nothing.
    // `ForbidPlayMode` blocks a start through this same flag.
    if (std::exchange(isPlayMode, true)) return;
    repeatClipItems.clear();
    for (size_t i = 0; i < animClipItems.size(); ++i) {
        if (animClipItems[i].IsValid()) StartRoutine(PlayWhenDue(i));
    }
}

Routine AnimClipsPlayManager::PlayWhenDue(size_t index) {
    const float frames = animClipItems[index].frameStart;
    // Frame 30 is due after 0.5 seconds, or after 0.25 with a scale of 2. The absolute value keeps
    // the wait positive when the scale is negative, and testing for frame 0 first avoids 0 / 0
    // with a scale of 0.
    co_await Seconds(frames == 0 ? 0 : frames / (FramesPerSecond * std::abs(SpeedScale())));

    // Looked up only after the wait, because a reference held across it could dangle if the list
    // changed. Validity is checked again for the same reason.
    AnimationClipItem& item = animClipItems[index];
    if (!item.IsValid()) co_return;
    item.animation->State(item.clip->Name())->SetSpeed(SpeedScale() * item.speed);
    item.playStart = true;
    item.playCounter = 1;
    item.animation->Play(item.clip->Name());
    if (item.repeat > 1) repeatClipItems.push_back(index);
}

void AnimClipsPlayManager::EachFrameLate() {
    // The predicate itself starts the replays; it runs once for each queued index in a frame.
    if (isPlayMode) std::erase_if(repeatClipItems, [this](size_t index) { return ServeReplay(animClipItems[index]); });
}

void AnimClipsPlayManager::StopAllAnimations() {
    for (AnimationClipItem& item : animClipItems) {
        if (!item.IsValid()) continue;
        // Keeps `ServeReplay` from restarting the item, whose index may remain queued until the
        // next start. Play mode is left as it is, so a new start needs `ResetPlayMode` first.
        item.playStart = false;
        item.playCounter = 1;
        item.animation->Stop();
    }
}

float AnimClipsPlayManager::GetTotalAnimationLength() const {
    float end = 0;
    for (const AnimationClipItem& item : animClipItems) {
        if (item.IsValid()) end = std::max(end, item.frameStart / FramesPerSecond + item.clip->Length());
    }
    // A 2 second clip due at frame 60 ends at 3 seconds, or at 1.5 with a scale of 2, since the
    // scale shortens both the wait and the clip.
    return end == 0 ? 0 : end / std::abs(SpeedScale());
}

}  // namespace Tavo::ToolKit
