/*
 * Switches a menu's arrangement by turning two lists of objects on or off, and by putting
 * rectangles at stored heights. The two operations are independent, so an event that needs both
 * must call both.
 */
#include "interaction/controls/menu_state.h"

namespace Tavo::ToolKit {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        // Empty entries are skipped, so a list may have gaps.
        if (object) object->SetActive(active);
    }
}

}  // namespace

void MenuState::Describe(Type<MenuState>& type) {
    type.Field("activeObjects", &MenuState::activeObjects)
        .Field("inactiveObjects", &MenuState::inactiveObjects)
        .Field("movableObjects", &MenuState::movableObjects)
        .Method("ApplyState", &MenuState::ApplyState)
        .Method("MoveObjects", &MenuState::MoveObjects);
}

void MenuState::ApplyState(bool currentStateObjectsCondition) {
    SetAllActive(activeObjects, currentStateObjectsCondition);
    // This runs second, so an object in both lists ends up as the inactive list has it.
    SetAllActive(inactiveObjects, !currentStateObjectsCondition);
}

void MenuState::MoveObjects() {
    for (const auto& [rect, height] : movableObjects) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, static_cast<float>(height)});
    }
}

}  // namespace Tavo::ToolKit
