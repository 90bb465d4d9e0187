/*
 * Collects the components that a show needs from a character, once, in the constructor. A required
 * one that is missing is logged and left null, and construction goes on, so callers test
 * IsComplete before they use the references. The optional anchor takes no part in that test and
 * needs a check of its own.
 */
#include "fireworks/entry/fireworks_entry_data.h"

#include "engine/render/mesh_renderer.h"
#include "fireworks/authored/fireworks_animator_sender.h"
#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/sync_fill_stars_anchor.h"
#include "fireworks/entry/draw_character_controller.h"
#include "fireworks/stars/character_data_animator.h"
#include "fireworks/tools/additional_tools.h"

namespace Tavo::Plimsy {
namespace {

// Returns null after the report, so a character that lacks two kinds gets two messages.
template <class T>
Ref<T> FindRequired(const SceneObject& character, const std::string& kind) {
    const Ref<T> found = character.GetComponentInChildren<T>();
    if (!found) AdditionalTools::DebugLogRed("Character has not " + kind);
    return found;
}

}  // namespace

// The object is dereferenced at once, so it must not be null.
FireworksEntryData::FireworksEntryData(const Ref<SceneObject>& characterParent)
    : characterParent(characterParent),
      characterDataAnimator(FindRequired<CharacterDataAnimator>(*characterParent, "CharacterDataAnimator")),
      sessionParameters(FindRequired<SessionParameters>(*characterParent, "SessionParameters")),
      fireworksAnimatorSender(FindRequired<FireworksAnimatorSender>(*characterParent, "FireworksAnimatorSender")),
      syncFillStarsAnchor(characterParent->GetComponentInChildren<SyncFillStarsAnchor>()) {}

bool FireworksEntryData::IsComplete() const {
    return characterDataAnimator && sessionParameters && fireworksAnimatorSender;
}

void FireworksEntryData::SetActiveCharacterDraw(bool active) const {
    if (!sessionParameters) return;
    for (const Ref<SceneObject>& object : sessionParameters->ObjectToDeactivate) {
        if (object) object->SetActive(active);
    }
    // Only the drawing stops here: the objects of these renderers are not deactivated, unlike
    // those in the list above.
    for (const Ref<Renderer>& renderer : sessionParameters->RenderersToDeactivate) {
        if (renderer) renderer->SetEnabled(active);
    }
}

std::vector<Ref<SceneObject>> FireworksEntryData::GetObjectsForFocus() const {
    std::vector<Ref<SceneObject>> objects;
    // Searched anew on each call; an object is listed once for each mesh renderer found on it.
    for (const auto& renderer : characterParent->GetComponentsInChildren<MeshRenderer>())
        objects.emplace_back(renderer->sceneObject());
    return objects;
}

Ref<DrawCharacterController> FireworksEntryData::FindDrawCharacterController(const Ref<SceneObject>& characterParent) {
    return FindRequired<DrawCharacterController>(*characterParent, "DrawCharacterController");
}

}  // namespace Tavo::Plimsy
