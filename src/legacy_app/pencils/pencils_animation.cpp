/*
 * Gathers the active children, reverses their order and starts a pop for each at intervals of
 * TimeForShowOnePencil. A pop takes two such intervals, so one pencil slides back while the next
 * slides out.
 */
#include "legacy_app/pencils/pencils_animation.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Tavo::Plimsy {
namespace {

Routine Slide(Ref<RectTransform> pencil, Vector2 from, Vector2 to) {
    for (float elapsed = 0; elapsed < PencilsAnimation::TimeForShowOnePencil; elapsed += Time::Delta()) {
        pencil->SetAnchoredPosition(Lerp(from, to, elapsed / PencilsAnimation::TimeForShowOnePencil));
        co_await NextFrame();
    }
    // The loop ends without having drawn the full distance, so the exact target is set here.
    pencil->SetAnchoredPosition(to);
}

Routine Pop(Ref<RectTransform> pencil) {
    // The slide back ends here, so the pencil must be at rest when its pop starts.
    const Vector2 rest = pencil->AnchoredPosition();
    const Vector2 out(0, rest.y);
    co_await Slide(pencil, rest, out);
    co_await Slide(pencil, out, rest);
}

}  // namespace

void PencilsAnimation::PlayAnimation() {
    std::vector<Ref<RectTransform>> pencils;
    for (const Ref<Transform>& child : transform().Children()) {
        const auto pencil = child->GetComponent<RectTransform>();
        if (pencil && child->sceneObject().ActiveSelf()) pencils.push_back(pencil);
    }
    std::ranges::reverse(pencils);
    StartRoutine(PopInTurn(std::move(pencils)));
}

// Takes the list by value, because the routine outlives the call to PlayAnimation that built it.
Routine PencilsAnimation::PopInTurn(std::vector<Ref<RectTransform>> pencils) {
    for (const Ref<RectTransform>& pencil : pencils) {
        StartRoutine(Pop(pencil));
        co_await Seconds(TimeForShowOnePencil);
    }
}

}  // namespace Tavo::Plimsy
