#pragma once

#include "engine/physics/colliders_2d.h"
#include "engine/render/mesh_renderer.h"
#include "visual_toolkit/round_rect/round_rect.h"

namespace Tavo::ToolKit {

/// A rounded rectangle in the world, with a collider of its shape. It adds the filter, renderer and collider it needs.
///
/// The renderer does the drawing. This is a `Drawable` only to hear of each camera before anything is drawn.
class RoundRectMesh : public Component, private Drawable {
public:
    static void Describe(Type<RoundRectMesh>& type);

    /// A shadow is driven by its owner.
    bool IsShadow() const { return RoundRect::Dependent(material); }

    Rect GetRect() const { return Rect::FromPositionSize(-pivot * size, size); }
    /// With the room for displaced edges.
    Rect ExpandRect() const { return Rect::FromPositionSize(-pivot * expandSize, expandSize); }

    // Each frame that is drawn brings all of these up to date.
    void UpdateFrame();
    void UpdateMat();
    void UpdateGeometry();
    void UpdateCollider();

    Vector2 pivot{0.5f};
    Vector2 size{100};
    Color color = Colors::White;
    /// The source of what `roundRect` does not override.
    Ref<Material> material;
    /// Whether the collider is enabled.
    bool raycastTarget = true;
    RoundRect roundRect;
    /// Draws the shadow in this one's place, usually further back. It is destroyed with its owner.
    Ref<RoundRectMesh> shadowObject;

private:
    static constexpr Vector2 MinColliderSize{1, 1};

    void WhenCreated() override { CacheComponents(); }
    void WhenEnabled() override;
    void WhenDisabled() override { SetDrawn(false); }
    void WhenDestroyed() override;

    std::optional<DrawOrder> Place(const Camera& camera) override;
    void Draw(const Camera&) override {}

    void CacheComponents();
    void DriveShadow(RoundRectMesh& shadow);
    void FitTo(const Bounds& children);

    Ref<Mesh> mesh;
    Ref<Material> mat;
    Vector2 expandSize{0};
    Rect totalRect;
    /// The colour that the mesh was built with.
    Color meshColor;
    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> renderer;
    Ref<RectCollider> collider;
    double lastUpdateTime = -1;
};

}  // namespace Tavo::ToolKit
