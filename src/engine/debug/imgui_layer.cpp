/*
 * Carries Dear ImGui's frames through the engine. The constructor fits style and font to the
 * screen's height. Then `BeginFrame` feeds in pointer, keys and typed text before it starts the
 * frame, the caller issues its widgets, and `EndFrame` turns the finished draw lists into
 * triangles. ImGui measures y from the top and the engine from the bottom, so pointer, vertices
 * and clip rectangles are all flipped against the screen's height.
 */
#include "engine/debug/imgui_layer.h"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/render/immediate.h"
#include "engine/render/texture.h"
#include "engine/text/font_files.h"

namespace Tavo {
namespace {

/// The sizes here are for a screen of this height.
constexpr float DesignHeight = 720;
constexpr float FontPixels = 20;
// ImGui demands a time step above zero, so a shorter frame counts as this long.
constexpr float ShortestFrameSeconds = 0.001f;

/// Pairs of first and last: Latin, Cyrillic, and the arrows and shapes that serve as icons.
constexpr ImWchar Characters[] = {0x20, 0x17F, 0x400, 0x4FF, 0x2190, 0x2199, 0x25B6, 0x25C0, 0x2715, 0x2716, 0};

// Serves twice: the constructor gives each ImGui key the slot numbered by our key, and `FeedKeys`
// fills that slot in every frame. A new shortcut needs its key here.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

void SetUpStyle(float scale) {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {14, 12};
    style.FramePadding = {12, 7};
    style.ItemSpacing = {10, 6};
    style.FrameRounding = 5;
    style.ScrollbarSize = 26;  // Wide enough for a finger.
    style.WindowBorderSize = 0;
    // Multiplies the sizes set so far, so it has to follow them: at a scale of 2 the scrollbar
    // grows from 26 to 52.
    style.ScaleAllSizes(scale);
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.08f, 0.11f, 0.94f};
}

/// The atlas keeps its rows top first, as ImGui's texture coordinates expect.
Ref<Texture2D> BuildFont(ImFontAtlas& atlas, float scale) {
    if (const Path file = Fonts::Locate(Fonts::DejaVuSans); Files::Exists(file)) {
        // Rounded to whole pixels: a screen 800 high has a scale of about 1.11, and 22.2 becomes
        // 22.
        atlas.AddFontFromFileTTF(file.c_str(), std::round(FontPixels * scale), nullptr, Characters);
    }
    // If the file was not found, the atlas has no font yet, and ImGui adds its built-in one when
    // asked for the pixels.
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height);
    // The coverage becomes the alpha of a white pixel, so the texture brings shape but no colour
    // of its own.
    for (Color32& pixel : picture.pixels) pixel = {255, 255, 255, *coverage++};
    return New<Texture2D>(std::move(picture));
}

void FeedPointer(ImGuiIO& io, const InputState& input) {
    io.MousePos = {input.MousePosition().x, io.DisplaySize.y - input.MousePosition().y};
    for (int button = 0; button < MouseButtonCount; ++button)
        io.MouseDown[button] = input.MouseButtonState(button).held;
    // For ImGui a positive horizontal wheel scrolls to the left, hence the changed sign.
    io.MouseWheelH = -input.WheelDelta().x;
    io.MouseWheel = input.WheelDelta().y;
}

void FeedKeys(ImGuiIO& io, const InputState& input) {
    const auto held = [&](Key key) { return input.KeyState(key).held; };
    for (const auto& [theirs, ours] : EditingKeys) io.KeysDown[io.KeyMap[theirs]] = held(ours);
    io.KeyCtrl = held(Key::LeftControl) || held(Key::RightControl);
    io.KeyShift = held(Key::LeftShift) || held(Key::RightShift);
    io.AddInputCharactersUTF8(input.TypedText().c_str());
}

void Draw(const ImDrawList& list, Texture& font) {
    const float top = Screen::Size().y;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // `minmax` below needs at least one index.
        if (command.ElemCount == 0) continue;
        // A command uses a stretch of the list's vertices, and only that is sent.
        const std::span<const ImDrawIdx> used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
        // Indices 40, 41, 42, 42, 43, 40 send vertices 40 to 43 and are renumbered 0, 1, 2, 2, 3,
        // 0.
        const auto [first, last] = std::ranges::minmax(used);
        vertices.clear();
        for (int i = first; i <= last; ++i) {
            const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(command.VtxOffset) + i];
            vertices.push_back({{vertex.pos.x, top - vertex.pos.y, 0},
                                std::bit_cast<Color32>(vertex.col),
                                {vertex.uv.x, vertex.uv.y}});
        }
        indices.clear();
        for (const ImDrawIdx index : used) indices.push_back(index - first);

        const ImVec4& edges = command.ClipRect;
        // ImGui gives left, top, right and bottom. On a screen 720 high, {10, 20, 110, 70} becomes
        // x 10, y 650, width 100 and height 50.
        const Rect clip{edges.x, top - edges.w, edges.z - edges.x, edges.w - edges.y};
        Immediate::Triangles({.texture = &font, .clip = clip}, vertices, indices);
    }
}

}  // namespace

// A new context becomes current only if there is none, and the rest of this class works on the
// current one, so two layers must not exist at once.
ImGuiLayer::ImGuiLayer() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not save its window layout to disk.
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    // Promises that `Draw` adds each command's `VtxOffset`, which lets one list hold more vertices
    // than an index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [theirs, ours] : EditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

    // A height of 1080 gives 1.5. Below 432 the scale stays at 0.6, and above 2160 at 3.
    const float scale = std::clamp(Screen::Size().y / DesignHeight, 0.6f, 3.0f);
    SetUpStyle(scale);
    fontTexture = BuildFont(*io.Fonts, scale);
}

ImGuiLayer::~ImGuiLayer() { ImGui::DestroyContext(context); }

void ImGuiLayer::BeginFrame(const InputState& input) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), ShortestFrameSeconds);
    FeedPointer(io, input);
    FeedKeys(io, input);
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    const ScopedView screen(View::Of({}));
    for (int list = 0; list < data.CmdListsCount; ++list) Draw(*data.CmdLists[list], *fontTexture);
}

}  // namespace Tavo
