#pragma once

#include "engine/ui/insets.h"
#include "engine/ui/ui_element.h"

namespace Tavo::ToolKit {

/// What of an element gives way to the safe area's insets.
enum class SafeAreaTransformType { Position, Offset, Layout, LayoutGroupPadding };
TAVO_ENUM(SafeAreaTransformType, Position, Offset, Layout, LayoutGroupPadding)

/// The edge of the screen that an element belongs to.
enum class SafeAreaDirection { Top, Bottom, Left, Right };
TAVO_ENUM(SafeAreaDirection, Top, Bottom, Left, Right)

/// How one element gives way. The numbers are factors on the insets.
struct SafeAreaSettings {
    static void Describe(Type<SafeAreaSettings>& type);

    /// Hides the object on a device without insets.
    bool HideObject = false;
    SafeAreaTransformType TransformType = SafeAreaTransformType::Position;
    SafeAreaDirection Direction = SafeAreaDirection::Top;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
    float Height = 0;
};

/// Moves, stretches, grows or pads its element by the safe area's insets, once, when it starts.
class SafeAreaControl : public UiElement {
public:
    static void Describe(Type<SafeAreaControl>& type);

    const SafeAreaSettings& TransformSettings() const { return transformSettings; }

private:
    void WhenStarted() override;

    void Move(const Insets& insets);
    void Stretch(const Insets& insets);
    void Grow(const Insets& insets);
    void Pad(const Insets& insets);

    SafeAreaSettings transformSettings;
};

}  // namespace Tavo::ToolKit
