/*
 * Repeats a timed show for as long as its routine runs. PlayRounds sets the beat and starts two
 * side routines each round, one for the burst and one for the button. Nothing waits for those two,
 * so rounds may overlap.
 */
#include "app_flow/firework_pop_up/firework_pop_up_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {
namespace {

constexpr float FirstRoundDelay = 0.2f;
constexpr float ButtonDelay = 0.8f;
constexpr float ExplosionSeconds = 5;

}  // namespace

void FireworkPopUpMenu::Describe(Type<FireworkPopUpMenu>& type) {
    type.Field("delayTime", &FireworkPopUpMenu::delayTime)
        .Field("explosionTemplate", &FireworkPopUpMenu::explosionTemplate)
        .Field("explosionParent", &FireworkPopUpMenu::explosionParent)
        .Field("characterAnimation", &FireworkPopUpMenu::characterAnimation)
        .Field("animation", &FireworkPopUpMenu::animation)
        .Field("buttonAnimation", &FireworkPopUpMenu::buttonAnimation);
}

Routine FireworkPopUpMenu::PlayRounds() {
    co_await Seconds(FirstRoundDelay);
    while (true) {
        characterAnimation->Play(animation->Name());
        // A burst lives 5 seconds whatever the beat. With a delayTime of 2, bursts start at 0.2,
        // 2.2 and 4.2, and the first goes at 5.2, so three can be alive together.
        StartRoutine(Explode());
        StartRoutine(BounceButton());
        co_await Seconds(delayTime);
    }
}

Routine FireworkPopUpMenu::Explode() {
    const Ref<SceneObject> explosion = Instantiate(explosionTemplate, explosionParent);
    co_await Seconds(ExplosionSeconds);
    // The burst may have been destroyed during the wait.
    if (explosion) Destroy(explosion);
}

Routine FireworkPopUpMenu::BounceButton() {
    co_await Seconds(ButtonDelay);
    buttonAnimation->Play();
}

}  // namespace Tavo::Plimsy
