#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace Tavo {

class Sprite;

/// How a sprite covers an image's rectangle.
enum class ImageMode { Stretched, KeepShape, Sliced };
TAVO_ENUM(ImageMode, Stretched, KeepShape, Sliced)

/// A tinted sprite in a canvas; without a sprite, a plain rectangle. On an object without a rectangle of its own it
/// takes the sprite's size.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value);

    ImageMode Mode() const { return mode; }
    void SetMode(ImageMode value) { Change(mode, value); }
    /// Enlarges the borders of a sliced image.
    float BorderScale() const { return borderScale; }
    void SetBorderScale(float value) { Change(borderScale, value); }

    /// How much of it is shown, from 0 to 1. A sliced image that is partly filled keeps both its ends.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }
    FillDirection GetFillDirection() const { return fillDirection; }
    void SetFillDirection(FillDirection value) { Change(fillDirection, value); }

    Ref<Texture> MainTexture() override;

protected:
    void WhenCreated() override;
    void FillMesh(UiMesh& target) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkMeshDirty();
    }

    Ref<Sprite> sprite;
    ImageMode mode = ImageMode::Stretched;
    float borderScale = 1;
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Rightwards;
};

}  // namespace Tavo
