#pragma once

#include "engine/ui/graphic.h"
#include "visual_toolkit/round_rect/round_rect.h"

namespace Tavo::ToolKit {

/// A rounded rectangle in a canvas. The graphic's own material is the source of what `roundRect` does not override.
class RoundRectGraphic : public Graphic {
public:
    static void Describe(Type<RoundRectGraphic>& type);

    /// How much of the rectangle's own space one pixel covers; zero when that cannot be told.
    static Vector2 EstimateAntialiasingSize(const Ref<Canvas>& canvas, const Ref<RectTransform>& rectTransform);

    /// A shadow is driven by its owner.
    bool IsShadow() const { return RoundRect::Dependent(GetMaterial()); }

    Ref<Material> MaterialForRendering() override;
    Ref<Texture> MainTexture() override;

    RoundRect roundRect;
    /// Draws the shadow in this one's place, usually further back. It is destroyed with its owner.
    Ref<RoundRectGraphic> shadowObject;

private:
    void EachFrameLate() override;
    void WhenDestroyed() override;
    void FillMesh(UiMesh& target) override;
    void RebuildMaterial() override { UpdateMat(); }
    void WhenRectChanged() override { MarkMaterialDirty(); }

    void UpdateMat();
    void DriveShadow(RoundRectGraphic& shadow);

    Ref<Material> mat;
    Vector2 expandSize{0};
    Rect totalRect;
};

}  // namespace Tavo::ToolKit
