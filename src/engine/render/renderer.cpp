/*
 * Holds the materials and properties a renderer draws with, and decides whether and where it comes
 * in a camera's order. Own materials are copied lazily: a second list, parallel to the first,
 * remembers which entries are already this renderer's.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace Tavo {

void Renderer::Describe(Type<Renderer>& type) {
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::materials)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Ref<Material> Renderer::OwnMaterial() {
    if (materials.empty()) materials.emplace_back();
    MakeOwn(0);
    return materials.front();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    OwnMaterial();
    for (std::size_t i = 1; i < materials.size(); ++i) MakeOwn(i);
    return materials;
}

void Renderer::SetOwnMaterial(const Ref<Material>& material) {
    SetSharedMaterial(material);
    // Recording the material here as well makes MakeOwn return early instead of copying it.
    ownMaterials.resize(materials.size());
    ownMaterials.front() = material;
}

void Renderer::MakeOwn(std::size_t index) {
    ownMaterials.resize(materials.size());
    Ref<Material>& material = materials[index];
    // An entry replaced through SetSharedMaterial or SetSharedMaterials no longer equals its
    // record, so it is copied anew. A null entry never counts as own.
    if (material && material == ownMaterials[index]) return;
    ownMaterials[index] = material = (material ? material : Material::Default())->Copy();
}

std::optional<DrawOrder> Renderer::Place(const Camera& camera) {
    if (!camera.SeesLayer(sceneObject().Layer())) return std::nullopt;
    // Only the first material picks the queue, even with several sub-meshes; without one it is the
    // transparent queue.
    const Material* first = Style().material;
    return DrawOrder{WorldBounds(), first ? first->RenderQueue() : RenderQueues::Transparent, sortingOrder,
                     InstanceId()};
}

DrawStyle Renderer::Style(int materialIndex) const {
    return {.material = materialIndex < std::ssize(materials) ? materials[materialIndex].Get() : nullptr,
            .properties = &properties};
}

}  // namespace Tavo
