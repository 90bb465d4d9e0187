#pragma once

#include "engine/core/ref.h"

struct ImGuiContext;

namespace Tavo {

class InputState;
class Texture2D;

/// Joins Dear ImGui to the engine: our input goes in, and its draw lists come out through our renderer.
class ImGuiLayer {
public:
    /// Builds the font, in a size that suits the screen.
    ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    void BeginFrame(const InputState& input);
    /// Draws onto the screen.
    void EndFrame();

private:
    ImGuiContext* context;
    Ref<Texture2D> fontTexture;
};

}  // namespace Tavo
