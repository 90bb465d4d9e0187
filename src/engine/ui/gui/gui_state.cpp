/*
 * Keeps the state that immediate-mode GUI calls share and does the work controls lean on:
 * numbering them, mapping GUI units to screen pixels, testing the pointer and collecting
 * triangles. BeginOwner comes before a component's controls and EndOwner after them; in between,
 * RunScope swaps in nested scopes while PushFrame and PopFrame stack origins and clips. Layouts
 * are solved only in a Layout event, and drawings are added only in a Paint event.
 */
#include "engine/ui/gui/gui_state.h"

#include <ranges>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace Tavo {
namespace {

constexpr float DisabledAlpha = 0.5f;

/// Textures keep their bottom row first, while the GUI's y runs down.
UiMesh UprightQuad(const Rect& area) {
    UiMesh mesh;
    // The negative height runs v from 1 at the area's y down to 0 at its far edge, which turns the
    // picture upright.
    mesh.AddQuad(area, Colors::White, {0, 1, 1, -1});
    return mesh;
}

UiMesh UprightText(const Rect& area, std::string_view text, const TextStyle& style) {
    UiMesh mesh;
    // Text is laid out with y up, so the area is mirrored first: y 10 with height 20 becomes -30
    // to -10, and negating each vertex brings it back to 10 to 30.
    mesh.AddText(LayOutText(text, style, {area.x, -area.YMax(), area.width, area.height}));
    for (Vertex& vertex : mesh.vertices) vertex.position.y = -vertex.position.y;
    return mesh;
}

}  // namespace

GuiState& GuiState::Get() {
    static GuiState state;
    return state;
}

void GuiState::BeginOwner(Owner& next) {
    owner = &next;
    scope = &next.scope;
    settings = {};
    window.reset();
    // One root frame, without a clip, must stay at the bottom, since the other methods read
    // `frames.back()` unchecked.
    frames.assign(1, {});
    const bool layout = eventType == GuiEventType::Layout;
    // Cleared in Layout alone; NextControl sets it again, so later events still know whether the
    // component has controls.
    if (layout) next.interactive = false;
    scope->controlsSeen = 0;
    scope->layout.Rewind(layout);
}

void GuiState::EndOwner() {
    if (eventType == GuiEventType::Layout) {
        // The screen is divided by the scale because layout works in GUI units: 1920 pixels at
        // scale 2 give 960 units.
        owner->scope.layout.Solve(Rect::FromPositionSize({}, Screen::Size() / settings.scale));
    }
    owner = nullptr;
    scope = nullptr;
}

void GuiState::RunScope(Scope& inner, const Rect& area, const std::function<void()>& body) {
    const bool layout = eventType == GuiEventType::Layout;
    Scope* outer = std::exchange(scope, &inner);
    inner.controlsSeen = 0;
    inner.layout.Rewind(layout);
    body();
    if (layout) inner.layout.Solve(area);
    scope = outer;
}

int GuiState::NextControl() {
    if (!owner) throw std::logic_error("GUI controls exist only inside a GUI pass");
    owner->interactive = true;
    // Ids go by call order: the nth call in a scope gets the nth id again in the next pass, so a
    // control that is called only sometimes shifts those after it. Counting starts at 1, which
    // leaves 0 for no control.
    if (scope->controlsSeen == scope->controls.size()) scope->controls.push_back(++lastControl);
    const int control = scope->controls[scope->controlsSeen++];
    if (!nextName.empty()) namedControls[std::exchange(nextName, {})] = control;
    return control;
}

Rect GuiState::ToScreen(const Rect& area) const {
    return Rect::FromPositionSize(frames.back().origin + area.Min() * settings.scale, area.Size() * settings.scale);
}

void GuiState::PushFrame(const Rect& area, Vector2 scroll) {
    const Rect onScreen = ToScreen(area);
    // A nested view can't show more than the one around it; without an outer clip, its own area is
    // the clip.
    const Rect clip = Overlap(onScreen, frames.back().clip.value_or(onScreen));
    frames.push_back({onScreen.Min() - scroll * settings.scale, clip});
}

void GuiState::PopFrame() {
    if (frames.size() == 1) throw std::logic_error("A GUI scroll view is ended that was not begun");
    frames.pop_back();
}

std::optional<int> GuiState::WindowUnderPointer() const {
    // A modal window takes the pointer wherever it is, even outside the window's area.
    if (const auto modal = std::ranges::find_if(windows, &WindowPlace::modal); modal != windows.end()) return modal->id;
    for (auto place = windows.rbegin(); place != windows.rend(); ++place) {
        if (place->screenArea.Contains(pointer)) return place->id;
    }
    return std::nullopt;
}

bool GuiState::PointerOver(const Rect& area) const {
    const std::optional<Rect>& clip = frames.back().clip;
    // Outside windows `window` is empty, and so is the answer when the pointer is over none, so
    // the two match.
    return ToScreen(area).Contains(pointer) && (!clip || clip->Contains(pointer)) && WindowUnderPointer() == window;
}

void GuiState::Draw(const UiMesh& mesh, Color tint, const Ref<Texture>& texture, bool isText) {
    tint *= settings.color;
    if (!settings.enabled) tint.a *= DisabledAlpha;
    if (eventType != GuiEventType::Paint || tint.a <= 0) return;

    const auto place = std::ranges::find(windows, window, &WindowPlace::id);
    // With three windows the ranks are 1 to 3 from back to front, a modal one gets 4, and whatever
    // lies outside the listed windows gets 0.
    const size_t rank = place == windows.end() ? 0 : 1 + (place->modal ? windows.size() : place - windows.begin());
    const Matrix4 toScreen = Trs(Vector3(frames.back().origin, 0), NoRotation, Vector3(settings.scale));
    drawings.push_back({settings.depth, rank, isText, texture});
    drawings.back().mesh.Append(mesh, toScreen, tint, frames.back().clip);
}

void GuiState::DrawStyled(const Rect& area, const GuiContent& content, const GuiStyle& style, const GuiLook& look) {
    if (eventType != GuiEventType::Paint) return;
    if (frames.back().clip && !frames.back().clip->Overlaps(ToScreen(area))) return;
    // A later control under the pointer overwrites the tooltip of an earlier one.
    if (!content.tooltip.empty() && PointerOver(area)) tooltip = content.tooltip;

    // White leaves a background texture its own colours.
    const Color fill = look.background ? Colors::White : look.fill;
    Draw(UprightQuad(area), fill * settings.backgroundColor, look.background, false);

    const Vector2 corner = area.Min() + Vector2(style.padding.left, style.padding.top);
    Rect inside = Rect::FromPositionSize(corner, area.Size() - style.padding.Total());
    if (content.image) {
        const Vector2 center(inside.x + style.fontSize / 2, inside.Center().y);
        Draw(UprightQuad(Rect::FromCenterSize(center, Vector2(style.fontSize))), settings.contentColor, content.image,
             false);
        inside.SetXMin(inside.x + style.fontSize);
    }
    if (content.text.empty()) return;
    Draw(UprightText(inside, content.text, style.ToTextStyle()), look.textColor * settings.contentColor, {}, true);
}

}  // namespace Tavo
