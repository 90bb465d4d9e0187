#pragma once

#include "engine/math/vector.h"

namespace Tavo {
class Transform;
}

namespace Tavo::ToolKit {

/// An item of a carousel. Every `Move` comes between `BeforeMove` and `AfterMove`, so the carousel works on bare slot
/// positions, while between moves the item may stand displaced from its slot.
class IScrollObject {
public:
    virtual ~IScrollObject() = default;

    /// Its place in the ring, which changes when it wraps from one end to the other.
    virtual int Index() const = 0;
    virtual void SetIndex(int value) = 0;
    virtual Transform& GetTransform() const = 0;
    /// Half its size, at scale 1 and at its present scale.
    virtual Vector2 NotScaledExtends() const = 0;
    virtual Vector2 ScaledExtends() const = 0;
    /// How far `AfterMove` has displaced it from its slot.
    virtual Vector2 GetOffset() const = 0;

    /// Its index has been set, so it must show other content.
    virtual void OnUpdate() = 0;
    /// It has come to rest in the centre.
    virtual void InFocus(bool playAnimation) = 0;
    virtual void OutOfFocus() = 0;
    /// It was tapped while resting in the centre.
    virtual void Touch() = 0;

    /// Takes the displacement off again.
    virtual void BeforeMove() = 0;
    /// `relativePos` counts slots from the centre.
    virtual void Move(Vector2 position, float relativePos) = 0;
    virtual void AfterMove() = 0;
};

}  // namespace Tavo::ToolKit
