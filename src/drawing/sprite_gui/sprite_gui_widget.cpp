/*
 * Sizes, aligns and spreads widgets within their parent widget, and tests whether a ray meets one.
 * Listen hands the widget's place and rules to two change listeners, whose callback marks the
 * controller dirty. A layout runs from parent to child: size first, then position, then the
 * children, and last the spreading of those children, since each step reads what the ones before
 * have written. Positions are in the parent's local units, and z stays as it was.
 */
#include "drawing/sprite_gui/sprite_gui_widget.h"

#include <algorithm>

#include "drawing/sprite_gui/sprite_gui_controller.h"
#include "engine/core/strings.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/scene/opacity.h"
#include "foundation/screen/platform_utils.h"

namespace Tavo::ToolKit {
namespace {

using Units = SpriteGUIRules::CoordinateUnits;

constexpr OpacityRule SolidPixels{.leastAlpha = 0.25f,
                                  .complaint = "GUI widget selection failed: {0} has unreadable texture {1}"};

Vector2 Swapped(Vector2 value, bool swap) { return swap ? Vector2(value.y, value.x) : value; }

/// What makes a widget of that size measure one unit. A side without extent asks for nothing.
Vector2 FitFactor(SpriteGUIRules::FitRules fit, Vector2 size, Vector2 unit) {
    const Vector2 ratio(size.x > 0 ? unit.x / size.x : 1, size.y > 0 ? unit.y / size.y : 1);
    switch (fit) {
        case SpriteGUIRules::FitRules::Width: return Vector2(ratio.x);
        case SpriteGUIRules::FitRules::Height: return Vector2(ratio.y);
        case SpriteGUIRules::FitRules::Fit: return ratio;
        // Both axes get the smaller ratio, so the shape is kept: size 2 by 1 in a unit of 1 by 1
        // gives ratios 0.5 and 1, hence 0.5. A flat side is left out, because its ratio of 1 would
        // cap the other: size 0.1 by 0 gives 10, not 1.
        default: return Vector2(size.x > 0 && size.y > 0 ? std::min(ratio.x, ratio.y) : size.x > 0 ? ratio.x : ratio.y);
    }
}

float AnchorOf(SpriteGUIRules::Alignments alignment, const Bounds& parent, int axis) {
    switch (alignment) {
        case SpriteGUIRules::Alignments::Start: return parent.Min()[axis];
        case SpriteGUIRules::Alignments::Middle: return parent.center[axis];
        case SpriteGUIRules::Alignments::End: return parent.Max()[axis];
        default: return 0;
    }
}

struct Spacing {
    float lead = 0;
    float gap = 0;
};

/// How the room that `count` children leave over is shared out.
Spacing SpacingOf(SpriteGUIRules::DistributeModes mode, float room, float count) {
    using enum SpriteGUIRules::DistributeModes;
    if (mode == Start) return {};
    if (mode == End) return {.lead = room};
    // A single child is centred here, before the division by count - 1 below could divide by zero.
    if (mode == Middle || count == 1) return {.lead = room / 2};
    if (mode == Distribute) return {.gap = room / (count - 1)};
    // Three children and a room of 30 get 7.5 before, between and after them; Distribute would put
    // 15 in each of the two gaps.
    return {room / (count + 1), room / (count + 1)};
}

}  // namespace

void SpriteGUIWidget::Describe(Type<SpriteGUIWidget>& type) {
    using Self = SpriteGUIWidget;
    type.Field("NormalizationRuleTemplate", &Self::NormalizationRuleTemplate)
        .Field("NormalizationUnitX", &Self::NormalizationUnitX)
        .Field("NormalizationUnitY", &Self::NormalizationUnitY)
        .Field("NormalizationFit", &Self::NormalizationFit)
        .Field("NormalizationScale", &Self::NormalizationScale)
        .Field("NormalizationFlipXY", &Self::NormalizationFlipXY)
        .Field("AlignmentX", &Self::AlignmentX)
        .Field("AlignmentY", &Self::AlignmentY)
        .Field("AlignmentUnitsX", &Self::AlignmentUnitsX)
        .Field("AlignmentUnitsY", &Self::AlignmentUnitsY)
        .Field("AlignmentOffset", &Self::AlignmentOffset)
        .Field("UseOriginX", &Self::UseOriginX)
        .Field("UseOriginY", &Self::UseOriginY)
        .Field("Origin", &Self::Origin)
        .Field("DistributeAxis", &Self::DistributeAxis)
        .Field("DistributeMode", &Self::DistributeMode)
        .Field("NormalizeBounds", &Self::NormalizeBounds)
        .Field("NonmeshBounds", &Self::NonmeshBounds)
        .Field("CollisionMode", &Self::CollisionMode);
}

void SpriteGUIWidget::WhenStarted() {
    // The controller tests the pointer; the scene's own casts must not find the widget as well.
    if (const auto collider = GetComponent<Collider3D>()) collider->SetEnabled(false);
    Listen();
    UpdateLayout();
}

void SpriteGUIWidget::Listen() {
    const Transform& own = transform();
    placeListener.Update({own.LocalPosition(), own.LocalScale(), own.Parent(), own.ChildCount()});
    // Only the SpriteGUIRules part of the widget is compared, so a new CollisionMode asks for no
    // layout.
    rulesListener.Update(*this);
}

void SpriteGUIWidget::ListenRecursive() {
    Listen();
    for (const Ref<SpriteGUIWidget>& child : ChildWidgets()) child->ListenRecursive();
}

void SpriteGUIWidget::OnSomethingChanged() {
    if (const auto controller = SpriteGUIController::Instance()) controller->SetDirty();
}

// Looks at the direct parent only. A plain object in between cuts the widget off, and without a
// parent widget it is neither sized nor aligned.
Ref<SpriteGUIWidget> SpriteGUIWidget::ParentWidget() const {
    const Ref<Transform> parent = transform().Parent();
    return parent ? parent->GetComponent<SpriteGUIWidget>() : nullptr;
}

std::vector<Ref<SpriteGUIWidget>> SpriteGUIWidget::ChildWidgets() const {
    std::vector<Ref<SpriteGUIWidget>> widgets;
    for (int i = 0; i < transform().ChildCount(); ++i) {
        if (auto widget = transform().Child(i).GetComponent<SpriteGUIWidget>()) widgets.push_back(std::move(widget));
    }
    return widgets;
}

// Bounds

Bounds SpriteGUIWidget::FlipBoundsXY(Bounds bounds) {
    std::swap(bounds.extents.x, bounds.extents.y);
    return bounds;
}

Bounds SpriteGUIWidget::GetBounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds() : NonmeshBounds;
}

void SpriteGUIWidget::SetBounds(const Bounds& bounds) {
    // The exchange returns the old bounds, so storing equal ones asks for no layout; otherwise a
    // layout that sets bounds would always call for another.
    if (std::exchange(NonmeshBounds, bounds) != bounds) OnSomethingChanged();
}

Bounds SpriteGUIWidget::GetScaledBounds() const {
    const Bounds bounds = GetBounds();
    return {bounds.center * transform().LocalScale(), bounds.extents * transform().LocalScale()};
}

Bounds SpriteGUIWidget::PlacedBounds() const {
    return NormalizationFlipXY ? FlipBoundsXY(GetScaledBounds()) : GetScaledBounds();
}

// Layout

void SpriteGUIWidget::UpdateLayout() {
    // A widget that is switched off ends the descent, so nothing below it is laid out either.
    if (!sceneObject().ActiveInHierarchy() || !Enabled()) return;
    if (const Ref<Transform> parent = transform().Parent()) sceneObject().SetLayer(parent->sceneObject().Layer());
    UpdateNormalization();
    UpdateAlignment();

    std::vector<Ref<SpriteGUIWidget>> children = ChildWidgets();
    for (const Ref<SpriteGUIWidget>& child : children) child->UpdateLayout();
    // Runs last: it needs the children's final sizes, and on its axis it overrides the position
    // that their own alignment gave them.
    if (DistributeAxis != DistributeAxes::None && DistributeMode != DistributeModes::None) UpdateDistribution(children);
}

// Parent and Screen use the parent widget and the controller without a check, so callers return
// early when there is no parent widget. None falls through to the widget's own length, which makes
// for a size ratio of 1.
float SpriteGUIWidget::Measure(CoordinateUnits unit, int axis, float own, float millimeter) const {
    switch (unit) {
        case Units::Pixel: return 1;
        case Units::Millimeter: return millimeter;
        case Units::Parent: return ParentWidget()->GetBounds().Size()[axis];
        case Units::Screen: return SpriteGUIController::Instance()->RootWidget().GetBounds().Size()[axis];
        default: return own;
    }
}

void SpriteGUIWidget::UpdateNormalization() {
    const SpriteGUIRules& rule = NormalizationRuleTemplate ? *NormalizationRuleTemplate : *this;
    const Units unitX = rule.NormalizationUnitX != Units::None ? rule.NormalizationUnitX : NormalizationUnitX;
    const Units unitY = rule.NormalizationUnitY != Units::None ? rule.NormalizationUnitY : NormalizationUnitY;
    if (!ParentWidget() || (unitX == Units::None && unitY == Units::None)) return;

    const Bounds bounds = GetBounds();
    // With a size of 1 the factor is the unit itself, so the result is a length for the bounds
    // rather than a scale.
    const Vector2 size = NormalizeBounds ? Vector2(1) : Swapped(bounds.Size(), NormalizationFlipXY);
    const float millimeter = PlatformUtils::PixelsPerCm() * 0.1f;
    const Vector2 unit(Measure(unitX, 0, size.x, millimeter), Measure(unitY, 1, size.y, millimeter));
    const Vector2 wanted = NormalizationScale * (NormalizationRuleTemplate ? rule.NormalizationScale : Vector2(1));
    // A mesh of 2 by 1 with a wanted size of 100 by 50 pixels and the Fit rule gets factors 0.5
    // and 1, so a scale of 50 by 50.
    const Vector2 result = wanted * Swapped(FitFactor(rule.NormalizationFit, size, unit), NormalizationFlipXY);

    if (NormalizeBounds) {
        SetBounds(Bounds::FromCenterSize(bounds.center, {result, bounds.Size().z}));
    } else {
        transform().SetLocalScale({result, transform().LocalScale().z});
    }
}

float SpriteGUIWidget::OriginShift(int axis) const {
    const Bounds placed = PlacedBounds();
    // Moves the chosen point of the bounds onto the position. For bounds from -5 to 5, an Origin
    // of 0 shifts by 5, 0.5 by 0 and 1 by -5.
    return (axis == 0 ? UseOriginX : UseOriginY) ? -placed.Min()[axis] - placed.Size()[axis] * Origin[axis] : 0;
}

void SpriteGUIWidget::UpdateAlignment() {
    const Ref<SpriteGUIWidget> parent = ParentWidget();
    if (!parent) return;
    Vector3 position = transform().LocalPosition();
    for (const int axis : {0, 1}) {
        const Alignments alignment = axis == 0 ? AlignmentX : AlignmentY;
        const Units unit = axis == 0 ? AlignmentUnitsX : AlignmentUnitsY;
        if (alignment == Alignments::None) continue;
        // Stored layouts count a `Millimeter` of offset as a centimetre.
        const float step =
            unit == Units::None ? 0 : Measure(unit, axis, PlacedBounds().Size()[axis], PlatformUtils::PixelsPerCm());
        // For a parent from -100 to 100, alignment End, an offset of -10 pixels and a centred
        // widget 40 wide with Origin 1 in use, this is 100 - 10 - 20 = 70, so the right edge lies
        // at 90.
        position[axis] =
            AnchorOf(alignment, parent->GetBounds(), axis) + AlignmentOffset[axis] * step + OriginShift(axis);
    }
    transform().SetLocalPosition(position);
}

void SpriteGUIWidget::SetPosWithOrigin(float x, float y) {
    transform().SetLocalPosition({x + OriginShift(0), y + OriginShift(1), transform().LocalPosition().z});
}

void SpriteGUIWidget::UpdateDistribution(std::span<Ref<SpriteGUIWidget>> children) {
    if (!ParentWidget() || children.empty()) return;
    // Names decide the order, compared as text, so "item 10" comes before "item 2"; equal names
    // keep their order in the hierarchy. Only the caller's span is sorted, not the hierarchy.
    std::ranges::stable_sort(children, {},
                             [](const Ref<SpriteGUIWidget>& child) { return Strings::ToLower(child->Name()); });

    const int axis = DistributeAxis == DistributeAxes::Y ? 1 : 0;
    float room = GetBounds().Size()[axis];
    for (const Ref<SpriteGUIWidget>& child : children) room -= child->GetScaledBounds().Size()[axis];
    const Spacing spacing = SpacingOf(DistributeMode, room, static_cast<float>(children.size()));

    // On Y this starts at the bottom. In a parent from -50 to 50, two children of size 20 under
    // Distribute leave a room of 60, so their lower edges go to -50 and 30.
    float edge = GetBounds().Min()[axis] + spacing.lead;
    for (const Ref<SpriteGUIWidget>& child : children) {
        const Bounds bounds = child->GetScaledBounds();
        Vector3 position = child->transform().LocalPosition();
        position[axis] = edge - bounds.Min()[axis];
        child->transform().SetLocalPosition(position);
        edge += bounds.Size()[axis] + spacing.gap;
    }
}

bool SpriteGUIWidget::DetectCollision(const Ray& ray, float distance) const {
    if (CollisionMode == CollisionModes::None || !sceneObject().ActiveInHierarchy()) return false;
    Vector2 uv;
    if (const auto collider = GetComponent<MeshCollider>()) {
        const RayHit3D hit = collider->Cast(ray, distance);
        if (!hit) return false;
        uv = hit.textureCoordinate;
    } else {
        const Bounds bounds = GetBounds();
        // Only the ray's origin counts here, not its direction or the distance, so the ray has to
        // run along the widget's local z axis. The result doubles as the texture coordinate. A
        // side of zero length divides to an infinity or NaN, which fails the test below.
        uv = Vector2(transform().InverseTransformPoint(ray.origin) - bounds.Min()) / Vector2(bounds.Size());
        const bool isInside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
        if (!isInside) return false;
    }
    return CollisionMode == CollisionModes::Geometry || IsOpaqueAt(GetComponent<Renderer>(), uv, SolidPixels);
}

}  // namespace Tavo::ToolKit
