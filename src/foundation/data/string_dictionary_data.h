#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/data/base_json_data.h"

namespace Tavo::ToolKit {

/// A map from text to text, stored as the parallel arrays "_rawKey" and "_rawVal".
///
/// After a failed load the map is empty. Arrays that do not pair up are the exception: a repeated key throws
/// std::invalid_argument and a key without a value std::out_of_range, and the pairs before it stay.
class StringDictionaryData : public BaseJSONData<StringDictionaryData> {
public:
    static void Describe(Type<StringDictionaryData>& type);

    /// An empty map for a text that cannot be read.
    static StringDictionaryData CreateFromString(std::string_view jsonString);

    bool SaveToFile(const Path& uriFile, bool noBackupFlag = false) override;
    bool LoadFromString(std::string_view jsonString) override;
    bool LoadFromFile(const Path& uriFile) override;
    std::string SaveToString() override;

    OrderedMap<std::string, std::string> data;

private:
    template <class Operation>
    auto Save(Operation save);
    bool Load(FunctionRef<bool()> load);

    // Filled only while saving or loading.
    std::vector<std::string> rawKey;
    std::vector<std::string> rawVal;
};

}  // namespace Tavo::ToolKit
