#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/bytes.h"
#include "engine/math/color.h"
#include "engine/render/formats.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Raw pixels without header or padding, in the layouts RGBA32, ARGB32, BGRA32, RGB24, Alpha8 and the little-endian
/// RGBA4444, ARGB4444 and RGB565, which truncate. Another format is a `std::invalid_argument`, too few bytes a
/// `std::out_of_range`; either is thrown before anything changes.
namespace Tavo::ToolKit::PixmapTextureExtensions {

Bytes ToBytes(const Pixmap<Color32>& pixmap, TextureFormat format);
std::span<std::uint8_t> ToBytes(const Pixmap<Color32>& pixmap, std::span<std::uint8_t> data, TextureFormat format);
std::span<std::uint8_t> ToBytes(const Pixmap<Color32>& pixmap, std::span<std::uint8_t> data, std::size_t offset,
                                TextureFormat format);

/// Overwrites the pixels of a map that the caller has sized.
void FromBytes(Pixmap<Color32>& pixmap, ByteSpan data, TextureFormat format);
void FromBytes(Pixmap<Color32>& pixmap, ByteSpan data, std::size_t offset, TextureFormat format);

}  // namespace Tavo::ToolKit::PixmapTextureExtensions
