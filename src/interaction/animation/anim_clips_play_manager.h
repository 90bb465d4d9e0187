#pragma once

#include <vector>

#include "engine/animation/clip_player.h"

namespace Tavo::ToolKit {

/// Plays a list of clips on a schedule, each on whichever clip player carries it.
class AnimClipsPlayManager : public Component {
public:
    static constexpr float FramesPerSecond = 60;

    /// One scheduled clip.
    struct AnimationClipItem {
        static void Describe(Type<AnimationClipItem>& type);

        bool IsValid() const { return clip && animation; }

        Ref<AnimationClip> clip;
        float frameStart = 0;
        float speed = 1;
        /// How many times it plays in all.
        int repeat = 1;

        Ref<ClipPlayer> animation;
        bool playStart = false;
        int playCounter = 1;
    };

    static void Describe(Type<AnimClipsPlayManager>& type);

    /// Does nothing in play mode.
    void StartPlayAnim();
    /// A clip that still waits for its frame starts all the same.
    void StopAllAnimations();
    void ForbidPlayMode() { isPlayMode = true; }
    void ResetPlayMode() { isPlayMode = false; }
    /// In seconds, leaving the items' speeds and repeats aside.
    float GetTotalAnimationLength() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrameLate() override;

    float SpeedScale() const { return useScaleSpeed ? scaleSpeed : 1; }
    Routine PlayWhenDue(size_t index);

    bool playIncludeInactive = true;
    bool playAutomatic = true;
    bool useScaleSpeed = false;
    float scaleSpeed = 1;
    std::vector<AnimationClipItem> animClipItems = std::vector<AnimationClipItem>(1);

    bool isPlayMode = false;
    /// The indices of the items that still owe replays.
    std::vector<size_t> repeatClipItems;
};

}  // namespace Tavo::ToolKit
