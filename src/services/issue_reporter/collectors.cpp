/*
 * Builds three texts for a report: the engine's log, its preferences and the local preferences,
 * each under a banner. The log is gathered live, by a listener that appends to a collector guarded
 * by a mutex, and `ToString` copies it under the same lock. The preferences are read on request,
 * and a list with keys replaces the earlier text. Both dumps write their lines through `DumpLine`,
 * which masks secrets, so a new kind of line should go through it too.
 */
#include "services/issue_reporter/collectors.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <mutex>

#include "engine/core/engine_log.h"
#include "engine/core/wall_clock.h"
#include "engine/debug/debug_command.h"
#include "engine/math/scalar.h"
#include "engine/platform/engine_prefs.h"
#include "services/issue_reporter/reporter_data.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_keys.h"

namespace Tavo::ToolKit::JiraReporter {
namespace {

constexpr int Columns = 60;
constexpr const char* Empty = "[EMPTY]";
constexpr const char* EnginePrefsTitle = "Engine Prefs";
constexpr const char* LocalPrefsTitle = "Local Prefs";
constexpr const char* CachedIconPrefix = "vrk.cp.icon";

std::string Header(std::string_view title) {
    return fmt::format("{0}\n{1}\n{0}\n\n", std::string(Columns, '#'), title);
}

std::string DumpLine(const std::string& key, std::string_view value, std::string_view suffix = {}) {
    if (RemoteSecrets::IsSecret(key)) value = RemoteSecrets::Placeholder;
    // The key is padded to 60 columns so that the values line up. A longer key is not cut; its
    // value follows at once, without a space.
    return fmt::format("{:<{}}{}{}\n", key, Columns, value, suffix);
}

/// Empty for a key that holds nothing which can be told from a fallback.
std::string EnginePrefsLine(const std::string& key) {
    // The type of a stored value is not known here, so the getters are tried in turn with
    // fallbacks that mark a miss. A stored integer equal to `NoInt` is taken for a miss.
    constexpr int NoInt = std::numeric_limits<int>::min();
    constexpr float NoFloat = std::numeric_limits<float>::lowest();

    if (const std::string text = EnginePrefs::GetString(key); !text.empty()) {
        return DumpLine(key, text, EnumName(ValueType::String));
    }
    if (const int whole = EnginePrefs::GetInt(key, NoInt); whole != NoInt) {
        return DumpLine(key, ToText(whole), EnumName(ValueType::Int));
    }
    const float real = EnginePrefs::GetFloat(key, NoFloat);
    return Approximately(real, NoFloat) ? "" : DumpLine(key, ToText(real), EnumName(ValueType::Float));
}

std::string_view UpperCaseName(LogType type) {
    constexpr std::array<std::string_view, 5> Names{"ERROR", "ASSERT", "WARNING", "LOG", "EXCEPTION"};
    // The names are indexed by the numeric value of `LogType`, so their order must match it. A
    // negative value turns into a huge `size_t` and throws here as well.
    if (static_cast<size_t>(type) >= Names.size()) throw std::out_of_range("type");
    return Names[static_cast<size_t>(type)];
}

}  // namespace

struct JrEngineLog::Collector {
    bool Keeps(LogType type) const {
        switch (type) {
            case LogType::Error: return errorsLogEnabled;
            case LogType::Warning: return warningsLogEnabled;
            case LogType::Log: return normalLogEnabled;
            default: return true;
        }
    }

    void HandleLog(LogType type, std::string_view condition) {
        const std::string_view name = UpperCaseName(type);
        if (!Keeps(type)) return;
        // A warning "Low memory" becomes "12:30:05[WAR] >>> Low memory".
        std::string entry = fmt::format("{}[{}] >>> {}\n", WallClock::Stamp("HH:mm:ss"), name.substr(0, 3), condition);
        if (type == LogType::Assert || type == LogType::Exception) {
            // The name is right-aligned behind tildes: "EXCEPTION" has 9 letters, so 51 tildes
            // precede it. The entry and the stack trace follow.
            entry = fmt::format("{:~>{}}\n{}{}\n", name, Columns, entry, EngineLog::StackTrace());
        }
        // Locked only for the append, so that formatting and the stack trace do not hold up other
        // threads.
        const std::scoped_lock lock(mutex);
        content += entry;
    }

    // These three are filled by position in the constructor of `JrEngineLog`, so their order
    // matters. Being constant, they can be read without the lock.
    const bool normalLogEnabled;
    const bool warningsLogEnabled;
    const bool errorsLogEnabled;
    std::mutex mutex;
    std::string content = Header("ENGINE LOG");
};

// The listener binds a copy of `collector` rather than `this`, so a late call does not touch a
// destroyed `JrEngineLog`.
JrEngineLog::JrEngineLog(const SettingsData& newSettings)
    : collector(
          new Collector{newSettings.NormalLogEnabled, newSettings.WarningsLogEnabled, newSettings.ErrorsLogEnabled}),
      listener(EngineLog::AddListener(std::bind_front(&Collector::HandleLog, collector))) {}

JrEngineLog::~JrEngineLog() { EngineLog::RemoveListener(listener); }

std::string JrEngineLog::ToString() const {
    // The copy is made under the lock, as an append on another thread could reallocate the string
    // meanwhile.
    const std::scoped_lock lock(collector->mutex);
    return collector->content;
}

EnginePrefsLogData::EnginePrefsLogData() : content(Header(EnginePrefsTitle) + Empty) {}

const std::string& EnginePrefsLogData::GetEnginePrefsLog() { return FormattingKeys(EnginePrefs::Keys()); }

const std::string& EnginePrefsLogData::FormattingKeys(const std::vector<std::string>& allKeys) {
    // The fresh header also drops the `[EMPTY]` mark. If every key is then skipped, the header
    // stands alone.
    if (!allKeys.empty()) content = Header(EnginePrefsTitle);
    for (const std::string& key : allKeys) {
        if (!key.starts_with(DebugCommand::PrefsPrefix)) content += EnginePrefsLine(key);
    }
    return content;
}

LocalPrefsLogData::LocalPrefsLogData() : content(Header(LocalPrefsTitle) + Empty) {}

const std::string& LocalPrefsLogData::GetLocalPrefsLog() { return FormattingKeys(LocalPrefs::Keys()); }

const std::string& LocalPrefsLogData::FormattingKeys(const std::vector<std::string>& allKeys) {
    if (!allKeys.empty()) content = Header(LocalPrefsTitle);
    for (const std::string& key : allKeys) {
        if (key.starts_with(CachedIconPrefix)) continue;
        // A key that cannot be read, or whose text is empty, gets no line.
        if (std::string text; LocalPrefs::GetValue(key, text) && !text.empty()) content += DumpLine(key, text);
    }
    return content;
}

}  // namespace Tavo::ToolKit::JiraReporter
