/*
 * Keeps typed preferences in memory and mirrors them in a JSON file. The public getters and
 * setters go through Get and Set to a single Store, whose `changed` flag tells Save whether there
 * is anything to write. Open comes first in a run that should persist: it replaces the whole
 * store, including values set before it.
 */
#include "engine/platform/engine_prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <variant>

#include "engine/core/engine_log.h"
#include "engine/core/files.h"
#include "engine/core/numbers.h"

namespace Tavo::EnginePrefs {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The values and where they are kept.
struct Store {
    Values values;
    std::filesystem::path file;
    // True while the values differ from what was last loaded or saved.
    bool changed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = TheStore().values.find(key);
    // get_if gives null when the key holds another type, so that case ends in the fallback like a
    // missing key.
    const T* value = found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = TheStore().values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so setting 0 on a new key would look like no change
    // without `isNew`. A value of another type counts as different: integer 1 is not float 1.
    TheStore().changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

// The file is one JSON object. A float that JSON has no number for is written as {"float": "NaN"}.

nlohmann::json Encode(const Value& value) {
    const float* number = std::get_if<float>(&value);
    // The JSON library would write such a number as null, and its value would be lost.
    if (number && !std::isfinite(*number)) return {{"float", ToText(*number)}};
    return std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
}

// The form of the number decides its type: 1 comes back as an integer, 1.0 as a float. Anything
// that fits no case, such as null or true, throws, which Open takes for damage.
Value Decode(const nlohmann::json& json) {
    if (json.is_number_integer()) return json.get<int>();
    if (json.is_number_float()) return json.get<float>();
    if (json.is_object()) return ParseFloat(json.at("float").get<std::string>()).value();
    return json.get<std::string>();
}

Values ReadValues(const std::filesystem::path& file) {
    Values values;
    // Throws unless the top level is an object. One bad entry discards all values, so a half-read
    // set never gets into the store.
    for (const auto& [key, value] : nlohmann::json::parse(Files::ReadText(file)).get<nlohmann::json::object_t>())
        values.emplace(key, Decode(value));
    return values;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
// The fallback's type selects the type to look for, hence the conversion to std::string.
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values) keys.push_back(key);
    return keys;
}

void DeleteKey(std::string_view key) { TheStore().changed |= TheStore().values.erase(std::string(key)) > 0; }

bool Save() {
    Store& store = TheStore();
    // Without a file there is nowhere to write; the values stay in memory and the answer is still
    // true.
    if (!store.changed || store.file.empty()) return true;
    try {
        auto json = nlohmann::json::object();
        for (const auto& [key, value] : store.values) json[key] = Encode(value);
        // Text that is not valid UTF-8 gets replacement characters instead of making the dump
        // throw. The whole text is built before the file is touched.
        Files::Write(store.file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        // Cleared only after the write, so a failure leaves the flag set for the next try.
        store.changed = false;
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("The preferences could not be saved: {}", error.what()));
    }
    return !store.changed;
}

void Open(const std::filesystem::path& file) {
    // Comes before any reading, so whatever happens below, the old values are gone and Save knows
    // its file.
    TheStore() = {.file = file};
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        TheStore().values = ReadValues(file);
    } catch (const std::exception&) {
        const std::string aside = file.string() + ".damaged";
        // Moved away so that the next Save does not write over the damaged content.
        std::filesystem::rename(file, aside, ignored);
        EngineLog::Error(
            fmt::format("The preferences are damaged; they start afresh, and the file is kept as {}", aside));
    }
}

}  // namespace Tavo::EnginePrefs
