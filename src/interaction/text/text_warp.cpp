/*
 * Bends text by moving the corners of its glyphs along a curve, for a filter in a post-processor
 * and for a standalone title. Both wait a frame before calling WarpGlyphs, which works on the
 * finished layout. The title also takes a scale from a table by language, and bends again whenever
 * it is enabled or the language changes while it is active.
 */
#include "interaction/text/text_warp.h"

#include "engine/ui/rich_text.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {
namespace {

/// The step along the curve over which its slope is measured.
constexpr float SlopeStep = 0.0001f;

std::optional<float> TitleScale(VornAppUILang language) {
    using enum VornAppUILang;
    constexpr std::pair<VornAppUILang, float> Scales[] = {{en, 1.2f}, {ru, 0.9f}, {ja, 0.8f}, {fr, 1},
                                                          {es, 1},    {it, 1},    {pt, 1},    {de, 1.1f},
                                                          {zh, 0.8f}, {ko, 0.8f}, {tr, 1}};
    for (const auto& [listed, scale] : Scales) {
        if (listed == language) return scale;
    }
    // No entry means that the caller keeps the scale it has, unlike an entry of 1, which sets it.
    return std::nullopt;
}

}  // namespace

void WarpGlyphs(RichText& text, const Curve& curve, float scale, float degreesPerRadian) {
    // Must come before the bounds and glyphs are read, as both depend on the layout.
    text.Rebuild();
    const Rect bounds = text.Layout().bounds;
    // The width is a divisor below, so a text without any is left alone.
    if (bounds.width <= 0) return;

    for (TextQuad& glyph : text.EditGlyphs()) {
        // The middle of the glyph on its baseline: the place where the curve is sampled and the
        // pivot of the turn.
        const Vector2 foot((glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline);
        // With bounds from -100 and a width of 200, a foot at 0 gives 0.5; there the arch is 1
        // high, and a scale of 50 lifts the glyph by 50.
        const float t = (foot.x - bounds.x) / bounds.width;
        const float height = curve.Evaluate(t);
        // Both sides are in layout units, so the angle fits the curve as drawn. A rise of 0.0002
        // at scale 50 over a width of 200 gives atan2(0.01, 0.02), about 0.46 radians.
        const float slope = std::atan2((curve.Evaluate(t + SlopeStep) - height) * scale, bounds.width * SlopeStep);
        for (Vector2& corner : glyph.corners) {
            // Turns about the foot first, then lifts. A factor of 0 leaves the glyphs upright but
            // still lifted.
            corner = foot + Vector2(0, height * scale) + Rotated(corner - foot, slope * degreesPerRadian);
        }
    }
}

void RichTextFontCurveFilter::Describe(Type<RichTextFontCurveFilter>& type) {
    type.Field("curveDegrees", &RichTextFontCurveFilter::curveDegrees)
        .Field("curveScale", &RichTextFontCurveFilter::curveScale)
        .Field("vertexCurve", &RichTextFontCurveFilter::vertexCurve);
}

void RichTextFontCurveFilter::Warp(RichText& text) { StartRoutine(WarpNextFrame(text)); }

Routine RichTextFontCurveFilter::WarpNextFrame(Ref<RichText> text) {
    // Lets the filters later in the list finish first; the text may be gone by then, hence the
    // check.
    co_await NextFrame();
    if (text) WarpGlyphs(*text, vertexCurve, curveScale, curveDegrees);
}

void WarpText::Describe(Type<WarpText>& type) {
    type.Field("vertexCurve", &WarpText::vertexCurve)
        .Field("curveScale", &WarpText::curveScale)
        .Field("changeScale", &WarpText::changeScale)
        .Method("ChangeScale", &WarpText::ChangeScale)
        .Method("ChangePosition", &WarpText::ChangePosition);
}

void WarpText::ChangePosition(float y) {
    const Vector3 position = transform().LocalPosition();
    transform().SetLocalPosition({position.x, y, position.z});
}

void WarpText::ChangePositionAndScale(float y, float scale) {
    ChangeScale(scale);
    ChangePosition(y);
}

void WarpText::WhenCreated() {
    const Ref<AppState> appState = AppState::Instance();
    appState->AppLanguageChanged.Subscribe(
        this, [this](const LanguageChangedEventArgs& change) { AdaptTo(change.CurrentLanguage); });
    AdaptTo(appState->CurrentLang());
}

// The language may have changed while the title was hidden.
void WarpText::WhenEnabled() { StartRoutine(WarpNextFrame()); }

void WarpText::AdaptTo(VornAppUILang language) {
    if (const auto scale = TitleScale(language); scale && changeScale) ChangeScale(*scale);
    // A hidden title is only scaled here; its bend waits for WhenEnabled.
    if (IsActiveAndEnabled()) StartRoutine(WarpNextFrame());
}

Routine WarpText::WarpNextFrame() {
    co_await NextFrame();
    WarpGlyphs(*GetComponent<RichText>(), vertexCurve, curveScale, ToDegrees);
}

}  // namespace Tavo::ToolKit
