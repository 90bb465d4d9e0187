/*
 * Reads a template file into a tree of objects whose root the template holds, and destroys that
 * tree together with the asset.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace Tavo {

Template::Template() { hideFlags = HideFlags::DontUnloadUnused; }

Object* Template::Select(ObjectFilter wanted) {
    Object* inside = root ? root->Select(wanted) : nullptr;
    return inside ? inside : Asset::Select(wanted);
}

Ref<Asset> Template::Load(const AssetSource& source) {
    const auto loaded = New<Template>();
    const Json file = source.ReadJson();
    if (file.Find("objects")) throw FormatError("a template has one root");
    // The callback runs before any field is read, so the template already has its root and is
    // published when the fields are read.
    ReadObjects(file, source.library, [&](const std::vector<Ref<SceneObject>>& roots) {
        loaded->root = roots.front();
        Scene::Templates().Adopt(*loaded->root);
        source.publish(loaded);
        if (!file.Find("name")) loaded->root->SetName(loaded->Name());
    });
    return loaded;
}

void Template::TearDown() {
    DestroyImmediately(root);
    Asset::TearDown();
}

}  // namespace Tavo
