/*
 * Checks three types that store their content as text: a string map, a list and a time. They treat
 * bad input differently. The map logs unreadable text and returns false but throws when its two
 * arrays do not pair up, the list throws on malformed text, and the time falls back to a minimum
 * value.
 */
#include <gmock/gmock.h>

#include "foundation/data/serializable_date_time.h"
#include "foundation/data/serializable_list.h"
#include "foundation/data/string_dictionary_data.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;

TEST(StringDictionaryData, SurvivesAFileInOrder) {
    const Testing::TemporaryFolder folder;
    const Path file = folder.Path() / "map.json";
    StringDictionaryData map;
    EXPECT_EQ(Json::Parse(map.SaveToString()).Print(), R"({"_rawKey":[],"_rawVal":[]})");

    map.data = {{"z", "\"1\"\n"}, {"a", "ü"}};
    ASSERT_TRUE(map.SaveToFile(file));
    EXPECT_EQ(StringDictionaryData::CreateFromFile(file).value().data, map.data);
    // A file that begins with a UTF-8 byte order mark must load like one without it.
    Files::Write(file, "\xEF\xBB\xBF" + map.SaveToString());
    EXPECT_EQ(StringDictionaryData::CreateFromFile(file).value().data, map.data);
}

TEST(StringDictionaryData, LogsFailuresAndIsLeftEmpty) {
    Testing::TestHost host;
    host.ExpectError("<size=12><color=");
    StringDictionaryData map;
    for (const char* bad : {"", "not json", "[1]", R"({"_rawKey":["a"],"_rawVal":[{}]})"}) {
        // An entry is put back before each attempt, so an empty map afterwards proves that the
        // failed load cleared it.
        map.data.Set("old", "value");
        EXPECT_FALSE(map.LoadFromString(bad)) << bad;
        EXPECT_TRUE(map.data.empty()) << bad;
    }
    EXPECT_TRUE(host.Logged("<size=12><color=red><b> === VRK EXCEPTION: ===</b></color></size>"));
    // From a string, failure yields an empty map; from a file, it yields no map at all.
    EXPECT_TRUE(StringDictionaryData::CreateFromString("{").data.empty());
    EXPECT_FALSE(StringDictionaryData::CreateFromFile("/no/such/file"));
    // /dev/null is not a folder, so no file can be created beneath it.
    EXPECT_FALSE(map.SaveToFile("/dev/null/file"));
}

TEST(StringDictionaryData, ThrowsForArraysThatDoNotPairUp) {
    StringDictionaryData map;
    EXPECT_THROW(map.LoadFromString(R"({"_rawKey":["a","a"],"_rawVal":["1","2"]})"), std::invalid_argument);
    EXPECT_THROW(map.LoadFromString(R"({"_rawKey":["b","c"],"_rawVal":["1"]})"), std::out_of_range);
    // Pairs are added one by one: "b" is in before "c" finds no value, and the "a" left by the
    // previous load is gone.
    EXPECT_THAT(map.data.Keys(), ElementsAre("b"));
}

TEST(SerializableList, KeepsItsContentWhenTheTextHasNone) {
    SerializableList<int> list;
    list.FromJson(R"({"List":[1,3]})");
    list.Insert(1, 2);
    // The text null is valid JSON without content, so 1, 2, 3 stay.
    list.FromJson("null");
    EXPECT_THROW(list.FromJson("{"), FormatError);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_EQ(list.ToJson(), R"({"List":[1,2,3]})");
}

TEST(SerializableDateTime, KeepsATimeToTheSecond) {
    using namespace std::chrono;
    const DateTime moment = sys_days(2026y / 12 / 18) + 14h + 5min + 9s;
    const SerializableDateTime stored = moment + 250ms;
    EXPECT_EQ(stored.Value, "12/18/2026 14:05:09");
    EXPECT_EQ(static_cast<DateTime>(stored), moment);
    EXPECT_EQ(static_cast<DateTime>(SerializableDateTime("soon")), MinDateTime);
}

}  // namespace
}  // namespace Tavo::ToolKit
