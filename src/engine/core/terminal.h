#pragma once

#include <string_view>

#include "engine/core/engine_log.h"

/// Where the log is printed: the standard error stream.
namespace Tavo::Terminal {

/// Keeps notes and warnings, which are for developers, off the terminal. The log's listeners still hear them.
void ShowErrorsOnly(bool errorsOnly);

void Print(LogType type, std::string_view message);

}  // namespace Tavo::Terminal
