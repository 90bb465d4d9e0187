#pragma once

#include "engine/render/material.h"

namespace Tavo {

/// The shader for meshes of text. "_FaceColor" multiplies the letters, and "_OutlineWidth" runs from 0 to 1.
inline constexpr std::string_view TextShaderName = "UI/Text";

/// The shared glyph atlas as a texture, always up to date when it is drawn.
Ref<Texture> GlyphTexture();

}  // namespace Tavo
