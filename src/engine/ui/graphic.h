#pragma once

#include "engine/core/active_list.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_mesh.h"

namespace Tavo {

class Canvas;
class Material;
class Texture;

/// Base of what a canvas shows and the pointer can hit. A kind of graphic fills its mesh; it is asked again whenever
/// its rectangle or colour has changed, or it has been marked.
class Graphic : public UiElement {
public:
    static void Describe(Type<Graphic>& type);
    ~Graphic() override;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Multiplies the finished mesh; controls show their state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// Unset for the default sprite material.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(const Ref<Material>& value);

    /// Whether the pointer hits its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The nearest canvas at or above it.
    Ref<Canvas> GetCanvas() const;

    void MarkMeshDirty() { meshDirty = true; }
    void MarkMaterialDirty() { materialDirty = true; }
    /// Rebuilds whatever is out of date, as happens before every picture.
    virtual void Refresh();
    static void RefreshAll();

    /// As of the last refresh, in the object's own space.
    const UiMesh& GetMesh() const { return mesh; }
    /// Draws into the current view, cut to a rectangle of the world.
    void Render(float alpha, const std::optional<Rect>& clip);

    virtual Ref<Material> MaterialForRendering();
    /// Unset leaves the material's own.
    virtual Ref<Texture> MainTexture();

protected:
    Graphic();
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// `target` is empty. The base fills the rectangle with the colour.
    virtual void FillMesh(UiMesh& target);
    virtual void RebuildMaterial() {}
    /// Told at the next refresh.
    virtual void WhenRectChanged() {}

private:
    Color color = Colors::White;
    Color tint = Colors::White;
    Ref<Material> material;
    bool raycastTarget = true;

    UiMesh mesh;
    Rect meshRect;
    bool meshDirty = true;
    bool materialDirty = true;
    ListSlot slot;
};

}  // namespace Tavo
