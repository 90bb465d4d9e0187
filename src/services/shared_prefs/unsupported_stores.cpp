/*
 * Supplies the shared store and the keychain on a platform that has neither, so that code using
 * them still links. Their operations throw through `NotSupported`, except for the store's file,
 * which `Save` writes and `Load` reads at the location that `FilePath` builds.
 */
#include "services/shared_prefs/unsupported_stores.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/engine_log.h"

namespace Tavo::ToolKit {
namespace {

// `[[noreturn]]` tells the compiler that control ends here, which is why the functions below with
// a return type need no return statement.
[[noreturn]] void NotSupported() { throw std::logic_error("This store is not supported on this platform"); }

Path LocalApplicationDataFolder() {
    // A variable that is set but empty counts as unset. The fallback is `.local/share` under
    // `HOME`.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return Path(home ? home : "") / ".local/share";
}

}  // namespace

void SimulatedShareService::Set(const std::string&, const std::optional<std::string>&) { NotSupported(); }
std::optional<std::string> SimulatedShareService::GetBy(const std::string&) { NotSupported(); }
void SimulatedShareService::DeleteKey(const std::string&) { NotSupported(); }
void SimulatedShareService::Clear() { NotSupported(); }
void SimulatedShareService::ClearFile() { NotSupported(); }

Path SimulatedShareService::FilePath() { return LocalApplicationDataFolder() / "Tavo" / "SharedPrefs.json"; }

void SimulatedShareService::Save(StringDictionaryData data) { Files::Write(FilePath(), data.SaveToString()); }

StringDictionaryData SimulatedShareService::Load() {
    StringDictionaryData data;
    // The existence check keeps a missing file from being treated as a failed load. After a
    // failure a new dictionary is returned, because `data` may already hold part of the file.
    const bool loaded = Files::Exists(FilePath()) && Guarded([&] { data.LoadFromFile(FilePath()); });
    return loaded ? data : StringDictionaryData();
}

std::string Keychain::GetValue(std::string_view, std::string_view) { NotSupported(); }
void Keychain::SetValue(std::string_view, std::string_view, std::string_view) { NotSupported(); }
void Keychain::DeleteValue(std::string_view, std::string_view) { NotSupported(); }
std::string Keychain::GetSharedValue(std::string_view, std::string_view, std::string_view) { NotSupported(); }
void Keychain::SetSharedValue(std::string_view, std::string_view, std::string_view, std::string_view) {
    NotSupported();
}
void Keychain::DeleteSharedValue(std::string_view, std::string_view, std::string_view) { NotSupported(); }

}  // namespace Tavo::ToolKit
