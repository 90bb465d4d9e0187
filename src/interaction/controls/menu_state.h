#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "foundation/collections/serializable_dictionary.h"

namespace Tavo::ToolKit {

/// The height at which each rectangle belongs.
using MovableObjects = SerializableDictionaryBase<Ref<RectTransform>, int>;

/// One arrangement of a menu, for content to wire to events.
class MenuState : public Component {
public:
    static void Describe(Type<MenuState>& type);

    /// Shows the active objects and hides the inactive ones or, for false, the other way round.
    void ApplyState(bool currentStateObjectsCondition);
    void MoveObjects();

private:
    std::vector<Ref<SceneObject>> activeObjects;
    std::vector<Ref<SceneObject>> inactiveObjects;
    MovableObjects movableObjects;
};

}  // namespace Tavo::ToolKit
