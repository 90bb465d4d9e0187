#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/ui_element.h"

namespace Tavo {

class Camera;
class Graphic;

/// Where a canvas lies: over the finished picture, in front of one camera and filling its view, or wherever its
/// transform puts it.
enum class CanvasMode { Overlay, Camera, World };
TAVO_ENUM(CanvasMode, Overlay, Camera, World)

/// Shows the graphics at and below its object in the order of the hierarchy, later ones in front. Unless it lies in the
/// world, it sets its own place and size. A canvas inside another is simply part of that one, and can hide its share.
class Canvas : public UiElement, public Drawable {
public:
    static void Describe(Type<Canvas>& type);

    /// For a nested canvas, the outermost one's.
    CanvasMode Mode() const { return Root().mode; }
    void SetMode(CanvasMode value);
    /// The camera that it is seen through: the main one unless another is set, and none for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(const Ref<Camera>& value);

    /// How far in front of its camera it lies.
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float value) { planeDistance = value; }
    /// The canvas is scaled so that this much of it is always in view. A side of 0 is left out of account; without
    /// either, a unit is a pixel.
    void SetReferenceSize(Vector2 value);
    /// Screen pixels to a unit.
    float ScaleFactor() const;

    /// Higher is in front, among overlays or among what a camera draws.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    const Canvas& Root() const;
    Vector3 ScreenToWorld(Vector2 point) const;
    /// Appends the graphics that the pointer hits at a screen point, the foremost first.
    void Cast(Vector2 point, std::vector<Ref<Graphic>>& hits);

    /// The enabled outermost canvases, from back to front.
    static std::vector<Ref<Canvas>> AllRoots();
    /// Brings them in line with the screen and their cameras, as happens before every picture.
    static void FitAll();
    static void DrawOverlays();

    std::optional<DrawOrder> Place(const Camera& viewer) override;
    void Draw(const Camera& viewer) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsRoot() const { return &Root() == this; }
    Vector2 PixelSize() const;
    void Fit();
    void DrawGraphics();

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;
    Vector2 referenceSize{0};
    int sortingOrder = 0;
    ListSlot slot;
};

/// While enabled, lets the pointer hit the graphics at and below its object. The nearest one above a graphic decides.
class UiRaycaster : public Component {};

/// Fades, or switches off for the pointer, everything at and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Whether controls answer.
    bool interactable = true;
    /// Whether the pointer hits graphics at all.
    bool blocksRaycasts = true;

private:
    float alpha = 1;
};

/// Cuts the graphics at and below its object to its rectangle, for the eye and for the pointer.
class RectClip : public UiElement {};

}  // namespace Tavo
