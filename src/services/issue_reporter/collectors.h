#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_info.h"

namespace Tavo::ToolKit::JiraReporter {

struct SettingsData;

/// The kinds of value in the engine's preferences.
enum class ValueType { None, Int, Float, String };
TAVO_ENUM(ValueType, None, Int, Float, String)

/// Collects the engine's log, from all threads, for as long as it lives. Asserts and exceptions are always kept.
class JrEngineLog {
public:
    explicit JrEngineLog(const SettingsData& newSettings);
    JrEngineLog(const JrEngineLog&) = delete;
    JrEngineLog& operator=(const JrEngineLog&) = delete;
    ~JrEngineLog();

    std::string ToString() const;

private:
    struct Collector;

    /// Shared with the listener, which another thread may still be running when this object goes.
    std::shared_ptr<Collector> collector;
    int listener;
};

/// The engine's preferences as a text, without the console's own and without secrets.
class EnginePrefsLogData {
public:
    EnginePrefsLogData();

    const std::string& GetEnginePrefsLog();
    /// Without keys, the text stays as it was.
    const std::string& FormattingKeys(const std::vector<std::string>& allKeys);

private:
    std::string content;
};

/// The local preferences as a text, without cached icons and without secrets.
class LocalPrefsLogData {
public:
    LocalPrefsLogData();

    const std::string& GetLocalPrefsLog();
    /// Without keys, the text stays as it was.
    const std::string& FormattingKeys(const std::vector<std::string>& allKeys);

private:
    std::string content;
};

}  // namespace Tavo::ToolKit::JiraReporter
