#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

/// Values as short texts, the same in every locale. What cannot be read gives the fallback.
namespace Tavo::ToolKit::Effects::UberShaders::Parsing::BasicParser {

bool ParseBool(std::string_view text, bool fallback = false);
/// Also takes a trailing sign, commas between the digits, and a fraction of zeros.
int ParseInt(std::string_view text, int fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
/// Up to four floats with commas between them; each falls back on its own.
Vector4 ParseVector(std::string_view text, Vector4 fallback = Vector4(0));

std::string PrintBool(bool value);
std::string PrintInt(int value);
std::string PrintFloat(float value);
std::string PrintVector(Vector4 value);

}  // namespace Tavo::ToolKit::Effects::UberShaders::Parsing::BasicParser
