/*
 * Keeps texts by key in memory and stores them as a Base64 file in the data folder. Load starts
 * afresh from the storage's own file, while LoadData merges a further file into what is there.
 * Numbers pass through GetBy and SetBy as text. The changed flag tells Save whether there is
 * anything to write.
 */
#include "services/prefs/local_storage.h"

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/net/encoding.h"
#include "foundation/data/string_dictionary_data.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

const ILog& Log() {
    // Loggers are never destroyed, so the reference also holds while statics are being torn down.
    static const ILog& log = LogFactory::Create("Tavo.ToolKit.Preferences.Local.LocalPrefs");
    return log;
}

// The result is a view into the argument and must not outlive it. LoadData uses it within the
// expression that reads the file.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(Mark) ? Mark.size() : 0);
}

}  // namespace

LocalStorage::LocalStorage(std::string saveFileName, bool autoSave)
    : localUri(Application::DataFolder() / (saveFileName + "." + FileExtension)), autoSave(autoSave) {
    Load();
}

// Writes pending changes even when autoSave is off.
LocalStorage::~LocalStorage() { LocalStorage::Save(); }

std::unique_ptr<LocalStorage> LocalStorage::SettingsBy(std::string fileName) {
    return std::make_unique<LocalStorage>(std::move(fileName), false);
}

void LocalStorage::Load() {
    changed = false;
    container.Clear();
    LoadData(localUri);
}

void LocalStorage::LoadData(const Path& file) {
    // A missing file is no error; the container stays as it was.
    if (!Files::Exists(file)) return;
    try {
        StringDictionaryData stored;
        // The loader logs what it finds wrong, but not where.
        if (!stored.LoadFromString(FromBase64(WithoutByteOrderMark(Files::ReadText(file)))))
            throw FormatError("It holds no dictionary");
        // Keys that are already present win, so the order of loading matters. The changed flag is
        // not set for merged keys.
        for (const auto& [key, text] : stored.data) container.TryAdd(key, text);
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("The local preferences {} cannot be read: {}", file.string(), error.what()));
    }
}

void LocalStorage::Reset() {
    container.Clear();
    changed = true;
    // Saves whatever autoSave says, so the file is emptied as well.
    Save();
}

bool LocalStorage::Save(bool) {
    // True means that nothing is left unsaved, so having no changes counts as success.
    if (!changed) return true;
    try {
        StringDictionaryData stored;
        stored.data = container;
        Files::Write(localUri, ToBase64(stored.SaveToString()));
        // Reached only when the write did not throw. After a failure the flag stays set, and a
        // later Save tries again.
        changed = false;
    } catch (const std::exception& exception) {
        Log().Error(exception, "save");
    }
    return !changed;
}

void LocalStorage::TryAutoSave() {
    if (autoSave) Save();
}

std::optional<std::string> LocalStorage::GetBy(const std::string& key) const {
    const std::string* text = key.empty() ? nullptr : container.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

void LocalStorage::SetBy(const std::string& key, std::string text) {
    if (key.empty()) return;
    // Compared before Set replaces the old text. The |= keeps an earlier unsaved change when the
    // same text is set again, and a missing key differs from every text.
    changed |= GetBy(key) != text;
    container.Set(key, std::move(text));
    TryAutoSave();
}

std::optional<float> LocalStorage::GetFloat(const std::string& key) const {
    return ParseFloat(GetBy(key).value_or(""));
}
std::optional<int> LocalStorage::GetInt(const std::string& key) const { return ParseInt(GetBy(key).value_or("")); }

float LocalStorage::GetFloat(const std::string& key, float defaultValue) const {
    return GetFloat(key).value_or(defaultValue);
}
int LocalStorage::GetInt(const std::string& key, int defaultValue) const { return GetInt(key).value_or(defaultValue); }

void LocalStorage::SetFloat(const std::string& key, float value) { SetBy(key, ToText(value)); }
void LocalStorage::SetInt(const std::string& key, int value) { SetBy(key, ToText(value)); }

void LocalStorage::DeleteKey(const std::string& key) {
    // Removing an unknown key causes no write.
    if (!container.Remove(key)) return;
    changed = true;
    TryAutoSave();
}

void LocalStorage::ReportInvalidCast(const std::string& text) { Log().Error("Invalid cast GetValue " + text); }

}  // namespace Tavo::ToolKit
