#pragma once

#include <functional>
#include <string>

#include "engine/core/generator.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Lets its object stand for a filtered set of its children, in commands that gather objects.
class SceneObjectGroup : public Component {
public:
    static void Describe(Type<SceneObjectGroup>& type);

    bool CanPass(const SceneObject& object) const { return Matches(object) != FilterInverse; }
    /// The passing transforms below `from`, or below the group itself; a child comes before its descendants.
    Generator<Ref<Transform>> FilteredChildren(Ref<Transform> from = nullptr) const;
    void WalkFiltered(const std::function<void(Transform&)>& action, Ref<Transform> from = nullptr) const;

    std::string FilterName;
    std::string FilterTag;
    int FilterLayers = Layers::All;
    /// Also walks the children's children.
    bool FilterChildren = false;
    bool FilterInverse = false;
    /// `FilterName` is a regular expression.
    bool FilterRegex = false;
    /// `FilterName` is looked for in the object's whole path.
    bool FilterPath = false;

private:
    bool Matches(const SceneObject& object) const;
};

}  // namespace Tavo::ToolKit
