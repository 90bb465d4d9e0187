#pragma once

#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// The files as a zip archive, uncompressed; the same files always give the same bytes.
Bytes ZipArchive(const Products& files);

}  // namespace Tavo::Bake
