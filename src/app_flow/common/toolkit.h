#pragma once

namespace Tavo::ToolKit {}

/// The product. It uses the toolkit's names as its own.
namespace Tavo::Plimsy {
using namespace ToolKit;
}
