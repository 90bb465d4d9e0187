/*
 * Scales and shifts a gallery tile by its distance from the centre, and hangs views on it. A move
 * takes three calls in a fixed order: BeforeMove removes the old shift, Move sets the slot
 * position and distance, and AfterMove works out scale, new shift and focus from them. The members
 * offset and relativePos carry the state between these calls.
 */
#include "app_flow/gallery/tiles/gallery_scroll_object.h"

#include <cmath>

#include "app_flow/gallery/tiles/tile_content.h"
#include "app_flow/gallery/tiles/tile_views.h"

namespace Tavo::Plimsy {
namespace {

/// A tile is back at its start scale at 1 / this of a slot from the centre.
constexpr float ShrinkRate = 2.2f;
/// How much further out the tiles beside the centre stand.
constexpr float SideGap = 37;
/// In slots.
constexpr float FocusReach = 0.5f;

}  // namespace

void GalleryScrollObject::Describe(Type<GalleryScrollObject>& type) {
    type.Field("scaleInCenter", &GalleryScrollObject::scaleInCenter)
        .Field("notScaledExtends", &GalleryScrollObject::notScaledExtends);
}

void GalleryScrollObject::BeforeMove() {
    // offset still holds the shift from the last AfterMove, so this restores the bare slot
    // position. It is not cleared here, so a second call in a row would subtract it twice.
    transform().SetLocalPosition(transform().LocalPosition() - Vector3(offset, 0));
}

void GalleryScrollObject::Move(Vector2 position, float relativePosition) {
    transform().SetLocalPosition(Vector3(position, 0));
    relativePos = relativePosition;
}

void GalleryScrollObject::AfterMove() {
    const float distance = std::abs(relativePos);
    // At a quarter of a slot, 0.25 * 2.2 = 0.55, so the scale is 55% of the way from scaleInCenter
    // back to startScale.
    const float scale = Lerp(scaleInCenter, startScale, distance * ShrinkRate);
    transform().SetLocalScale({scale, scale, 1});

    const Vector3 slot = transform().LocalPosition();
    // Both terms are zero at the centre. At 1 / 2.2 of a slot, with scaleInCenter 1.5, startScale
    // 1 and notScaledExtends.x 100, the tile moves outwards by 100 * 0.5 + 37 / 2.2, about 67.
    offset.x = Sign(slot.x) * (notScaledExtends.x * (scaleInCenter - scale) + Lerp(0, SideGap, distance));
    offset.y = -notScaledExtends.y * (scale - startScale);
    transform().SetLocalPosition(slot + Vector3(offset, 0));

    // Exactly half a slot still counts as focused. Coming back nearer does not restore focus; that
    // takes another InFocus.
    if (distance > FocusReach) focused = false;
}

Ref<SceneObject> GalleryScrollObject::ControlObject() const {
    return controlObject ? &controlObject->GetSceneObject() : nullptr;
}

void GalleryScrollObject::Attach(const Ref<SceneObject>& object, const Ref<Transform>& container, Vector3 position,
                                 std::optional<Vector3> scale) {
    if (!object || !container) return;
    // The position is local to the container, so the parent has to be set first. Activation comes
    // last, when the object is already in place.
    object->transform().SetParent(container, Keep::LocalPose);
    object->transform().SetLocalPosition(position);
    if (scale) object->transform().SetLocalScale(*scale);
    object->SetActive(true);
}

void GalleryScrollObject::AttachBadges(const BadgeSet& records, const Ref<Transform>& container,
                                       std::optional<Vector3> scale) {
    for (const Ref<ScrollBadge>& badge : scrollBadges) {
        // Each view finds its place by its own type, and the lookup runs even when the container
        // is unset, because Attach tests that only afterwards.
        if (badge) Attach(badge->sceneObject(), container, records.At(badge->GetBadgeType()).Position, scale);
    }
}

}  // namespace Tavo::Plimsy
