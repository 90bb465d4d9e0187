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
    type.Field("statesSettings", &AnimationSystem::statesSettings)
        .Field("animationComponents", &AnimationSystem::animationComponents)
        .Method("Play", &AnimationSystem::PlayKey);
}

void AnimationSystem::Collect() {
    statesSettings.clear();
    animationComponents.clear();
    Gather(transform(), statesSettings);
    Gather(transform(), animationComponents);
}

void AnimationSystem::CollectUnlessListed() {
    if (!std::exchange(listed, true) && statesSettings.empty() && animationComponents.empty()) Collect();
}

void AnimationSystem::Play(std::string_view key, Action whenDone) {
    CollectUnlessListed();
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
    CollectUnlessListed();
    for (const auto& state : WithKey(statesSettings, key)) state->SetImmediately();
}

}  // namespace Tavo::ToolKit
