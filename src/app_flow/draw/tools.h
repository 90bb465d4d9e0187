#pragma once

#include <span>
#include <vector>

#include "app_flow/draw/tool_view.h"

namespace Tavo {
class Image;
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// A pencil of one colour, which it says aloud when it is picked.
class PencilView : public ToolView {
public:
    static void Describe(Type<PencilView>& type);

    void Initialize(PencilData data, Ref<ContourAnalyzisSettings> settings, Clicked onClicked);

private:
    void InternalSelect() override;

    Ref<Image> image;
    PencilData pencilData;
};

/// The eraser.
class EraserView : public ToolView {
public:
    void Initialize(Ref<ContourAnalyzisSettings> settings, Clicked onClicked);

private:
    void InternalSelect() override;
    void InternalUnselect() override;
};

/// The blend at a position of an endless run through the colours, one colour to a unit. Throws without colours.
Color RainbowColor(std::span<const Color> colors, float position);

/// The rainbow pencil. Its colour moves on after every frame that laid paint, so its first dab has the colour before.
class GradientPencilView : public ToolView {
public:
    static constexpr const char* GradientPencilSound = "Sounds/pensil";
    static constexpr int ParticlesCount = 30;

    static void Describe(Type<GradientPencilView>& type);

    void Initialize(std::vector<Color> gradientColors, Ref<ContourAnalyzisSettings> settings, Clicked onClicked);

private:
    void InternalSelect() override;
    void InternalUnselect() override;
    void InternalClick() override { Sparkle(); }

    void Sparkle();
    void AdvanceColor();

    float gradientStep = 0.08f;
    Ref<ParticleSystem> particles;
    Ref<AudioClip> selectedAudioClip;

    std::vector<Color> gradientColor;
    float gradientIndex = 0;
};

}  // namespace Tavo::Plimsy
