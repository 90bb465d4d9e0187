/*
 * Changes how meshes look while the scene runs: one component paints vertices, one overrides alpha
 * and texture on a renderer, and one picks the mesh that particles are emitted from. The first two
 * compare or write their values every frame, so animations can drive their public fields. The
 * third chooses once, at its start.
 */
#include "interaction/text/mesh_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/scene_object_extensions.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

void SetVertexColor::Describe(Type<SetVertexColor>& type) {
    type.Field("color", &SetVertexColor::color).Field("alpha", &SetVertexColor::alpha);
}

void SetVertexColor::WhenCreated() {
    // The colour's own alpha replaces whatever the field held, so an untouched field does not
    // count as driven.
    alpha = cashAlpha = color.a;
    mesh = GetComponent<MeshFilter>()->SharedMesh();
    Paint();
}

void SetVertexColor::EachFrame() {
    // The last colour moves only when painting, so changes too small to notice add up until they
    // are painted.
    if (!Approximately(color, lastColor)) Paint();
    // Once driven, it is also followed back to its first value, so that a fade out and in again ends fully shown.
    alphaIsDriven |= alpha != cashAlpha;
    // From here on the field overrides an alpha set directly in the colour.
    if (alphaIsDriven) color.a = alpha;
}

void SetVertexColor::Paint() {
    if (!mesh) return;
    lastColor = color;
    // The mesh takes one colour per vertex, hence a list as long as its vertices.
    mesh->SetColors32(std::vector(mesh->Vertices().size(), ToColor32(color)));
}

void MaterialAlphaChanger::Describe(Type<MaterialAlphaChanger>& type) {
    type.Field("alpha", &MaterialAlphaChanger::alpha).Field("texture", &MaterialAlphaChanger::texture);
}

void MaterialAlphaChanger::WhenStarted() {
    renderer = GetComponent<MeshRenderer>();
    if (renderer) material = renderer->OwnMaterial();
}

void MaterialAlphaChanger::EachFrame() {
    // Also reached when there is no renderer, as the material is then never fetched. Removing the
    // component keeps the messages from repeating every frame.
    if (!material) {
        const ILog& log = LogFactory::CreateFor<MaterialAlphaChanger>();
        const std::string name = SceneObjectExtensions::GetFullName(sceneObject());
        log.Error("material to change alpha not found at " + name);
        log.Warning("MaterialAlphaChanger material is null: " + name);
        return Destroy(this);
    }
    if (!renderer) return;
    if (texture) renderer->Properties().SetTexture(PropertyId::MainTexture(), texture);
    // Only the alpha is replaced: a material colour of (1, 0, 0, 1) with alpha 0.3 is shown as (1,
    // 0, 0, 0.3).
    renderer->Properties().SetColor(PropertyId::MainColor(), material->GetColor().WithAlpha(alpha));
}

void ChangeShapeMesh::Describe(Type<ChangeShapeMesh>& type) { type.Field("logos", &ChangeShapeMesh::logos); }

void ChangeShapeMesh::WhenStarted() {
    // A missing part that raises an exception is logged here and goes no further.
    try {
        UseShownLogo();
    } catch (const std::exception& failure) {
        EngineLog::Info(std::string(failure.what()) + "\n");
        EngineLog::Info(EngineLog::StackTrace() + "\n");
    }
}

void ChangeShapeMesh::UseShownLogo() {
    ParticleShape& shape = GetComponent<ParticleSystem>()->Shape();
    Ref<Transform> shown;
    for (const Ref<Transform>& logo : logos->transform().Children()) {
        // With several active logos the last one wins.
        if (logo->sceneObject().ActiveSelf()) shown = logo;
    }
    // The mesh comes from the logo's first child, not from the logo itself. With no active logo,
    // or one without children, the shape keeps its mesh.
    if (shown && shown->ChildCount() > 0) shape.mesh = shown->Child(0).GetComponent<MeshFilter>()->SharedMesh();
}

}  // namespace Tavo::ToolKit
