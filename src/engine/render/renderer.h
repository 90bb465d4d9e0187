#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Tavo {

/// Base of the components that show their object to the cameras while they are enabled.
///
/// A kind of renderer answers `WorldBounds`, and in `Draw` hands geometry to Immediate with `Style()`.
class Renderer : public Component, public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    /// The first material, which other renderers may share.
    Ref<Material> SharedMaterial() const { return materials.empty() ? Ref<Material>() : materials.front(); }
    void SetSharedMaterial(Ref<Material> material);
    /// One for each sub-mesh.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

    /// The first material, replaced on first use by a copy that only this renderer has. Without one, a copy of the
    /// default material.
    Ref<Material> OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();
    /// Takes the material as this renderer's own, so that it is not copied.
    void SetOwnMaterial(const Ref<Material>& material);

    /// Values that hold over the materials', for this renderer alone.
    const PropertyBlock& Properties() const { return properties; }
    PropertyBlock& Properties() { return properties; }
    void SetProperties(const PropertyBlock& value) { properties = value; }

    /// Within a queue, higher orders are drawn later, whatever their distance.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// The upright box round what is drawn.
    virtual Bounds WorldBounds() const = 0;

    std::optional<DrawOrder> Place(const Camera& camera) override;

protected:
    void WhenEnabled() override { SetDrawn(true); }
    void WhenDisabled() override { SetDrawn(false); }

    /// The material of that index (null, meaning the default, when there is none) with this renderer's properties.
    DrawStyle Style(int materialIndex = 0) const;

    /// Calls `draw(style, subMesh)` for each sub-mesh that has a material. Spare materials repeat the last sub-mesh.
    template <class DrawPart>
    void ForEachSubMesh(int subMeshCount, DrawPart draw) const {
        for (int i = 0; subMeshCount > 0 && i < std::ssize(materials); ++i) {
            if (materials[i]) draw(Style(i), std::min(i, subMeshCount - 1));
        }
    }

private:
    void MakeOwn(std::size_t index);

    std::vector<Ref<Material>> materials;
    /// Where an entry equals that of `materials`, the material is this renderer's own.
    std::vector<Ref<Material>> ownMaterials;
    PropertyBlock properties;
    int sortingOrder = 0;
};

}  // namespace Tavo
