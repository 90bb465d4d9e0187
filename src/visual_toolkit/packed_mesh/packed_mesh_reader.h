#pragma once

#include "engine/core/bytes.h"
#include "engine/render/mesh.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor {

/// Unpacks a flat, layered vector picture; docs/visual-toolkit.md has the format. Throws FormatError for damaged data.
Ref<Mesh> ReadPackedMesh(ByteSpan data);

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
