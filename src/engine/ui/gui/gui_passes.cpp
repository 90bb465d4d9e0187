/*
 * Drives the GUI once a frame. Pointer, wheel and keyboard passes come first, working on the
 * layout and windows of the frame before; then Layout records anew, and Paint collects drawings
 * that DrawPainted sorts and sends to the renderer. State that components need between passes is
 * kept in an owner entry for each, created when it is first offered a pass.
 */
#include "engine/ui/gui/gui_passes.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/immediate.h"
#include "engine/scene/component.h"
#include "engine/scene/component_steps.h"
#include "engine/ui/glyph_texture.h"
#include "engine/ui/gui/gui_state.h"

namespace Tavo::GuiPasses {
namespace {

std::unordered_map<Ref<Component>, GuiState::Owner> owners;
Ref<Material> textMaterial;

void RunPass(GuiEventType type) {
    GuiState& state = GuiState::Get();
    state.eventType = type;
    state.tooltip.clear();
    const bool forAll = type == GuiEventType::Layout || type == GuiEventType::Paint;
    ComponentSteps::GuiPass([&](Component& component, FunctionRef<void()> pass) {
        GuiState::Owner& owner = owners[component];
        // Passes for input skip components that are not marked interactive; Layout and Paint go to
        // all that are offered a pass.
        if (!forAll && !owner.interactive) return;
        state.BeginOwner(owner);
        pass();
        state.EndOwner();
    });
}

/// The first finger stands in for the left mouse button.
ButtonState PointerButton() {
    if (Input::Touches().empty()) return Input::MouseButton(0);
    const Touch& touch = Input::Touches().front();
    return {!touch.IsOver(), touch.phase == TouchPhase::Began, touch.IsOver()};
}

void RunEventPasses() {
    GuiState& state = GuiState::Get();
    // Input counts y from the bottom and the GUI from the top: on a screen 600 high, 500 becomes
    // 100.
    const Vector2 pointer(Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y);
    const bool moved = std::exchange(state.pointer, pointer) != pointer;
    state.wheel = Input::WheelDelta();

    const ButtonState button = PointerButton();
    if (button.wentDown) {
        // Focus is dropped before the pass, so a text field that is pressed can take it, and a
        // press anywhere else leaves no control focused.
        state.keyboardControl = 0;
        RunPass(GuiEventType::MouseDown);
    } else if (button.held && moved) {
        RunPass(GuiEventType::MouseDrag);
    } else if (button.wentUp) {
        RunPass(GuiEventType::MouseUp);
    }
    // This has to follow the MouseUp pass, in which TrackPointer still needs the held control to
    // recognise a click.
    if (!button.held) state.heldControl = 0;
    if (state.wheel != Vector2(0)) RunPass(GuiEventType::Wheel);
    const bool typed = Input::AnyKeyWentDown() || !Input::TypedText().empty();
    if (typed && state.keyboardControl != 0) RunPass(GuiEventType::Keyboard);
}

void DrawPainted() {
    std::vector<GuiState::Drawing>& drawings = GuiState::Get().drawings;
    if (drawings.empty()) return;
    // Greater depths come first and are covered by lower ones: depth 5 sorts as -5, before 0.
    // Within a depth the window rank decides, and the stable sort keeps the painting order of
    // equals.
    std::ranges::stable_sort(drawings, {},
                             [](const auto& drawing) { return std::pair(-drawing.depth, drawing.windowRank); });

    const ScopedView screen(View::Of({}));
    // Flips y and moves it up by the screen's height, so a GUI y of 100 on a screen 600 high lands
    // at 500.
    const Matrix4 turnOver = Trs({0, Screen::Size().y, 0}, NoRotation, {1, -1, 1});
    for (const GuiState::Drawing& drawing : drawings) {
        if (drawing.isText && !textMaterial) textMaterial = Material::Create(TextShaderName);
        const DrawStyle style = drawing.isText ? DrawStyle{textMaterial.Get(), GlyphTexture().Get()}
                                               : DrawStyle{.texture = drawing.texture.Get()};
        Immediate::Triangles(style, drawing.mesh.vertices, drawing.mesh.indices, turnOver);
    }
    drawings.clear();
}

}  // namespace

void Run() {
    GuiState& state = GuiState::Get();
    // Every new component is offered one pass; kept, they would all be walked here in every frame.
    std::erase_if(owners,
                  [](const auto& entry) { return !entry.first || ComponentSteps::DeclinesGuiPasses(*entry.first); });
    RunEventPasses();

    // Windows that are drawn in the Layout pass set the mark again; the rest are forgotten before
    // Paint.
    for (GuiState::WindowPlace& window : state.windows) window.seen = false;
    RunPass(GuiEventType::Layout);
    std::erase_if(state.windows, [](const GuiState::WindowPlace& window) { return !window.seen; });

    RunPass(GuiEventType::Paint);
    DrawPainted();
}

void Reset() {
    owners.clear();
    textMaterial = nullptr;
    GuiState::Get() = {};
}

}  // namespace Tavo::GuiPasses
