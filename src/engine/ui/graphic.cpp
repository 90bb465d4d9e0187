/*
 * Keeps a mesh for each graphic in its own space and draws it moved into the world. Setters only
 * mark what is stale; Refresh rebuilds it, for every enabled graphic through RefreshAll or for one
 * at the start of Render. Tint and alpha are applied while drawing, so changing them costs no
 * rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/render/immediate.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace Tavo {
namespace {

ActiveList<Graphic> enabledGraphics;

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::WhenEnabled() {
    enabledGraphics.Add(*this, slot);
    rectTransform();
}

void Graphic::WhenDisabled() { enabledGraphics.Remove(slot); }

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) MarkMeshDirty();
}

void Graphic::SetMaterial(const Ref<Material>& value) {
    if (std::exchange(material, value) != value) MarkMaterialDirty();
}

Ref<Canvas> Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }
Ref<Material> Graphic::MaterialForRendering() { return material; }
Ref<Texture> Graphic::MainTexture() { return nullptr; }
void Graphic::FillMesh(UiMesh& target) { target.AddQuad(rectTransform().LocalRect(), color); }

void Graphic::Refresh() {
    if (const Rect rect = rectTransform().LocalRect(); std::exchange(meshRect, rect) != rect) {
        MarkMeshDirty();
        WhenRectChanged();
    }
    // Each flag is cleared before its rebuild, so a mark made during that rebuild lasts until the
    // next refresh. The material goes first, so a mesh mark made by RebuildMaterial is still
    // served in this one.
    if (std::exchange(materialDirty, false)) RebuildMaterial();
    if (std::exchange(meshDirty, false)) {
        mesh.Clear();
        FillMesh(mesh);
    }
}

void Graphic::RefreshAll() {
    enabledGraphics.ForEach([](Graphic& graphic) { Guarded([&] { graphic.Refresh(); }); });
}

void Graphic::Render(float alpha, const std::optional<Rect>& clip) {
    Refresh();
    const Ref<Material> shownMaterial = MaterialForRendering();
    // Areas that only catch the pointer often cover the screen, and would cost as much to blend as a picture.
    const bool invisible = color.a <= 0 && !shownMaterial;
    if (invisible || alpha * tint.a <= 0 || mesh.indices.empty()) return;

    // Shared by all graphics and refilled at each call, so it must be cleared before the mesh is
    // appended.
    static UiMesh placed;
    placed.Clear();
    placed.Append(mesh, transform().LocalToWorld(), tint.WithAlpha(tint.a * alpha), clip);
    Immediate::Triangles({shownMaterial.Get(), MainTexture().Get()}, placed.vertices, placed.indices);
}

}  // namespace Tavo
