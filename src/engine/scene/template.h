#pragma once

#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/scene/component.h"

namespace Tavo {

/// A tree of objects kept as a pattern (".template.json"). They get no callbacks and no scene search finds them, but
/// they can be read, referenced and instantiated like any others. Fields simply refer to its root or a component.
///
/// References only watch objects, so a loaded template stays until it is destroyed.
class Template : public Asset {
public:
    Template();

    Ref<SceneObject> Root() const { return root; }
    Object* Select(ObjectFilter wanted) override;

    static Ref<Asset> Load(const AssetSource& source);

private:
    void TearDown() override;

    Ref<SceneObject> root;
};

/// Builds the objects of a template or scene file in the staging scene; docs/architecture.md gives the form.
/// `whenBuilt` gets the roots once all objects and components exist, before their fields are read.
std::vector<Ref<SceneObject>> ReadObjects(const Json& file, AssetLibrary& library,
                                          FunctionRef<void(const std::vector<Ref<SceneObject>>&)> whenBuilt);

inline std::vector<Ref<SceneObject>> ReadObjects(const Json& file, AssetLibrary& library) {
    return ReadObjects(file, library, [](const auto&) {});
}

}  // namespace Tavo
