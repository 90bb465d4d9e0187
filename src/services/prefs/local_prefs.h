#pragma once

#include "services/prefs/local_storage.h"

/// The app's own preferences. Changes stay in memory until `Save`.
namespace Tavo::ToolKit::LocalPrefs {

inline constexpr const char* SaveFileName = "vnlocalprefs";
inline constexpr const char* ToolKitSaveFileName = "tavo.toolkit.preferences.local.localprefs";
inline constexpr const char* LegacyFileName = "tavo.legacy.localprefs.localprefs";

/// The one store. On first use it is loaded, and the files of older app versions fill in the keys that it lacks.
LocalStorage& Storage();

inline void Reset() { Storage().Reset(); }
inline bool Save(bool noBackup = false) { return Storage().Save(noBackup); }

inline std::optional<std::string> GetBy(const std::string& key) { return Storage().GetBy(key); }
inline void SetBy(const std::string& key, std::string text) { Storage().SetBy(key, std::move(text)); }

inline std::optional<float> GetFloat(const std::string& key) { return Storage().GetFloat(key); }
inline float GetFloat(const std::string& key, float defaultValue) { return Storage().GetFloat(key, defaultValue); }
inline void SetFloat(const std::string& key, float value) { Storage().SetFloat(key, value); }

inline std::optional<int> GetInt(const std::string& key) { return Storage().GetInt(key); }
inline int GetInt(const std::string& key, int defaultValue) { return Storage().GetInt(key, defaultValue); }
inline void SetInt(const std::string& key, int value) { Storage().SetInt(key, value); }

template <class T>
bool GetValue(const std::string& key, T& value) {
    return Storage().GetValue(key, value);
}
template <class T>
void SetValue(const std::string& key, const T& value) {
    Storage().SetValue(key, value);
}

inline bool HasKey(const std::string& key) { return Storage().HasKey(key); }
inline std::vector<std::string> Keys() { return Storage().Keys(); }
inline void DeleteKey(const std::string& key) { Storage().DeleteKey(key); }

}  // namespace Tavo::ToolKit::LocalPrefs
