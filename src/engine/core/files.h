#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace Tavo {

using Path = std::filesystem::path;

/// A file operation failed; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Whole-file operations that survive a power cut: afterwards a file is the old one or the new one, never a part.
namespace Files {

bool Exists(const Path& file);
bool FolderExists(const Path& folder);

Bytes ReadBytes(const Path& file);
std::string ReadText(const Path& file);

/// Writes under a temporary name, syncs and renames. Missing folders are created; a failure leaves nothing behind.
void Write(const Path& file, ByteSpan bytes);
inline void Write(const Path& file, std::string_view text) { Write(file, AsBytes(text)); }

/// Renames `from` over `to`, creating missing folders.
void Move(const Path& from, const Path& to);
void CreateFolder(const Path& folder);
/// Removes a file, or a folder with all that it holds. A missing one is no error.
void Remove(const Path& path);

/// One call to the system that changes what is stored, or makes it durable.
enum class Step { CreateFolder, Create, Write, Sync, Rename, SyncFolder, Remove };

/// For tests: runs just before every step, with the file or folder that it changes, on whichever thread takes it.
/// A test can count the steps, stop the process at one of them, or throw to make it fail. Empty by default.
void SetStepHook(std::function<void(Step, const Path&)> hook);

}  // namespace Files
}  // namespace Tavo
