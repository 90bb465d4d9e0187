/*
 * Covers the services between the engine and the system: saved preferences, localization, the
 * desktop device, the wall clock and the thread pool. Temporary folders stand in for the user's
 * data, and environment variables and a fake opener script for the desktop. Failures are provoked
 * on purpose, with the expected error announced to the host, and the tests then check that work
 * goes on. Several of these services are global, so a test sets up its own source, file or
 * environment before it asks anything.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "engine/core/thread_pool.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/localization.h"
#include "support/test_host.h"

namespace Tavo::Testing {
namespace {

TEST(EnginePrefs, KeepValuesAndTheirTypesOverAPauseAndAQuit) {
    const TemporaryFolder folder;
    const Path file = folder.Path() / "preferences.json";
    {
        TestHost host({.dataFolder = folder.Path()});
        EnginePrefs::SetInt("int", -7);
        // Pausing has to write the file at once. The values set afterwards reach it when the host
        // goes out of scope.
        Application::SetPaused(true);
        EXPECT_TRUE(Files::Exists(file));
        EnginePrefs::SetFloat("whole float", 2);
        EnginePrefs::SetFloat("nan", NAN);
        EnginePrefs::SetString("text", "ä\n");
    }
    // Reading the file anew makes sure that the values come from disk and not from memory.
    EnginePrefs::Open(file);
    EXPECT_EQ(EnginePrefs::GetInt("int"), -7);
    EXPECT_EQ(EnginePrefs::GetFloat("whole float"), 2);
    // A float of 2 keeps its type although it has no fraction, so asking for an int gives the
    // fallback.
    EXPECT_EQ(EnginePrefs::GetInt("whole float", 5), 5);
    // NaN is unequal to itself, so a plain comparison would fail.
    EXPECT_TRUE(std::isnan(EnginePrefs::GetFloat("nan")));
    EXPECT_EQ(EnginePrefs::GetString("text"), "ä\n");
}

TEST(EnginePrefs, PutADamagedFileAsideAndRetryAFailedSave) {
    const TemporaryFolder folder;
    const Path file = folder.Path() / "preferences.json";
    Files::Write(file, R"({"a": 1, "b)");
    TestHost host({.dataFolder = folder.Path()});
    host.ExpectError("damaged");
    EXPECT_TRUE(EnginePrefs::Keys().empty());
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged"), R"({"a": 1, "b)");

    EnginePrefs::SetInt("a", 2);
    // A folder in the place of the file makes the save fail.
    Files::CreateFolder(file);
    host.ExpectError("could not be saved");
    EXPECT_FALSE(EnginePrefs::Save());
    Files::Remove(file);
    // No value has changed since the failure, so a failed save must leave the preferences marked
    // as unsaved.
    EXPECT_TRUE(EnginePrefs::Save() && Files::Exists(file));
}

TEST(Localization, FallsBackThroughRegionsToTheFirstLanguage) {
    Localization::SetSourceLoader([] {
        return LocalizationSource::Parse(R"json({
            "languages": [{"name": "English", "tag": "en"}, {"name": "Spanish (Mexico)", "tag": "es-MX"},
                          {"name": "Spanish", "tag": "es"}],
            "terms": {"car": {"en": "car", "es": "coche", "es-MX": "carro"}, "cat": {"en": "cat", "es": "gato"},
                      "owl": {"en": "owl"}}})json");
    });
    EXPECT_EQ(Localization::LanguageForTag("es-AR"), "");
    // Passing false allows a looser match, so the region is dropped and es-AR finds es.
    EXPECT_EQ(Localization::LanguageForTag("es-AR", false), "Spanish");

    int changes = 0;
    Localization::OnLanguageChanged().Subscribe([&] { ++changes; });
    // Only the switch to Mexican Spanish counts: English is the first language already, the
    // repetition changes nothing, and the unknown name is ignored.
    for (const char* name : {"English", "Spanish (Mexico)", "Spanish (Mexico)", "Elvish"})
        Localization::SetCurrentLanguage(name);
    EXPECT_EQ(changes, 1);
    // The lookup goes from es-MX to es and then to the first language, so each term is found one
    // level further down.
    for (const auto& [term, text] : {std::pair("car", "carro"), {"cat", "gato"}, {"owl", "owl"}})
        EXPECT_EQ(Localization::Translate(term), text);
    EXPECT_EQ(Localization::Translate("dog"), std::nullopt);
}

TEST(DesktopDevice, AnswersFromTheDesktop) {
    const TemporaryFolder folder;
    Files::Write(folder.Path() / "applications/example.other.desktop", "");
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    setenv("LANG", "zh_TW.UTF-8", 1);
    DesktopDevice device;

    // The script is not in the variable; it is derived from the region TW.
    EXPECT_EQ(device.Locales().at(0), (DeviceLocale{"zh", "Hant", "TW"}));
    EXPECT_TRUE(device.IsAppInstalled("example.other"));
    // The path would lead back to the existing entry, so this is refused because of the name, not
    // because the file is absent.
    EXPECT_FALSE(device.IsAppInstalled("../applications/example.other"));
    EXPECT_THROW(device.LaunchApp("example.missing"), std::runtime_error);
}

TEST(DesktopDevice, HandsALinkToTheOpenerAsOneArgument) {
    const TemporaryFolder folder;
    const Path opener = folder.Path() / "xdg-open";
    // Each argument is printed with a bar after it, so a split link would show more than one. The
    // output is renamed when complete, so the waiting loop cannot read half a file. The full path
    // of mv is needed because PATH will hold nothing but the test folder.
    Files::Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.seen\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.Path().c_str(), 1);

    // A shell would act on the ampersand, the parentheses and the semicolon; they must arrive
    // unchanged.
    DesktopDevice().OpenLink("https://a.example/?x=1&y=$(id); echo");
    const Path seen = opener.string() + ".seen";
    // The opener is a process of its own, so the test waits for its file, 30 seconds at most.
    for (int i = 0; i < 3000 && !Files::Exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::ReadText(seen), "https://a.example/?x=1&y=$(id); echo|");
}

TEST(WallClock, PrintsAndReadsPatternsInLocalTime) {
    constexpr std::string_view Pattern = "yyyy.MM.dd HH:mm:ss.fff";
    const DateTime time = ParseDateTime(" 2024.02.29 23:05:09.050 ", Pattern).value();
    // The hour of offset carries 23:05 on the leap day over to 00:05 on the first of March.
    WallClock::SetSource([time] { return time; }, std::chrono::hours(1));
    EXPECT_EQ(WallClock::Stamp(Pattern), "2024.03.01 00:05:09.050");
    EXPECT_EQ(FormatDateTime(MinDateTime, "MM/dd/yyyy"), "01/01/0001");
    // In turn: a leap day in an ordinary year, an hour past 23, a missing time and a trailing
    // character.
    for (const char* bad :
         {"2023.02.29 00:00:00.000", "2024.01.01 24:00:00.000", "2024.01.01", "2024.01.01 00:00:00.000x"})
        EXPECT_EQ(ParseDateTime(bad, Pattern), std::nullopt) << bad;
}

TEST(ThreadedPool, RunsAllWorkPastAFailureAndAgainAfterAShutdown) {
    TestHost host;
    host.ExpectError("bad work");
    std::atomic<int> done = 0;
    // Shutdown comes first, so the second round shows that the pool takes up work again
    // afterwards.
    for (const auto finish : {ThreadPool::Shutdown, ThreadPool::WaitUntilIdle}) {
        done = 0;
        ThreadPool::Queue([] { throw std::runtime_error("bad work"); });
        // Each task queues another, so finishing must also wait for work added by work. The
        // counter is incremented in the inner one, and after the failed task all 100 must still
        // arrive.
        for (int i = 0; i < 100; ++i) ThreadPool::Queue([&] { ThreadPool::Queue([&] { ++done; }); });
        finish();
        EXPECT_EQ(done, 100);
    }
}

}  // namespace
}  // namespace Tavo::Testing
