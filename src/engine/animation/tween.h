#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tavo {

class Transform;

namespace Detail {
struct RunningTween;
}

/// A started change of one value over scaled time. Dropping the handle does not stop it; on an empty handle or an ended
/// tween every operation is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::RunningTween> started) : running(std::move(started)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Runs after the last value has been written.
    Tween OnComplete(Action done) const;
    bool IsRunning() const;
    /// Leaves the value where it is, and does not complete.
    void Kill() const;

private:
    std::weak_ptr<Detail::RunningTween> running;
};

/// Starts tweens. Each begins from the value that it finds at its first step, also runs on an inactive object, and ends
/// without completing when its target goes. A duration of 0 ends at the first step.
namespace Tweens {

/// Calls `apply` once a frame with the eased progress, last with 1.
Tween Start(const Tracked& target, float seconds, std::function<void(float progress)> apply);

/// Moves any value that can be blended, through its getter and setter.
template <class Target, class Getter, class Setter, class Value>
Tween To(Target& target, Getter get, Setter set, Value to, float seconds) {
    return Start(target, seconds, [&target, get, set, to, from = std::optional<Value>()](float progress) mutable {
        if (!from) from = std::invoke(get, target);
        std::invoke(set, target, progress == 1 ? to : LerpUnclamped(*from, to, progress));
    });
}

/// To a local position.
Tween Move(Transform& transform, Vector3 position, float seconds);
Tween Scale(Transform& transform, Vector3 scale, float seconds);
/// To a rotation in the world, each angle the shorter way round.
Tween Rotate(Transform& transform, Vector3 degrees, float seconds);

/// For anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return To(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
}

// For the host.
void Advance(float seconds);
void KillAll();

}  // namespace Tweens
}  // namespace Tavo
