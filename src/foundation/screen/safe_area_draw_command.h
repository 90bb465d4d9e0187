#pragma once

#include "engine/debug/debug_command.h"
#include "engine/debug/debug_page.h"

namespace Tavo::ToolKit {

class SafeAreaDrawer;

/// What the safe-area overlay is to show.
struct SafeAreaDrawData {
    bool IsDrawCutouts = true;
    bool IsDrawSafeArea = true;
    bool IsDrawText = true;
};

/// The console page that creates, updates and destroys the safe-area overlay.
class SafeAreaDrawViewBuilder : public DebugPage {
public:
    /// The page edits `data`, which must outlive it, and calls `onEdited` after each change.
    SafeAreaDrawViewBuilder(SafeAreaDrawData& data, const Action& onEdited);

private:
    void CreateOrUpdate(const SafeAreaDrawData& data);
    void DestroyOverlay();

    Ref<SafeAreaDrawer> drawer;
};

/// Opens that page.
class SafeAreaDrawCommand : public DebugCommand {
public:
    SafeAreaDrawCommand();

    void Execute() override;

private:
    SafeAreaDrawData data;
    Ref<SafeAreaDrawViewBuilder> viewBuilder;
};

}  // namespace Tavo::ToolKit
