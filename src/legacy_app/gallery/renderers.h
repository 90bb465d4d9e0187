#pragma once

#include <string>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Tavo::Plimsy {

/// On the pagination strip: cuts its picture into one square for each of its children.
class CreateMeshes : public Component {
public:
    static constexpr float HalfBtnsYSize = 100;

    /// An index beyond the eleven packs gives a mesh without UVs.
    Ref<Mesh> CreateMeshForPaginations(const std::string& name, int index) const;
};

/// Marks an object; it does nothing.
class MeshToUIConverter : public Component {};

namespace AddComponents {

/// Gives the baked quad of an options or pagination button what made its source a button.
void SaveComponents(const SceneObject& source, SceneObject& target);

}  // namespace AddComponents

/// Bakes hierarchies: each is photographed once into a texture, and one quad takes its place. A source is moved out of
/// sight along z, each to a depth of its own.
class Renderers {
public:
    /// That of the sources and their cameras, which no other camera may draw.
    static constexpr int Layer = 20;
    static constexpr float FirstIncrement = 2000;
    static constexpr float PostIncrement = 2000;

    static Ref<Mesh> CreateMesh(const std::string& name, float width, float height);

    void CreateContainerForCam();
    /// Answers the quad, beside its source; for the pagination strip, that of its last button. Unset for unset.
    Ref<SceneObject> RendererGo(const Ref<SceneObject>& source);
    void RenderList(const std::vector<Ref<SceneObject>>& sources);
    /// Switches the cameras off, and starts at the first depth again.
    void Finish();

private:
    /// How a source is photographed, in world units.
    struct Shot {
        Vector2 size;
        float farClip;
        bool perChild = false;
        Vector3 target{0};
        float cameraDistance;
    };

    void RecursiveGetRenderersAndSetLayer(Transform& transform, int layer);
    void AddRenderer(const Ref<Renderer>& renderer);
    Bounds RecalkBoundsFromPool();
    Ref<SceneObject> DoRenderers(SceneObject& source, const Shot& shot);
    Ref<Material> Photograph(SceneObject& source, const Shot& shot, Vector3 place);

    float increment = FirstIncrement;
    std::vector<Ref<Renderer>> rendererPool;
    std::vector<Ref<Camera>> camers;
    Ref<SceneObject> renderCAmContainer;
};

/// Makes the object show the mesh.
void ShowQuad(SceneObject& object, const Ref<Mesh>& mesh, const Ref<Material>& material);
/// Makes it show the same as a baked quad.
void ShowSameQuad(SceneObject& object, const SceneObject& baked);

inline bool NameContains(const Object& object, std::string_view text) {
    return object.Name().find(text) != std::string::npos;
}

}  // namespace Tavo::Plimsy
