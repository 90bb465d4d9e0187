#pragma once

#include <optional>
#include <vector>

#include "app_flow/gallery/data/tile_records.h"
#include "engine/scene/component.h"
#include "interaction/controls/carousel/scroll_object.h"

namespace Tavo::Plimsy {

class IAnimateScrollObject;
class ScrollBadge;

/// Base of both kinds of tile. It grows in the centre, and elsewhere steps aside to make room for that.
class GalleryScrollObject : public Component, public IScrollObject {
public:
    using BadgeViews = std::vector<Ref<ScrollBadge>>;

    static void Describe(Type<GalleryScrollObject>& type);

    int Index() const override { return index; }
    void SetIndex(int value) override { index = value; }
    Transform& GetTransform() const override { return transform(); }
    Vector2 NotScaledExtends() const override { return notScaledExtends; }
    Vector2 ScaledExtends() const override { return notScaledExtends * Vector2(transform().LocalScale()); }
    Vector2 GetOffset() const override { return offset; }

    void OnUpdate() override {}
    void InFocus(bool /*playAnimation*/) override { focused = true; }
    void OutOfFocus() override {}
    void Touch() override {}

    void BeforeMove() override;
    void Move(Vector2 position, float relativePosition) override;
    void AfterMove() override;

    /// From coming to rest in the centre until it is half a slot away.
    bool Focused() const { return focused; }
    float RelativePos() const { return relativePos; }
    const BadgeViews& ScrollBadges() const { return scrollBadges; }
    /// The object that it was given to show; unset for an empty tile.
    Ref<SceneObject> ControlObject() const;

protected:
    void InternalInitialize() { startScale = transform().LocalScale().x; }
    /// Shows the object at a place in a container. An unset one of either is skipped.
    static void Attach(const Ref<SceneObject>& object, const Ref<Transform>& container, Vector3 position,
                       std::optional<Vector3> scale = {});
    void AttachBadges(const BadgeSet& records, const Ref<Transform>& container, std::optional<Vector3> scale = {});

    BadgeViews scrollBadges;
    Ref<IAnimateScrollObject> controlObject;

private:
    float scaleInCenter = 1;
    Vector2 notScaledExtends{1};
    int index = 0;
    bool focused = false;
    float relativePos = 0;
    Vector2 offset{0};
    float startScale = 0;
};

}  // namespace Tavo::Plimsy
