/*
 * Keeps a list of running tweens, which Advance steps in turn. The list owns them and a Tween
 * handle only watches, so a handle may outlive its tween. A tween leaves when it arrives, is
 * killed, fails or loses its target, and only arriving runs its done action.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/core/engine_log.h"
#include "engine/scene/transform.h"

namespace Tavo {

struct Detail::RunningTween {
    Watch target;
    float duration = 0;
    std::function<void(float)> apply;
    Action done{};
    Ease ease = Ease::OutQuad;
    float elapsed = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && !target.IsExpired(); }

    void Advance(float seconds) {
        elapsed += seconds;
        // Catches a duration of 0 before the division, and makes the last progress exactly 1.
        const bool arrived = !(elapsed < duration);
        apply(arrived ? 1 : Eased(ease, elapsed / duration));
        // The last write may itself have killed the tween or destroyed the target; then it does
        // not complete.
        if (!arrived || !IsRunning()) return;
        ended = true;
        // Moved to a local, so that an OnComplete made during the call does not replace the
        // running function.
        if (const Action completed = std::move(done)) completed();
    }
};

namespace {

std::vector<std::shared_ptr<Detail::RunningTween>> tweens;

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = running.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Action done) const {
    if (const auto tween = running.lock()) tween->done = std::move(done);
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = running.lock();
    return tween && tween->IsRunning();
}

void Tween::Kill() const {
    if (const auto tween = running.lock()) tween->ended = true;
}

Tween Tweens::Start(const Tracked& target, float seconds, std::function<void(float)> apply) {
    tweens.push_back(std::make_shared<Detail::RunningTween>(
        Detail::RunningTween{.target = &target, .duration = seconds, .apply = std::move(apply)}));
    return Tween(tweens.back());
}

Tween Tweens::Move(Transform& transform, Vector3 position, float seconds) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tweens::Scale(Transform& transform, Vector3 scale, float seconds) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tweens::Rotate(Transform& transform, Vector3 degrees, float seconds) {
    const auto nearestStart = [degrees](const Transform& turning) {
        const Vector3 now = turning.EulerAngles();
        // Picks the equal angle nearest the goal: from 350 to 10 the difference is 20, so the
        // start becomes -10.
        return degrees -
               Vector3(DeltaAngle(now.x, degrees.x), DeltaAngle(now.y, degrees.y), DeltaAngle(now.z, degrees.z));
    };
    return To(transform, nearestStart, &Transform::SetEulerAngles, degrees, seconds);
}

void Tweens::Advance(float seconds) {
    // Those that a callback starts wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween and not its slot, as a callback that starts another may move the
        // slots.
        Detail::RunningTween& tween = *tweens[i];
        if (tween.IsRunning() && !Guarded([&] { tween.Advance(seconds); })) tween.ended = true;
    }
    // Waits until the loop is over, since erasing would shift its indices.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void Tweens::KillAll() { tweens.clear(); }

}  // namespace Tavo
