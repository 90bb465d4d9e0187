/*
 * Fits an element to the safe area at start. The insets are read once in pixels, multiplied by the
 * factors in the settings, and added to the position, offsets, preferred height or padding, as
 * TransformType chooses. Since they are added to the present values, a second run would apply them
 * twice.
 */
#include "interaction/helpers/safe_area_control.h"

#include "engine/ui/layout.h"
#include "foundation/screen/safe_area.h"

namespace Tavo::ToolKit {
namespace {

Insets InsetsInPixels() {
    // Shared by all the controls and made at the first call.
    static const SafeAreaManager manager;
    Vector2 leftAndBottom, rightAndTop;
    manager.GetOffsetInPixels(leftAndBottom, rightAndTop);
    return {.left = leftAndBottom.x, .right = rightAndTop.x, .top = rightAndTop.y, .bottom = leftAndBottom.y};
}

}  // namespace

void SafeAreaSettings::Describe(Type<SafeAreaSettings>& type) {
    type.Field("HideObject", &SafeAreaSettings::HideObject)
        .Field("TransformType", &SafeAreaSettings::TransformType)
        .Field("Direction", &SafeAreaSettings::Direction)
        .Field("Top", &SafeAreaSettings::Top)
        .Field("Right", &SafeAreaSettings::Right)
        .Field("Bottom", &SafeAreaSettings::Bottom)
        .Field("Left", &SafeAreaSettings::Left)
        .Field("Height", &SafeAreaSettings::Height);
}

void SafeAreaControl::Describe(Type<SafeAreaControl>& type) {
    type.Field("transformSettings", &SafeAreaControl::transformSettings);
}

void SafeAreaControl::WhenStarted() {
    const Insets insets = InsetsInPixels();
    const bool none = Approximately(Vector4(insets.left, insets.right, insets.top, insets.bottom), Vector4(0));
    // Hiding does not end the method; the adjustment below still runs, with insets of about zero.
    if (transformSettings.HideObject && none) sceneObject().SetActive(false);

    switch (transformSettings.TransformType) {
        case SafeAreaTransformType::Position: return Move(insets);
        case SafeAreaTransformType::Offset: return Stretch(insets);
        case SafeAreaTransformType::Layout: return Grow(insets);
        case SafeAreaTransformType::LayoutGroupPadding: return Pad(insets);
    }
}

// The settings name the way to move, so downwards is by the top inset and upwards by the bottom one.
void SafeAreaControl::Move(const Insets& insets) {
    const SafeAreaSettings& by = transformSettings;
    // Left wins when both are positive, and negative factors count as none. With Left at 1 and a
    // left inset of 40, the element moves by -40; with only Right at 0.5 and a right inset of 40,
    // by 20.
    const float x = by.Left > 0 ? -by.Left * insets.left : std::max(by.Right, 0.0f) * insets.right;
    const float y = by.Bottom > 0 ? -by.Bottom * insets.top : std::max(by.Top, 0.0f) * insets.bottom;
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + Vector2(x, y));
}

// The edge that the element belongs to grows outwards; the others move in.
void SafeAreaControl::Stretch(const Insets& insets) {
    const SafeAreaSettings& by = transformSettings;
    // OffsetMin is the lower left corner, so a negative factor pushes the bottom edge down, out of
    // the element.
    const float bottom = by.Direction == SafeAreaDirection::Bottom ? -by.Bottom : by.Bottom;
    const float top = by.Direction == SafeAreaDirection::Top ? -by.Top : by.Top;
    RectTransform& rect = rectTransform();
    rect.SetOffsetMin(rect.OffsetMin() + Vector2(by.Left * insets.left, bottom * insets.bottom));
    // Subtracting moves the upper right corner inwards. For an element of the top edge with Top at
    // 1 and an inset of 90, the factor is -1 and the top edge rises by 90.
    rect.SetOffsetMax(rect.OffsetMax() - Vector2(by.Right * insets.right, top * insets.top));
}

void SafeAreaControl::Grow(const Insets& insets) {
    const Ref<LayoutElement> element = GetComponent<LayoutElement>();
    // Without a layout element there is nothing to grow.
    if (!element) return;
    const SafeAreaSettings& by = transformSettings;
    // Only Height counts here: a top inset of 90 at 0.5 adds 45. An element of the left or right
    // edge keeps its size.
    if (by.Direction == SafeAreaDirection::Top) element->preferredSize.y += insets.top * by.Height;
    if (by.Direction == SafeAreaDirection::Bottom) element->preferredSize.y += insets.bottom * by.Height;
}

void SafeAreaControl::Pad(const Insets& insets) {
    const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
    if (!group) return;
    const SafeAreaSettings& by = transformSettings;
    // Fractions are dropped towards zero, so a factor of 1.5 on an inset of 33 adds 49, not 49.5.
    group->padding.left += std::trunc(by.Left * insets.left);
    group->padding.right += std::trunc(by.Right * insets.right);
    group->padding.top += std::trunc(by.Top * insets.top);
    group->padding.bottom += std::trunc(by.Bottom * insets.bottom);
}

}  // namespace Tavo::ToolKit
