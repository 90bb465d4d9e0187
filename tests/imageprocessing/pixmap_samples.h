/*
 * Builds small maps for the tests and turns them back into vectors or text, so that whole results
 * can be compared at once.
 */
#pragma once

#include <bit>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

template <class T>
Pixmap<T> MapOf(int width, std::initializer_list<T> pixels) {
    // The height is a quotient, so width must not be 0 and should divide the number of pixels.
    return {PixelArray<T>(pixels), width, static_cast<int>(pixels.size()) / width};
}

template <class T>
std::vector<T> PixelsOf(const Pixmap<T>& map) {
    return {map.Span().begin(), map.Span().end()};
}

/// A map of characters from rows separated by slashes: "ab/cd".
inline Pixmap<char> Letters(std::string_view rows) {
    std::string letters(rows);
    // The slashes have to go before the letters are counted: ab/cd loses one, giving two rows and
    // 4 / 2 = 2 columns.
    const auto height = static_cast<int>(std::erase(letters, '/')) + 1;
    return {PixelArray<char>(std::span<const char>(letters)), static_cast<int>(letters.size()) / height, height};
}

/// The reverse of `Letters`, with a dot for a zero pixel.
inline std::string TextOf(const Pixmap<char>& map) {
    std::string text;
    map.Scan([&](int, int x, int y, char letter) {
        if (x == 0 && y > 0) text += '/';
        text += letter == 0 ? '.' : letter;
    });
    return text;
}

inline Pixmap<Color32> RandomColors(int width, int height) {
    // The seed is fixed, so two calls with the same size give the same pixels.
    RandomSource random(7);
    Pixmap<Color32> map(width, height);
    for (Color32& pixel : map.Span()) pixel = std::bit_cast<Color32>(random.NextBits());
    return map;
}

}  // namespace Tavo::ToolKit
