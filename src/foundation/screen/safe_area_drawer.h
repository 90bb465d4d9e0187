#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/screen/safe_area.h"

namespace Tavo::ToolKit {

/// A developer's overlay that shows the safe area, the strips outside it, and their measures.
class SafeAreaDrawer : public Component {
public:
    /// Measures the screen; nothing is drawn before this.
    void Initialize(bool isDrawCutouts, bool isDrawSafeArea, bool isDrawText);
    void UpdateData(bool isDrawCutouts, bool isDrawSafeArea, bool isDrawText);

private:
    void EachGuiPass() override;

    std::optional<SafeAreaManager> manager;
    bool drawCutouts = false;
    bool drawSafeArea = false;
    bool drawText = false;
};

}  // namespace Tavo::ToolKit
