/*
 * Saves and loads a map through the base class, which sees it as two parallel arrays. A save fills
 * the arrays from the map, runs the base operation and empties them. A load clears the map, lets
 * the base fill the arrays and then pairs them by position.
 */
#include "foundation/data/string_dictionary_data.h"

#include <stdexcept>
#include <utility>

namespace Tavo::ToolKit {

void StringDictionaryData::Describe(Type<StringDictionaryData>& type) {
    type.Field("_rawKey", &StringDictionaryData::rawKey).Field("_rawVal", &StringDictionaryData::rawVal);
}

template <class Operation>
auto StringDictionaryData::Save(Operation save) {
    rawKey = data.Keys();
    rawVal = data.Values();
    auto result = save();
    rawKey.clear();
    rawVal.clear();
    return result;
}

bool StringDictionaryData::Load(FunctionRef<bool()> load) {
    data.Clear();
    const bool loaded = load();
    // Both arrays are emptied before the result is looked at, so a failed load leaves nothing in
    // them either.
    const std::vector<std::string> keys = std::exchange(rawKey, {});
    const std::vector<std::string> values = std::exchange(rawVal, {});
    if (!loaded) return false;

    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys a and b with a single value add a, then throw at b. Surplus values are ignored.
        if (i == values.size()) throw std::out_of_range("The key \"" + keys[i] + "\" has no value");
        data.Add(keys[i], values[i]);
    }
    return true;
}

StringDictionaryData StringDictionaryData::CreateFromString(std::string_view jsonString) {
    // The base creates a record and calls its overridden LoadFromString, so arrays that do not
    // pair up throw from here too.
    return BaseJSONData::CreateFromString(jsonString).value_or(StringDictionaryData());
}

bool StringDictionaryData::SaveToFile(const Path& uriFile, bool noBackupFlag) {
    // The base method builds its text with its own SaveToString, not the override, so the arrays
    // are filled just once.
    return Save([&] { return BaseJSONData::SaveToFile(uriFile, noBackupFlag); });
}

std::string StringDictionaryData::SaveToString() {
    return Save([this] { return BaseJSONData::SaveToString(); });
}

bool StringDictionaryData::LoadFromString(std::string_view jsonString) {
    return Load([&] { return BaseJSONData::LoadFromString(jsonString); });
}

bool StringDictionaryData::LoadFromFile(const Path& uriFile) {
    return Load([&] { return BaseJSONData::LoadFromFile(uriFile); });
}

}  // namespace Tavo::ToolKit
