#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// A developer's tool that copies objects of one hierarchy to the same places in others like it.
class CopyObjectsInHierarhyTools : public Component {
public:
    static void Describe(Type<CopyObjectsInHierarhyTools>& type);

    /// Throws `MissingObject` when a target has no such place.
    void CopyMany();

private:
    void Copy(const Ref<SceneObject>& object, Transform& target) const;
    Ref<Transform> Counterpart(const Ref<Transform>& place, Transform& target) const;

    Ref<SceneObject> example;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<SceneObject>> targets;
};

/// A developer's tool that renames its object and all below it.
class SceneObject_Rename : public Component {
public:
    static void Describe(Type<SceneObject_Rename>& type);

    /// Replaces every `from` by `to`; with an empty `from`, puts `to` in front.
    void rename();

private:
    std::string Renamed(std::string name) const;

    std::string from;
    std::string to;
};

/// Marks an object for developers' tools.
class MeshHandler : public Component {};

}  // namespace Tavo::ToolKit
