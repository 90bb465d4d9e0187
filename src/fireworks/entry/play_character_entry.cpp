/*
 * Loads the character's template, makes an instance of it and forwards the show's commands to that
 * instance. The constructor either fills `fireworksCharacter` or leaves it null, and each later
 * call tests that one reference, so that a missing template turns them all into no-ops. Initialize
 * hands over the session's settings, PlaySession starts the character and Clear removes it from
 * the scene.
 */
#include "fireworks/entry/play_character_entry.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "fireworks/animation/fireworks_character.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/sync_fill_stars_anchor.h"
#include "fireworks/stars/character_data_animator.h"
#include "fireworks/tools/additional_tools.h"
#include "fireworks/tools/static_parameters.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

PlayCharacterEntry::PlayCharacterEntry(const Ref<CharacterDataAnimator>& characterDataAnimator) {
    constexpr std::string_view Path = FireworksStaticParameters::PathToFireworksCharacter;
    const auto source = Resources::Load<FireworksCharacter>(Path);
    if (!source) {
        AdditionalTools::DebugLogRed(fmt::format("Fireworks character at path: {}. NOT FOUND!", Path));
        return;
    }
    fireworksCharacter = Instantiate(source);
    fireworksCharacter->characterDataAnimator = characterDataAnimator;
    // Reached only when the template was found: the early return above skips this count too, and
    // `outputData` then stays as it was.
    characterDataAnimator->CountData();
    ToolKit::LogFactory::CreateFor<PlayCharacterEntry>().Info("fireworksCharacter created");
}

void PlayCharacterEntry::Initialize(const Ref<SessionParameters>& sessionParameters,
                                    FireworksAnimatorSender& fireworksAnimatorSender,
                                    const Ref<SyncFillStarsAnchor>& fillStarsAnchor, ShowEvent& playHide) {
    if (!fireworksCharacter) return;
    fireworksCharacter->Initialize(sessionParameters, fireworksAnimatorSender, sessionParameters->VisualPackageName,
                                   playHide);
    // The anchor is optional. It syncs with the character's visual package, so this comes after
    // the Initialize call that is given the package's name.
    if (fillStarsAnchor) fillStarsAnchor->PrepareSync(*fireworksCharacter->GetVisualPackage());
}

void PlayCharacterEntry::PlaySession() {
    if (fireworksCharacter) fireworksCharacter->Play();
}

void PlayCharacterEntry::Clear() {
    if (fireworksCharacter) Destroy(fireworksCharacter->sceneObject());
}

}  // namespace Tavo::Plimsy
