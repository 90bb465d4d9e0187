/*
 * A console page flips the overlay's three flags and builds, refreshes or removes the object that
 * draws them. The command owns the flags and lends them to the page, so a switch writes straight
 * into the command's data and then calls StoreFields. The overlay receives copies, so a flipped
 * switch shows only after Create/Update is pressed.
 */
#include "foundation/screen/safe_area_draw_command.h"

#include "engine/debug/debug_console.h"
#include "foundation/screen/safe_area_drawer.h"

namespace Tavo::ToolKit {
namespace {

// The switches and the remembered keys both come from this list, so a new label here also changes
// its key, such as "SafeAreaDrawData.IsDrawText".
constexpr std::pair<const char*, bool SafeAreaDrawData::*> Switches[] = {
    {"IsDrawCutouts", &SafeAreaDrawData::IsDrawCutouts},
    {"IsDrawSafeArea", &SafeAreaDrawData::IsDrawSafeArea},
    {"IsDrawText", &SafeAreaDrawData::IsDrawText},
};

}  // namespace

SafeAreaDrawViewBuilder::SafeAreaDrawViewBuilder(SafeAreaDrawData& data, const Action& onEdited)
    : DebugPage("Draw Safe Area") {
    for (const auto& [name, member] : Switches) {
        // The callback runs after the constructor has returned, so it copies `onEdited` and refers
        // only to the caller's long-lived data.
        rows.AddSwitch(name, data.*member, [&field = data.*member, onEdited](DebugNode& row) {
            field = row.isOn;
            onEdited();
        });
    }
    rows.AddButton("Create/Update", [this, &data] { CreateOrUpdate(data); });
    rows.AddButton("Destroy", [this] { DestroyOverlay(); });
}

void SafeAreaDrawViewBuilder::CreateOrUpdate(const SafeAreaDrawData& data) {
    if (drawer) return drawer->UpdateData(data.IsDrawCutouts, data.IsDrawSafeArea, data.IsDrawText);
    drawer = SceneObject::Create("SafeAreaDrawer")->AddComponent<SafeAreaDrawer>();
    drawer->Initialize(data.IsDrawCutouts, data.IsDrawSafeArea, data.IsDrawText);
}

void SafeAreaDrawViewBuilder::DestroyOverlay() {
    if (drawer) Destroy(drawer->sceneObject());
}

SafeAreaDrawCommand::SafeAreaDrawCommand() {
    for (const auto& [name, member] : Switches) Remember(std::string("SafeAreaDrawData.") + name, data.*member);
}

void SafeAreaDrawCommand::Execute() {
    if (!viewBuilder) viewBuilder = New<SafeAreaDrawViewBuilder>(data, [this] { StoreFields(); });
    closesConsole = false;
    DebugConsole::Current()->PushPage(viewBuilder);
}

}  // namespace Tavo::ToolKit
