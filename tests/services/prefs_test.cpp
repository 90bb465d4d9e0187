/*
 * Checks local preferences, stored as Base64 text around JSON, and values shared between apps
 * through one common file. The local tests follow a value from the setter to the file at a pause
 * or save, and back through the merging of older files. The shared tests let two package names
 * read and write the same file, with a version number deciding whose value counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/encoding.h"
#include "engine/platform/file_info_share.h"
#include "services/prefs/local_prefs.h"
#include "services/shared_prefs/android_info_share.h"
#include "services/shared_prefs/shared_prefs.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;

Path InData(const char* name) { return Application::DataFolder() / name; }

// Takes the inside of two JSON lists, so strings must bring their own quotes. The keys and values
// pair up by position.
void Store(const char* file, const char* keys, const char* values) {
    Files::Write(InData(file), ToBase64(fmt::format(R"({{"_rawKey": [{}], "_rawVal": [{}]}})", keys, values)));
}

TEST(LocalPrefs, WritesBase64JsonOnlyWhenSomethingChangedAndAtAPause) {
    TestHost host;
    const Path file = InData("vnlocalprefs.bytes");
    LocalPrefs::SetFloat("third", 1.0f / 3);
    LocalPrefs::SetValue("flag", true);
    LocalPrefs::SetBy("", "ignored");
    EXPECT_FALSE(Files::Exists(file));

    Application::SetPaused(true);
    // Values are kept as text in the order they were set: a third becomes 0.3333333 and true
    // becomes True. The empty key left no entry.
    EXPECT_EQ(Json::Parse(FromBase64(Files::ReadText(file))).Print(),
              R"({"_rawKey":["third","flag"],"_rawVal":["0.3333333","True"]})");

    Files::Remove(file);
    // Setting the value already held does not count as a change. Save still reports success, and
    // the removed file stays absent.
    LocalPrefs::SetBy("flag", "True");
    EXPECT_TRUE(LocalPrefs::Save());
    EXPECT_FALSE(Files::Exists(file));
}

TEST(LocalPrefs, MergesOlderFilesInOrderAndSkipsDamagedOnes) {
    TestHost host;
    Store("vnlocalprefs.bytes", R"("a")", R"("current")");
    // The trailing space makes this a different file. It is merged after the one without the
    // space, so "a" keeps "current" and only "b" is new.
    Store("vnlocalprefs.bytes ", R"("a", "b")", R"("blank", "blank")");
    Files::Write(InData("tavo.legacy.localprefs.localprefs.bytes"), "not Base64!");
    // The repeated key makes the whole file fail with the "already" error, so "x" is missing from
    // the keys below.
    Store("tavo.legacy.localprefs.localprefs.bytes ", R"("x", "x")", R"("1", "2")");
    Store("tavo.toolkit.preferences.local.localprefs.bytes ", R"("b", "c")", R"("toolkit", " 12 ")");
    host.ExpectError("Base64");
    host.ExpectError("already");

    EXPECT_THAT(LocalPrefs::Keys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(LocalPrefs::GetBy("a"), "current");
    EXPECT_EQ(LocalPrefs::GetBy("b"), "blank");
    EXPECT_EQ(LocalPrefs::GetInt("c", 0), 12);
    // Text that is no number gives the caller's default, while GetValue below reports the failed
    // cast and leaves the variable as it was.
    EXPECT_EQ(LocalPrefs::GetInt("b", 5), 5);

    int number = 9;
    host.ExpectError("Invalid cast GetValue blank");
    EXPECT_FALSE(LocalPrefs::GetValue("b", number));
    EXPECT_EQ(number, 9);
}

TEST(LocalStorage, TriesAFailedSaveAgain) {
    TestHost host;
    LocalStorage storage("store", true);
    // A folder in the file's place makes writing fail. The value stays marked as unsaved, so Save
    // can write it once the folder is gone.
    Files::CreateFolder(storage.LocalUri());
    host.ExpectError("save");
    storage.SetInt("a", 1);
    Files::Remove(storage.LocalUri());
    EXPECT_TRUE(storage.Save());
    EXPECT_EQ(LocalStorage::SettingsBy("store")->GetInt("a"), 1);
}

TEST(SharedPrefs, SplitsKeysAtTheLastUnderscoreBeforeTheFirstDot) {
    using Key = AndroidShareService::Key;
    // In a_b_c.d_e the first dot follows c, so the underscore before c divides the key. A name
    // without dot or underscore has an empty package; a dot without an underscore before it, or an
    // empty name, gives no key. A dot in first place does not count.
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"score_pkg.one", Key{"score", "pkg.one"}},
        {"a_b_c.d_e", Key{"a_b", "c.d_e"}},
        {"level", Key{"level", ""}},
        {".a_b", Key{".a", "b"}},
        {"plain.x", {}},
        {"_pkg.one", {}},
        {"", {}},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(AndroidShareService::Parse(text), key) << text;
}

// Two package names over one file: the device acts as example.own, and the second object writes as
// example.other. Members are built in order, so the host exists before the data folder is asked
// for.
class TwoApps : public Test {
protected:
    TwoApps() { host.GetDevice().infoShare = std::make_shared<FileInfoShare>(InData("share.json"), "example.own"); }

    TestHost host;
    FileInfoShare other{InData("share.json"), "example.other"};
};

TEST_F(TwoApps, AgreeOnTheHighestVersionOfAGlobalValue) {
    // The number before the line break is the version. Here 5 beats 2, so reading gives "theirs"
    // and also copies that entry into the own app's slot.
    other.SetInfo("level", "5\ntheirs");
    AndroidInfoShare::SetInfo("level", "2\nours");
    AndroidShareService prefs;

    EXPECT_EQ(prefs.GetBy("level"), "theirs");
    EXPECT_EQ(other.GetInfo("example.own", "level"), "5\ntheirs");
    // Deleting writes an empty value with the next version, 6, because a plain removal would let
    // the other app's version 5 win again.
    prefs.DeleteKey("level");
    EXPECT_EQ(other.GetInfo("example.own", "level"), "6\n");

    // A key that names another package can be read, with its version still in front, but writing
    // to it changes nothing.
    prefs.Set("level_example.other", "forged");
    EXPECT_EQ(prefs.GetBy("level_example.other"), "5\ntheirs");
    EXPECT_EQ(LocalPrefs::GetInt("WasSharedInfoRequested"), 1);
}

TEST_F(TwoApps, ExchangeMessagesAndLists) {
    other.Broadcast({"example.own"}, InfoSharePlugin::MessageAction, {"1", "2", "3", "4", "5\tmore"});
    // Three of the five messages remain, the newest last. The tab in it is part of the body.
    AndroidInfoShare::ClipMessages(1000, 2);
    const auto messages = AndroidInfoShare::GetMessages();
    ASSERT_THAT(messages, SizeIs(3));
    EXPECT_EQ(messages[2].text + " " + messages[2].body, "example.other 5\tmore");
    EXPECT_NE(messages[2].timeStamp, MinDateTime);

    other.SetInfo("seen", "cat;;owl");
    // New elements come before those already shared; the repeated fish and the empty element
    // between the two semicolons are dropped.
    AndroidInfoShare::AddInfoElement("seen", "fish;cat;fish", ";");
    EXPECT_THAT(AndroidInfoShare::GetInfoElements("seen", ";"), ElementsAre("fish", "cat", "owl"));
}

TEST(SharedPrefs, AnswerNothingWithoutThePlugIn) {
    TestHost host;
    AndroidShareService prefs;
    prefs.Set("name_example.own", "lost");
    EXPECT_EQ(prefs.GetBy("name_example.own"), std::nullopt);
    // The write and the read both fail, but the missing plug-in is logged once.
    EXPECT_THAT(host.Log(), ElementsAre("AndroidInfoShare: Can't get android class or activity."));
}

}  // namespace
}  // namespace Tavo::ToolKit
