#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Tavo {
class SceneObject;
}  // namespace Tavo

namespace Tavo::Plimsy {

class CharacterDataAnimator;
class DrawCharacterController;
class FireworksAnimatorSender;
class SessionParameters;
class SyncFillStarsAnchor;

/// The components of a coloured character that its show needs.
class FireworksEntryData {
public:
    /// Takes the first of each kind on the object or its active children, and reports the required ones that it misses.
    explicit FireworksEntryData(const Ref<SceneObject>& characterParent);

    /// Whether the three required components were found, and still exist.
    bool IsComplete() const;
    /// Shows or hides the drawing itself.
    void SetActiveCharacterDraw(bool active) const;
    /// The active objects of the character that have a mesh renderer.
    std::vector<Ref<SceneObject>> GetObjectsForFocus() const;
    /// Reports when there is none.
    static Ref<DrawCharacterController> FindDrawCharacterController(const Ref<SceneObject>& characterParent);

    Ref<SceneObject> characterParent;
    Ref<CharacterDataAnimator> characterDataAnimator;
    Ref<SessionParameters> sessionParameters;
    Ref<FireworksAnimatorSender> fireworksAnimatorSender;
    /// Optional.
    Ref<SyncFillStarsAnchor> syncFillStarsAnchor;
};

}  // namespace Tavo::Plimsy
