#pragma once

namespace Tavo::ToolKit {

/// A widget that a scenario can press on the child's behalf.
class IPressable {
public:
    virtual ~IPressable() = default;

    /// Makes it the widget under the pointer, in this frame and so many more.
    virtual void EmulateMouseCollision(int frames) = 0;
};

}  // namespace Tavo::ToolKit
