#pragma once

#include "engine/math/curve.h"
#include "interaction/text/text_filter.h"

namespace Tavo::ToolKit {

/// Lifts and turns each glyph so that the text follows the curve, which runs from 0 to 1 over its width and is `scale`
/// high. A glyph turns by `degreesPerRadian` for each radian of the curve's slope.
void WarpGlyphs(RichText& text, const Curve& curve, float scale, float degreesPerRadian);

/// Rises from 0 to 1 in the middle and falls again, level at all three points.
inline Curve ArchCurve() { return {{0, 0}, {0.5f, 1}, {1, 0}}; }

/// Bends a text along a curve, one frame after each pass.
class RichTextFontCurveFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextFontCurveFilter>& type);

    float CurveScale() const { return curveScale; }
    void SetCurveScale(float value) { curveScale = value; }

    void Apply(RichText& text, VornAppUILang) override { Warp(text); }
    void Warp(RichText& text);

private:
    Routine WarpNextFrame(Ref<RichText> text);

    float curveDegrees = 57.2958f;
    float curveScale = 50;
    Curve vertexCurve = ArchCurve();
};

/// Bends the title on its object along a curve, and scales it to suit each language.
class WarpText : public Component {
public:
    static constexpr float ToDegrees = 57.2958f;

    static void Describe(Type<WarpText>& type);

    void ChangeScale(float scale) { transform().SetLocalScale(Vector3(scale)); }
    void ChangePosition(float y);
    void ChangePositionAndScale(float y, float scale);

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    void AdaptTo(VornAppUILang language);
    Routine WarpNextFrame();

    Curve vertexCurve = ArchCurve();
    float curveScale = 50;
    bool changeScale = true;
};

}  // namespace Tavo::ToolKit
