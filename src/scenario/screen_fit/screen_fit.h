#pragma once

#include "engine/scene/component.h"
#include "foundation/screen/adaptive_ui_container.h"

// Small components that adapt a scene to the shape of the screen.

namespace Tavo {
class Camera;
class RectTransform;
}  // namespace Tavo

namespace Tavo::ToolKit {

/// The adaptive container with the product's own camera size for each class of screen.
class NonTKAdaptiveUIContainer : public AdaptiveUIContainer {
public:
    /// Of the main camera when none is given.
    static float CalculateCameraSizeToUIView(Ref<Camera> camera = nullptr);

private:
    float DesignedCameraSize() const override { return CalculateCameraSizeToUIView(WorkCamera); }
};

/// Moves its object into the bottom left corner of a wide screen.
class WideScreenPositionControl : public Component {
    void WhenCreated() override;
};

/// Makes its canvas a root that is seen through the camera, or else the main one.
class BindCanvasToCamera : public Component {
public:
    static void Describe(Type<BindCanvasToCamera>& type);

    Ref<Camera> camera;

private:
    void WhenStarted() override;
};

/// Keeps its object's camera at the size of another, or else the main one.
class CameraSizeFitter : public Component {
public:
    static void Describe(Type<CameraSizeFitter>& type);

    Ref<Camera> CameraToFit;

private:
    void WhenCreated() override;
    void EachFrameLate() override;

    Ref<Camera> thisCameraComponent;
};

/// Gives a rectangle another layout on screens more than twice as wide as high.
class IPhoneXRectTransformChanger : public Component {
public:
    /// A rectangle's layout.
    struct RectTransformProperty {
        static void Describe(Type<RectTransformProperty>& type);
        static RectTransformProperty Of(const RectTransform& rect);
        void ApplyToRectTransform(RectTransform& rect) const;

        Vector2 AnchorMax{0};
        Vector2 AnchorMin{0};
        Vector3 AnchoredPosition{0};
        Vector2 SizeDelta{0};
        Vector2 Pivot{0};
    };

    static void Describe(Type<IPhoneXRectTransformChanger>& type);

    bool IsRectTransformNotNull() const { return static_cast<bool>(rectTransform); }
    /// Takes the rectangle's present layout as the one for wide screens.
    void InitializeRectTransformProperty() { rectTransformProperty = RectTransformProperty::Of(*rectTransform); }

private:
    void WhenStarted() override;

    Ref<RectTransform> rectTransform;
    RectTransformProperty rectTransformProperty;
};

/// Gives its particle emitter the screen's proportions, keeping the height.
class SetAreaForParticles : public Component {
    void WhenCreated() override;
};

/// A developer's aid that keeps the bounds of all that its object shows.
class ShowObjBounds : public Component {
public:
    static void Describe(Type<ShowObjBounds>& type);
    /// A point at the object's position when it has no renderers.
    static Bounds GetBounds(const Transform& transform);
    static Bounds Add(Bounds b1, const Bounds& b2);

    const Bounds& CurrentBounds() const { return b; }

    Color colorB;

private:
    void EachFrame() override { b = GetBounds(transform()); }

    Bounds b;
};

void RegisterScreenFit();

}  // namespace Tavo::ToolKit
