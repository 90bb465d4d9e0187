/*
 * Prints log messages to stderr with a prefix for their type, dropping notes and warnings while
 * the atomic flag is up.
 */
#include "engine/core/terminal.h"

#include <atomic>
#include <cstdio>

namespace Tavo {
namespace {

std::atomic<bool> showsErrorsOnly = false;

}  // namespace

void Terminal::ShowErrorsOnly(bool errorsOnly) { showsErrorsOnly = errorsOnly; }

void Terminal::Print(LogType type, std::string_view message) {
    const bool isError = type != LogType::Log && type != LogType::Warning;
    if (showsErrorsOnly && !isError) return;
    const char* prefix = isError ? "error: " : type == LogType::Warning ? "warning: " : "";
    // A view need not end in a null, hence the length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace Tavo
