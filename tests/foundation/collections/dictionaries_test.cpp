/*
 * Checks a dictionary that is stored as parallel key and value arrays, and helper functions that
 * work on ordinary maps. The JSON cases load a text and save it again, so the rewritten text shows
 * what loading kept. The scene test clones a component to see that stored references follow the
 * clone. The helper test builds on one table, so its steps depend on their order.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/instantiate.h"
#include "foundation/collections/dictionary_extensions.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/enums/toolkit_enums.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

struct Counts : SerializableDictionaryBase<std::string, int> {};

TEST(SerializableDictionary, ReadsParallelArraysOldAndNew) {
    const struct {
        const char *stored, *rewritten;
    } cases[] = {
        {R"({})", R"({})"},
        {R"({"keys":["a"]})", R"({})"},
        {R"({"keys":["b","a"],"values":[1]})", R"({"keys":["b","a"],"values":[1,0]})"},
        {R"({"keys":["a","a"],"values":[1,2,3]})", R"({"keys":["a"],"values":[2]})"},
        {R"({"_keys":["a"],"values":[1],"_values":[2]})", R"({"keys":["a"],"values":[1]})"},
    };
    for (const auto& [stored, rewritten] : cases)
        EXPECT_EQ(ToJson(FromJson<Counts>(Json::Parse(stored))).Print(), rewritten);
}

TEST(SerializableDictionary, RefusesMissingAndRepeatedKeys) {
    Counts counts;
    static_cast<Counts::Table&>(counts).Set("a", 1);
    EXPECT_THROW(counts["b"], std::out_of_range);
    EXPECT_THROW(counts.Add("a", 2), std::invalid_argument);
    // Removing an entry needs both key and value to match, so ("a", 2) leaves the stored ("a", 1)
    // in place.
    EXPECT_FALSE(counts.Remove(Counts::Entry("a", 2)));
    EXPECT_TRUE(counts.Remove(Counts::Entry("a", 1)));
}

struct Pairing : Component {
    static void Describe(Type<Pairing>& type) { type.Field("partners", &Pairing::partners); }

    SerializableDictionaryBase<Ref<Transform>, Ref<SceneObject>> partners;
};

TEST(SerializableDictionary, ACloneRefersToItsOwnObjects) {
    Testing::TestHost host;
    const auto pairing = SceneObject::Create()->AddComponent<Pairing>();
    pairing->partners.Add(pairing->transform(), pairing->sceneObject());
    const auto clone = Instantiate(pairing);
    EXPECT_EQ(clone->partners.Count(), 1);
    // Key and value must both be redirected to the clone: with the old transform as key, this
    // lookup would throw.
    EXPECT_EQ(clone->partners[clone->transform()], &clone->sceneObject());
}

TEST(DictionaryExtensions, FallsBackAndMerges) {
    using enum VornAppUILang;
    using namespace DictionaryExtensions;
    Testing::TestHost host;
    std::map<VornAppUILang, int> table{{en, 1}};
    EXPECT_EQ(Get(table, ru, 7), 7);
    EXPECT_EQ(GetWithDefaultKey(table, ru, en), 1);
    EXPECT_EQ(GetWithDefaultKey(table, ru, ja), 0);
    host.ExpectError(" doesn't contain default key: ja");

    const OrderedMap<VornAppUILang, int> other{{en, 2}, {ru, 3}};
    EXPECT_FALSE(TryAdd(table, en, 9));
    // Passing false keeps the present en of 1 and only adds ru; the default call below overwrites
    // en with 2.
    EXPECT_EQ(Update(table, other, false), (decltype(table){{en, 1}, {ru, 3}}));
    EXPECT_EQ(Update(table, other).at(en), 2);
}

}  // namespace
}  // namespace Tavo::ToolKit
