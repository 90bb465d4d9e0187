#pragma once

#include <span>

#include "drawing/sprite_gui/change_listener.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

class SpriteGUIWidget;

/// All that decides a widget's layout.
struct SpriteGUIRules {
    enum class CoordinateUnits { None, Pixel, Millimeter, Self, Parent, Screen };
    enum class FitRules { Width, Height, Fit, FitAspect };
    enum class Alignments { None, Origin, Start, Middle, End };
    enum class DistributeAxes { None, X, Y };
    /// `Distribute` goes from edge to edge; `Spread` also leaves gaps at the ends.
    enum class DistributeModes { None, Start, Middle, End, Distribute, Spread };

    bool operator==(const SpriteGUIRules&) const = default;

    /// A widget whose sizing rule this one takes over, times its own `NormalizationScale`.
    Ref<SpriteGUIWidget> NormalizationRuleTemplate;
    CoordinateUnits NormalizationUnitX = CoordinateUnits::None;
    CoordinateUnits NormalizationUnitY = CoordinateUnits::None;
    FitRules NormalizationFit = FitRules::FitAspect;
    /// The wanted size, in those units.
    Vector2 NormalizationScale{1};
    /// The widget is turned by a quarter, so width and height swap roles.
    bool NormalizationFlipXY = false;

    Alignments AlignmentX = Alignments::None;
    Alignments AlignmentY = Alignments::None;
    CoordinateUnits AlignmentUnitsX = CoordinateUnits::None;
    CoordinateUnits AlignmentUnitsY = CoordinateUnits::None;
    Vector2 AlignmentOffset{0};
    /// Puts the point `Origin`, a fraction of the size from the lower left, on the anchor.
    bool UseOriginX = false;
    bool UseOriginY = false;
    Vector2 Origin{0};

    DistributeAxes DistributeAxis = DistributeAxes::None;
    DistributeModes DistributeMode = DistributeModes::None;

    /// Sizes the widget through its bounds instead of its scale.
    bool NormalizeBounds = false;
    /// The local bounds of a widget without a mesh.
    Bounds NonmeshBounds;
};

TAVO_ENUM(SpriteGUIRules::CoordinateUnits, None, Pixel, Millimeter, Self, Parent, Screen)
TAVO_ENUM(SpriteGUIRules::FitRules, Width, Height, Fit, FitAspect)
TAVO_ENUM(SpriteGUIRules::Alignments, None, Origin, Start, Middle, End)
TAVO_ENUM(SpriteGUIRules::DistributeAxes, None, X, Y)
TAVO_ENUM(SpriteGUIRules::DistributeModes, None, Start, Middle, End, Distribute, Spread)

/// An element of the sprite GUI: it sizes itself, aligns itself in its parent widget, and may spread its children.
class SpriteGUIWidget : public Component, public SpriteGUIRules {
public:
    enum class CollisionModes { None, Geometry, Transparency };

    static void Describe(Type<SpriteGUIWidget>& type);
    static Bounds FlipBoundsXY(Bounds bounds);

    /// Of the mesh or else `NonmeshBounds`, in the widget's own space.
    Bounds GetBounds() const;
    void SetBounds(const Bounds& bounds);
    Bounds GetScaledBounds() const;

    /// Lays out the widget and the widgets below it.
    void UpdateLayout();
    void UpdateNormalization();
    void UpdateAlignment();
    void UpdateDistribution(std::span<Ref<SpriteGUIWidget>> children);
    /// Places the widget's `Origin` there, on the axes that use it.
    void SetPosWithOrigin(float x, float y);

    bool DetectCollision(const Ray& ray, float distance) const;

    /// Asks for a new layout when anything that it depends on has changed.
    void Listen();
    void ListenRecursive();
    static void OnSomethingChanged();

    CollisionModes CollisionMode = CollisionModes::Transparency;

private:
    /// Where the widget is in the hierarchy and in its parent.
    struct Place {
        bool operator==(const Place&) const = default;

        Vector3 position;
        Vector3 scale;
        Ref<Transform> parent;
        int childCount;
    };

    void WhenEnabled() override { Listen(); }
    void WhenStarted() override;
    void EachFrame() override { Listen(); }

    Ref<SpriteGUIWidget> ParentWidget() const;
    std::vector<Ref<SpriteGUIWidget>> ChildWidgets() const;
    Bounds PlacedBounds() const;
    /// The length of one unit along an axis, where `Self` measures `own` and a `Millimeter` measures `millimeter`.
    float Measure(CoordinateUnits unit, int axis, float own, float millimeter) const;
    float OriginShift(int axis) const;

    ChangeListener<Place> placeListener{OnSomethingChanged};
    ChangeListener<SpriteGUIRules> rulesListener{OnSomethingChanged};
};

TAVO_ENUM(SpriteGUIWidget::CollisionModes, None, Geometry, Transparency)

}  // namespace Tavo::ToolKit
