/*
 * Loads a look by name, places it under the character and drives the star animation with it.
 * Initialize builds everything and starts the endless loop of ticks; Play can then be called again
 * for each new show.
 */
#include "fireworks/animation/fireworks_character.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "fireworks/animation/fireworks_animation_systems.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/visual_package.h"
#include "fireworks/stars/character_data_animator.h"

namespace Tavo::Plimsy {

void FireworksCharacter::Describe(Type<FireworksCharacter>& type) {
    type.Field("FixedUpdateMultiplierInTick", &FireworksCharacter::FixedUpdateMultiplierInTick)
        .Field("ExplosionContainer", &FireworksCharacter::ExplosionContainer);
}

void FireworksCharacter::Initialize(const Ref<SessionParameters>& sessionParameters, FireworksAnimatorSender& sender,
                                    std::string_view packageName, ShowEvent& playHide) {
    // Checked first, because both the look's scale and the star elements are read from it below.
    if (!characterDataAnimator) throw MissingObject("Character Data is null");
    visualPackage = CreateVisualElements(packageName);
    playCharacterComponent = New<PlayCharacterComponent>(characterDataAnimator, playHide);
    playCharacterComponent->SetupElements(visualPackage, ExplosionContainer, sessionParameters);
    // Ticks may run before Play, as the animation does nothing until its jobs are built.
    StartRoutine(LocalLoop());
    sender.visualPackage = visualPackage;
}

void FireworksCharacter::Play() { playCharacterComponent->InvokePlay(); }

Ref<VisualPackage> FireworksCharacter::CreateVisualElements(std::string_view packageName) {
    // The name "Gold" is looked up as "FireworksModule/Gold".
    const std::string path = "FireworksModule/" + std::string(packageName);
    const auto source = Resources::Load<VisualPackage>(path);
    if (!source) throw MissingObject("No template in " + path);
    const Ref<VisualPackage> look = Instantiate(source, Placement{.parent = transform(), .keep = Keep::WorldPose});
    look->transform().SetLocalPosition(Vector3(0));
    // The character itself takes on the animator's scale, and with it whatever lies under it.
    transform().SetLocalScale(characterDataAnimator->transform().LocalScale());
    return look;
}

Routine FireworksCharacter::LocalLoop() {
    while (true) {
        // One tick a frame, so delays and pauses counted in ticks are counted in frames here.
        co_await EndOfFrame();
        playCharacterComponent->Update();
    }
}

}  // namespace Tavo::Plimsy
