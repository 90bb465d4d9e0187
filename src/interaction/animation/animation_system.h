#pragma once

#include <string_view>
#include <vector>

#include "interaction/animation/animation_component.h"

namespace Tavo::ToolKit {

/// Plays all the animations of a window or control that carry one key, and tells when the last has finished. A file
/// that lists neither animations nor states has them collected as the file describes its objects; a copy keeps the
/// lists of the object it copies, and nothing adds to them while the app runs.
class AnimationSystem : public Component {
public:
    static void Describe(Type<AnimationSystem>& type);

    /// Takes over from an earlier call, whose `done` is dropped. Without such animations it completes at once.
    void Play(std::string_view key, Action done = {});
    void SetImmediately(std::string_view key);

    /// Lists the animations and states on this object and the active ones below it.
    void Collect();

private:
    void CollectUnlessListed();
    void CountReport();
    void Complete();
    void PlayKey(const std::string& key) { Play(key); }

    std::vector<Ref<AnimateObjectStateSettings>> statesSettings;
    std::vector<Ref<AnimationComponent>> animationComponents;
    bool listed = false;

    Action done;
    int componentsCount = 0;
    int playedCount = 0;
};

}  // namespace Tavo::ToolKit
