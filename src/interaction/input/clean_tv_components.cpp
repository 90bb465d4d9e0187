/*
 * Strips the parts for key navigation from a hierarchy, either at creation or at start as
 * cleanInAwake chooses, and leaves it untouched on a TV. Menus, buttons and reactions lose only
 * their component, while selection marks are destroyed as whole objects.
 */
#include "interaction/input/clean_tv_components.h"

#include <string_view>

#include "engine/core/type.h"
#include "interaction/input/button_reactions.h"
#include "interaction/input/input_mt_menu.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit {
namespace {

/// The name of the objects that mark the selected button.
constexpr std::string_view SelectionMarkName = "OnIt";

// Inactive objects are searched too, so a part that is switched on later has been cleaned as well.
template <class Kind>
void DestroyAllBelow(const SceneObject& root) {
    for (const Ref<Kind>& component : root.GetComponentsInChildren<Kind>(/*includeInactive=*/true)) Destroy(component);
}

}  // namespace

void CleanTVComponents::Describe(Type<CleanTVComponents>& type) {
    type.Field("cleanInAwake", &CleanTVComponents::cleanInAwake);
}

void CleanTVComponents::CleanComponents() {
    if (SystemUtilitiesProxy::IsTV()) return;
    DestroyAllBelow<InputMTMenu>(sceneObject());
    DestroyAllBelow<InputMTButton>(sceneObject());
    DestroyAllBelow<ButtonSelectReaction>(sceneObject());
    DestroyAllBelow<ButtonToggleReaction>(sceneObject());
    for (const Ref<Transform>& node : GetComponentsInChildren<Transform>(/*includeInactive=*/true)) {
        // The mark is known only by its name, so objects renamed in the scene would stay.
        if (node->Name() == SelectionMarkName) Destroy(node->sceneObject());
    }
}

void CleanTVComponents::WhenCreated() {
    if (cleanInAwake) CleanComponents();
}

void CleanTVComponents::WhenStarted() {
    if (!cleanInAwake) CleanComponents();
}

}  // namespace Tavo::ToolKit
