#pragma once

#include "engine/core/files.h"
#include "foundation/data/string_dictionary_data.h"
#include "services/shared_prefs/shared_prefs.h"

namespace Tavo::ToolKit {

/// The shared store of an editing host. Only its file can be used here; the rest throws `std::logic_error`.
class SimulatedShareService : public ISharedPrefs {
public:
    void Set(const std::string& key, const std::optional<std::string>& value) override;
    std::optional<std::string> GetBy(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    static void Clear();
    static void ClearFile();

    /// In the user's folder for application data, which all apps share.
    static Path FilePath();
    static void Save(StringDictionaryData data);
    /// Empty when the file is missing or damaged.
    static StringDictionaryData Load();
};

/// The iOS keychain. On this platform every operation throws `std::logic_error`.
namespace Keychain {

inline constexpr const char* DefaultService = "default";
inline constexpr const char* DefaultGroup = "COMMON";

std::string GetValue(std::string_view keyName, std::string_view service = DefaultService);
void SetValue(std::string_view keyName, std::string_view value, std::string_view service = DefaultService);
void DeleteValue(std::string_view keyName, std::string_view service = DefaultService);

std::string GetSharedValue(std::string_view keyName, std::string_view service = DefaultService,
                           std::string_view group = DefaultGroup);
void SetSharedValue(std::string_view keyName, std::string_view value, std::string_view service = DefaultService,
                    std::string_view group = DefaultGroup);
void DeleteSharedValue(std::string_view keyName, std::string_view service = DefaultService,
                       std::string_view group = DefaultGroup);

}  // namespace Keychain
}  // namespace Tavo::ToolKit
