#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Small values that outlive a run, by key. A key holds one integer, float or text; reading it as another of the
/// three gives the fallback. The host saves them when the app is paused and when it quits. Main thread only.
namespace Tavo::EnginePrefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
/// All keys, sorted.
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);

/// Replaces the file if anything has changed. A failure is logged and answers false; the next call tries again.
bool Save();

/// Replaces all values by those of `file`, which `Save` writes from then on; before that they live in memory only.
/// A damaged file is reported and kept aside with the suffix ".damaged".
void Open(const std::filesystem::path& file);

}  // namespace Tavo::EnginePrefs
