#pragma once

#include "fireworks/entry/fireworks_entry_data.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo::Plimsy {

class FireworksCharacter;

/// Makes and drives the character of stars. When its template is missing, that is reported and nothing else happens.
class PlayCharacterEntry {
public:
    /// Also counts the stars.
    explicit PlayCharacterEntry(const Ref<CharacterDataAnimator>& characterDataAnimator);

    /// The stars fade away whenever `playHide` is raised.
    void Initialize(const Ref<SessionParameters>& sessionParameters, FireworksAnimatorSender& fireworksAnimatorSender,
                    const Ref<SyncFillStarsAnchor>& fillStarsAnchor, ShowEvent& playHide);
    void PlaySession();
    void Clear();

private:
    Ref<FireworksCharacter> fireworksCharacter;
};

}  // namespace Tavo::Plimsy
