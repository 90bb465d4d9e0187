/*
 * Opens the console's two preference pages, presses their buttons and reads back the listed rows,
 * the shared text and the stored values. The clock is stopped first where a heading's time is
 * compared. Edits are also read back from storage, so a page that showed a value without keeping
 * it would fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/platform/engine_prefs.h"
#include "services/prefs/local_prefs.h"
#include "services/services_host.h"
#include "support/console_driver.h"
#include "support/pixels.h"
#include "support/remote_texts.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;

// Parses the time once, when the source is made, so each read gives the same moment. Headings show
// it on a 12-hour clock with the last digit cut off: 13:05:09.678 becomes 01:05:09.67 and 00:30
// becomes 12:30.
void StopTheClockAt(std::string_view time) {
    WallClock::SetSource([now = ParseDateTime(time, "HH:mm:ss.fff").value()] { return now; });
}

/// A provider that answers each key only as its own type.
struct TypedValues : RemoteTexts {
    // The second part says whether the value exists. A key asked for as another type is answered
    // with no, so none gets through all three and is listed as "none=".
    Value<int> GetInteger(const Key& key, int, bool) override { return {3, key.ToString() == "int"}; }
    Value<float> GetFloat(const Key& key, float, bool) override { return {0.5f, key.ToString() == "real"}; }
    Value<bool> GetBool(const Key& key, bool, bool) override { return {false, key.ToString() == "flag"}; }
    std::vector<std::string> GetKeys() override { return {"real", "int", "flag", "none"}; }
};

TEST(LocalPrefsPage, ListsEditsSharesAndWipes) {
    TestHost host({.graphics = true, .development = true});
    StopTheClockAt("13:05:09.678");
    LocalPrefs::SetInt("age", 4);
    LocalPrefs::SetBy("Zone", "голова");
    Console::Run("Local Prefs Inspector");
    EXPECT_THAT(Console::Listed("Local Prefs - [01:05:09.67]"), ElementsAre("Zone=голова", "age=4"));
    host.Step(2);
    Screenshot("console_local_prefs");

    Console::Edit("age", "5");
    // A second storage opened on the same file shows that the edit was saved at once.
    EXPECT_EQ(LocalStorage(LocalPrefs::SaveFileName, false).GetInt("age"), 5);
    Console::Press("Refresh");
    Console::Press("Share");
    const SharedText& shared = host.GetDevice().sharedTexts.at(0);
    EXPECT_THAT(shared.text, AllOf(HasSubstr("Fake device"), EndsWith("\n------------\n\nZone: голова\nage: 5\n")));

    Console::Press("Delete All Keys");
    EXPECT_THAT(Console::Listed("Local Prefs"), IsEmpty());
    EXPECT_EQ(DebugConsole::Current()->Page().rows.children.size(), 2u);
    EXPECT_THAT(EnginePrefs::Keys(), Contains(StartsWith("DebugConsole.")));
}

TEST(LocalPrefsPage, UndoesAnEditThatCannotBeSaved) {
    TestHost host({.development = true});
    LocalPrefs::SetInt("age", 4);
    // Turns the path of the storage file into a folder, so the save fails and the row and the
    // value must both go back to 4.
    Files::CreateFolder(LocalPrefs::Storage().LocalUri() / "in the way");
    host.ExpectError(LocalPrefs::SaveFileName);
    Console::Run("Local Prefs Inspector");
    Console::Edit("age", "5");
    EXPECT_EQ(Console::Row("age")->text, "4");
    EXPECT_EQ(LocalPrefs::GetInt("age"), 4);
}

TEST(RemotePrefsPage, ShowsEachKindOfValueBySourceAndSharesWhatWasCleared) {
    LoopbackServer server;
    ServicesHost host({.graphics = true, .development = true});
    StopTheClockAt("00:30:00.000");
    Console::Run("Remote Prefs Inspector");
    EXPECT_THAT(Console::Listed("NoSource Is initialized :False, time: [12:30:00.00]"), IsEmpty());

    RemoteConfigServiceLocator::Register(New<TypedValues>());
    host.ConfigureRemotely(server, {{"app_a_text", "hi"}});
    host.ExpectError("EngineRemoteSettings");
    Console::Run("Remote Prefs Inspector");
    Console::Press("Engine config");
    Console::Press("Firebase");
    Console::Press("Engine settings");
    EXPECT_THAT(Console::Listed("NoSource"), ElementsAre("app_a_text=hi", "flag=False", "int=3", "none=", "real=0.5"));
    EXPECT_THAT(Console::Listed("EngineConfig Is initialized :True"), ElementsAre("app_a_text=hi"));
    EXPECT_THAT(Console::Listed("EngineRemoteSettings"), IsEmpty());
    EXPECT_THAT(EnginePrefs::Keys(), Each(Not(HasSubstr("app_a")))) << "looking caches nothing";
    Console::Section("NoSource")->collapsed = false;
    host.Step(3);
    Screenshot("console_remote_prefs");

    Console::Press("Clear");
    // Clear takes the section off the page, yet Share still sends its values.
    EXPECT_FALSE(Console::Section("NoSource"));
    Console::Press("Share");
    EXPECT_THAT(host.GetDevice().sharedTexts.at(0).text, HasSubstr("real: 0.5\napp_a_text: hi\nflag: False\n"));
}

}  // namespace
}  // namespace Tavo::ToolKit
