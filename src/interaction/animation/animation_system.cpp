#include "interaction/animation/animation_system.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit {
namespace {

template <class T>
std::vector<Ref<T>> WithKey(std::vector<Ref<T>> items, std::string_view key) {
    std::erase_if(items, [key](const Ref<T>& item) { return !item || item->Key() != key; });
    return items;
}

/// Goes by each object's own switch, so that it also works while the whole is inactive.
template <class T>
void Gather(const Transform& from, std::vector<Ref<T>>& found) {
    for (const Ref<T>& item : from.GetComponents<T>()) found.push_back(item);
    for (const Ref<Transform>& child : from.Children()) {
        if (child->sceneObject().ActiveSelf()) Gather(*child, found);
    }
}

}  // namespace

void AnimationSystem::Describe(Type<AnimationSystem>& type) {
    // Written lists, and those of the object copied, are taken as they stand, also when empty.
    type.Property(
            "statesSettings", [](const AnimationSystem& system) { return system.statesSettings; },
            [](AnimationSystem& system, std::vector<Ref<AnimateObjectStateSettings>> states) {
                system.statesSettings = std::move(states);
                system.listed = true;
            })
        .Property(
            "animationComponents", [](const AnimationSystem& system) { return system.animationComponents; },
            [](AnimationSystem& system, std::vector<Ref<AnimationComponent>> animations) {
                system.animationComponents = std::move(animations);
                system.listed = true;
            })
        .Method("Play", &AnimationSystem::PlayKey)
        .AfterRead(&AnimationSystem::CollectUnlessListed);
}

void AnimationSystem::Collect() {
    statesSettings.clear();
    animationComponents.clear();
    Gather(transform(), statesSettings);
    Gather(transform(), animationComponents);
}

/// A file is read once all its objects are built, so this sees them as the file has them.
void AnimationSystem::CollectUnlessListed() {
    if (!std::exchange(listed, true)) Collect();
}

void AnimationSystem::Play(std::string_view key, Action whenDone) {
    const auto animations = WithKey(animationComponents, key);
    done = std::move(whenDone);
    componentsCount = static_cast<int>(animations.size());
    playedCount = 0;
    if (animations.empty()) return Complete();

    const Action report = [self = Ref<AnimationSystem>(this)] {
        if (self) self->CountReport();
    };
    for (const Ref<AnimationComponent>& animation : animations) {
        if (animation) animation->Play(report);
    }
}

void AnimationSystem::CountReport() {
    if (++playedCount == componentsCount) Complete();
}

void AnimationSystem::Complete() {
    // Taken out first, because it may call Play.
    if (const Action completed = std::exchange(done, nullptr)) completed();
}

void AnimationSystem::SetImmediately(std::string_view key) {
    for (const auto& state : WithKey(statesSettings, key)) state->SetImmediately();
}

}  // namespace Tavo::ToolKit
