#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "fireworks/tools/show_contracts.h"

namespace Tavo::Plimsy {

class CharacterDataAnimator;
class FireworksAnimatorSender;
class PlayCharacterComponent;
class SessionParameters;
class VisualPackage;

/// The character made of stars: owns the look and the star objects, and ticks them at the end of every frame.
class FireworksCharacter : public Component {
public:
    static void Describe(Type<FireworksCharacter>& type);

    /// Throws `MissingObject` without `characterDataAnimator`, or when there is no look of that name. The stars fade
    /// away whenever `playHide` is raised.
    void Initialize(const Ref<SessionParameters>& sessionParameters, FireworksAnimatorSender& sender,
                    std::string_view packageName, ShowEvent& playHide);
    /// Starts the show from its beginning.
    void Play();

    const Ref<VisualPackage>& GetVisualPackage() const { return visualPackage; }
    /// Unset before `Initialize`.
    const Ref<PlayCharacterComponent>& GetPlayCharacterComponent() const { return playCharacterComponent; }

    float FixedUpdateMultiplierInTick = 1;
    /// With its stars counted.
    Ref<CharacterDataAnimator> characterDataAnimator;
    /// The parent of the stars. Its default clip plays when they have appeared.
    Ref<Transform> ExplosionContainer;

private:
    Ref<VisualPackage> CreateVisualElements(std::string_view packageName);
    Routine LocalLoop();

    Ref<VisualPackage> visualPackage;
    Ref<PlayCharacterComponent> playCharacterComponent;
};

}  // namespace Tavo::Plimsy
