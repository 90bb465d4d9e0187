#pragma once

#include "engine/ui/rect_transform.h"

namespace Tavo {

/// Base of the components that work on their object's rectangle.
class UiElement : public Component {
public:
    /// Added when the object has none.
    RectTransform& rectTransform() const {
        if (!rectangle) rectangle = sceneObject().GetOrAddComponent<RectTransform>();
        return *rectangle;
    }

private:
    mutable Ref<RectTransform> rectangle;
};

}  // namespace Tavo
