#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/gui/gui.h"
#include "engine/ui/gui/gui_layout_tree.h"
#include "engine/ui/text_editor.h"
#include "engine/ui/ui_mesh.h"

namespace Tavo {

/// What the immediate-mode GUI remembers between calls, shared by the files of this folder alone.
struct GuiState {
    /// Kept for each component and for each of its windows.
    struct Scope {
        GuiLayoutTree layout;
        /// The ids of its controls, in the order of their calls.
        std::vector<int> controls;
        size_t controlsSeen = 0;
    };

    /// Kept for each component that has a GUI pass.
    struct Owner {
        Scope scope;
        std::map<int, Scope> windows;
        bool interactive = false;
    };

    /// A window as the last Layout pass saw it.
    struct WindowPlace {
        int id = 0;
        Rect screenArea;
        bool modal = false;
        bool seen = false;
    };

    /// The origin and the visible part of the open window or scroll view, in screen pixels from the top left.
    struct Frame {
        Vector2 origin{0};
        std::optional<Rect> clip;
    };

    /// Triangles in screen pixels from the top left, waiting for the end of the Paint pass.
    struct Drawing {
        int depth = 0;
        size_t windowRank = 0;
        bool isText = false;
        Ref<Texture> texture;
        UiMesh mesh;
    };

    static GuiState& Get();

    void BeginOwner(Owner& next);
    void EndOwner();
    /// Runs `body` with the scope's control ids and automatic layout over `area`.
    void RunScope(Scope& inner, const Rect& area, const std::function<void()>& body);
    int NextControl();

    Rect ToScreen(const Rect& area) const;
    void PushFrame(const Rect& area, Vector2 scroll);
    void PopFrame();
    /// Whether the pointer is on the area, unclipped, and no other window is in the way.
    bool PointerOver(const Rect& area) const;
    std::optional<int> WindowUnderPointer() const;

    void Draw(const UiMesh& mesh, Color tint, const Ref<Texture>& texture, bool isText);
    void DrawStyled(const Rect& area, const GuiContent& content, const GuiStyle& style, const GuiLook& look);

    GuiEventType eventType = GuiEventType::Layout;
    /// Screen pixels from the top left.
    Vector2 pointer{0};
    Vector2 wheel{0};
    GuiSettings settings;
    GuiSkin skin;
    std::string tooltip;

    Owner* owner = nullptr;
    Scope* scope = nullptr;
    std::optional<int> window;
    std::vector<Frame> frames{1};
    /// Back to front.
    std::vector<WindowPlace> windows;
    std::vector<Drawing> drawings;

    int lastControl = 0;
    int heldControl = 0;
    int keyboardControl = 0;
    /// Where in a thumb the pointer took hold.
    float grabOffset = 0;
    std::string nextName;
    std::map<std::string, int, std::less<>> namedControls;
    std::map<int, TextEditor> editors;
};

}  // namespace Tavo
