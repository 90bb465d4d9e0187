#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/ui/gui/gui_style.h"

namespace Tavo {

class TextEditor;

/// Why a GUI pass runs. Every frame has one Layout and one Paint pass; before them, components that showed
/// controls in the frame before get one pass for each thing that the pointer or the keyboard did.
enum class GuiEventType { Layout, Paint, MouseDown, MouseDrag, MouseUp, Wheel, Keyboard, Used };

/// The reason for the running pass.
struct GuiEvent {
    GuiEventType type = GuiEventType::Layout;
    /// In the coordinates of the window or scroll view that is being drawn.
    Vector2 mousePosition{0};
    /// Notches of the wheel.
    Vector2 wheel{0};
};

/// The settings that apply to whatever is drawn next. Each component's pass starts from these defaults.
struct GuiSettings {
    /// Tints everything; the other two tint only backgrounds, and only texts and images.
    Color color = Colors::White;
    Color backgroundColor = Colors::White;
    Color contentColor = Colors::White;
    /// Lower is drawn on top.
    int depth = 0;
    /// Screen pixels to a GUI unit.
    float scale = 1;
    /// Disabled controls are dimmed and deaf.
    bool enabled = true;
};

/// Immediate-mode GUI, for faders and developers' tools: call it from a component's GUI pass. Coordinates start at the
/// top left, y down. A component must make the same calls in every pass of a frame.
namespace Gui {

GuiSettings& Settings();
GuiSkin& Skin();

GuiEvent CurrentEvent();
/// Keeps the event from everything after this call.
void UseEvent();
/// Of the control under the pointer, among those drawn so far in this pass.
const std::string& Tooltip();
/// From screen pixels with y already turned down to the current coordinates.
Vector2 FromScreen(Vector2 point);

/// No texture is plain white.
void DrawTexture(const Rect& area, const Ref<Texture>& texture);
void Label(const Rect& area, const GuiContent& content, const GuiStyle& style = Skin().label);
void Box(const Rect& area, const GuiContent& content, const GuiStyle& style = Skin().box);

/// True in the pass in which it is released.
bool Button(const Rect& area, const GuiContent& content, const GuiStyle& style = Skin().button);
// These answer the value as the user left it.
bool Toggle(const Rect& area, bool isOn, const GuiContent& content, const GuiStyle& style = Skin().toggle);
float HorizontalSlider(const Rect& area, float value, float left, float right);
std::string TextField(const Rect& area, std::string_view text, const GuiStyle& style = Skin().textField);

/// Until EndScrollView, coordinates are those of `content`. Answers the new scroll position.
Vector2 BeginScrollView(const Rect& area, Vector2 scroll, const Rect& content, bool alwaysHorizontalBar = false,
                        bool alwaysVerticalBar = false);
void EndScrollView();

/// Calls `body` with the window's corner as origin. Only the foremost window under the pointer hears a press, which
/// brings it to the front; a modal window keeps presses from all others.
void Window(int id, const Rect& area, const GuiContent& title, const std::function<void(int id)>& body,
            bool modal = false);

/// Gives the next control a name, by which it can be focused.
void NameNextControl(std::string name);
void FocusControl(std::string_view name);
/// The control that has the keyboard; 0 for none.
int KeyboardControl();
void SetKeyboardControl(int control);
/// None unless the control is a text field.
TextEditor* EditorOf(int control);

/// The same controls, placed by themselves in rows and columns: in a window's body, or else over the whole screen.
namespace Layout {

/// Wishes that hold over the style's.
struct Options {
    /// Fixed when above 0.
    float width = 0;
    float height = 0;
    bool fillHeight = false;
};

void BeginHorizontal();
void EndHorizontal();
void BeginVertical();
void EndVertical();
Vector2 BeginScrollView(Vector2 scroll, bool alwaysHorizontalBar = false, bool alwaysVerticalBar = false);
void EndScrollView();

/// Takes the next place for such content; empty during the Layout pass.
Rect Reserve(const GuiContent& content, const GuiStyle& style, Options options = {});

void Label(const GuiContent& content, const GuiStyle& style = Skin().label, Options options = {});
bool Button(const GuiContent& content, const GuiStyle& style = Skin().button, Options options = {});
bool Toggle(bool isOn, const GuiContent& content, const GuiStyle& style = Skin().toggle, Options options = {});
float HorizontalSlider(float value, float left, float right, Options options = {});
std::string TextField(std::string_view text, const GuiStyle& style = Skin().textField, Options options = {});

}  // namespace Layout
}  // namespace Gui
}  // namespace Tavo
