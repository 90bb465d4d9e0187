/*
 * Sends messages through the logging kernel and checks what its targets receive. A message passes
 * the filters, is formatted when it has arguments, and goes to the registered targets; recording
 * and failing targets stand at the end of that path. Later tests follow the engine's own log into
 * the kernel, lines from another thread to the main thread, and a logger injected by a container.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "services/logging/color_logger.h"
#include "services/logging/debug_console_format_log_target.h"
#include "services/logging/engine_log_target.h"
#include "services/logging/exception_extension.h"
#include "services/logging/logger_inject.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;
using namespace testing;

// Keeps the level's short form and the message as one line, so a test can compare whole lines, and
// remembers the source of the latest message.
struct Recorder : ILoggerTarget {
    void Log(LogLevel level, const LogSource& source, const LogTag&, std::string_view message,
             const std::exception*) override {
        lines.push_back(Format("{0} {1}", LogLevelExtensions::AsShortening(level), message));
        lastSource = source.fullName;
    }
    std::vector<std::string> lines;
    std::string lastSource;
};

// Throws on every message, to show that the kernel reports the failure and still serves the
// targets registered after it.
struct FailingTarget : ILoggerTarget {
    void Log(LogLevel, const LogSource&, const LogTag&, std::string_view, const std::exception*) override {
        throw std::runtime_error("target broke");
    }
};

// Repeated calls with the same tag give the same logger, which is why tests can call this afresh
// for each message.
const ILog& Log(const LogTag& tag = {}) { return LogFactory::Create("Tavo.ToolKit.Preferences.Local.Store", tag); }

TEST(Logging, HasOneLoggerForEachSourceAndTag) {
    EXPECT_EQ(&Log(), &Log());
    // A logger without a tag and one with an empty tag are two different loggers.
    EXPECT_NE(&Log(), &Log(""));
    EXPECT_NE(&Log(), &LogFactory::CreateFor<Recorder>());
    EXPECT_THROW(LogFactory::Create(""), std::invalid_argument);
}

TEST(Logging, FormatsOnlyAcceptedMessagesThatHaveArguments) {
    const auto recorder = std::make_shared<Recorder>();
    LoggingTargetsBootstrap::Configure({});
    // The null target is skipped and the recorder, though listed twice, receives each message
    // once.
    LoggingTargetsBootstrap::Configure({recorder, nullptr, recorder});

    // The message is built only after the filters accept it, so this callable must not run; if it
    // did, its exception would end the test.
    Log().Debug([]() -> std::string { throw std::logic_error("built a refused message"); });
    // Without arguments the text is not treated as a format, so braces in JSON survive. An empty
    // argument list counts as no arguments too, and leaves {0} as it is.
    Log().Info(R"({"json": {0}})");
    Log().Info("{0}", std::vector<std::string>());
    Log().Warning("{1} {0}", 3.5f, LogLevel::Info);
    Log().Error([] { return "late"; });
    EXPECT_THROW(Log().Info("{1}", 1), FormatError);
    EXPECT_THAT(recorder->lines, ElementsAre(R"(INF {"json": {0}})", "INF {0}", "WRN Info 3.5", "ERR late"));
}

TEST(Logging, ReportsFailingFiltersAndTargetsAndStillWrites) {
    TestHost host;
    const auto recorder = std::make_shared<Recorder>();
    // The failing target comes first, so a line in the recorder proves that delivery went on after
    // the exception.
    LoggerKernel::RegisterTargets({std::make_shared<FailingTarget>(), recorder});
    LoggerKernel::RegisterFilter(std::make_shared<ReleaseFilter>());
    LoggerKernel::RegisterFilters(
        {std::make_shared<FuncFilter>([](auto&&...) -> bool { throw std::runtime_error("filter broke"); })});
    host.ExpectError("filter broke");
    host.ExpectError("target broke");

    Log().Debug("passes, since the new filter fails before the old one is asked");
    EXPECT_THAT(recorder->lines, SizeIs(1));
}

TEST(Logging, RoutesTheEnginesLogThroughTheKernelFromTheFirstMessageOn) {
    TestHost host;
    LoggerKernel::RegisterFilter(std::make_shared<ReleaseFilter>());
    EngineLog::Info("direct");
    Log("tag").Info("first");
    // Once the kernel has written its first message it also receives the engine's log. Engine
    // information then counts as debug and the release filter drops it, while "direct" was written
    // before the kernel took over.
    EngineLog::Info("dropped as debug");
    EngineLog::Warning("kept {0}");
    EXPECT_THAT(host.Log(), ElementsAre("direct", "tag: first", "kept {0}"));
}

TEST(Logging, NamesNestedAndAggregatedExceptionsThatHaveAMessage) {
    const AggregateException all(
        " both ", {std::make_exception_ptr(std::logic_error(" ")), std::make_exception_ptr(std::range_error("range"))});
    try {
        try {
            throw all;
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& outer) {
        // The four are the outer exception, the aggregate and its two members. The member with a
        // blank message is counted here but gets no line in the formatted text, and " both " is
        // trimmed.
        EXPECT_THAT(ExceptionExtension::GetAllExceptions(outer), SizeIs(4));
        EXPECT_EQ(ExceptionExtension::ToFormattedString(outer), "outer\r\n\t\nboth\r\n\t\nrange\r\n\t");
    }
}

/// The frame that a thread's stack starts from.
std::string OutermostFrame(std::string_view trace) {
    // Trailing newlines go first, or the text after the last newline would be empty. With no other
    // characters npos + 1 wraps to 0, and the result is an empty string.
    trace = trace.substr(0, trace.find_last_not_of('\n') + 1);
    return std::string(trace.substr(trace.find_last_of('\n') + 1));
}

TEST(ThreadedLogging, ConsoleTargetPrefixesAndWritesOnTheMainThread) {
    TestHost host;
    DebugConsoleFormatLogTargetBootstrap::Configure();
    host.ExpectError("failed");
    // The thread is joined before "near" is logged, yet its lines appear later: they wait for a
    // step of the main thread, while lines logged on the main thread are written at once.
    std::thread([] {
        Log().Info("from afar");
        Log().Error(std::runtime_error("gone"), "failed");
    }).join();
    Log("tag").Info("near");
    // A message that already starts with a bracketed prefix does not get a second one.
    Log("tag").Info("[own] prefix");
    host.Step(2);
    ColorLogger::LogInfoMsg("Source", "count ", 3);
    const std::vector<std::string> lines = host.Log();
    EXPECT_THAT(lines,
                ElementsAre("[Preferences.Local,tag] near", "[own] prefix", StartsWith("[Preferences.Local] from afar"),
                            AllOf(StartsWith("[Preferences.Local] failed"), EndsWith("\ngone\r\n\t\n")),
                            MatchesRegex(".*[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} Source: count 3")));
    // A line from afar carries the stack of the main thread, where it was written, and then the exception.
    ASSERT_THAT(lines, SizeIs(5));
    EXPECT_EQ(OutermostFrame(lines[2]), OutermostFrame(EngineLog::StackTrace()));
}

// Has the container pass in a logger, whose source should then be named after this type.
struct Chatty {
    explicit Chatty(Ref<ILog> log) : log(log) {}
    Ref<ILog> log;
};

TEST(Logging, InstallsItselfInAContainerAndOutlivesIt) {
    TestHost host;
    Container& container = Contexts::Project();
    LoggingInjectExtension::DiLogger(container)
        .BindTarget<Recorder>()
        .BindReleaseFilter(LogLevel::Warning)
        .InitLogger();
    const auto recorder = container.Resolve<ILoggerTarget>().As<Recorder>();
    const auto chatty = container.Create<Chatty>();
    host.Step();
    host.Quit();

    // The host has quit by now; the logger and its target still work, and the filter still refuses
    // what is below a warning.
    chatty->log->Info("too low");
    chatty->log->Warning("heard");
    EXPECT_THAT(recorder->lines, ElementsAre("WRN heard"));
    EXPECT_THAT(recorder->lastSource, EndsWith("Chatty"));
}

}  // namespace
}  // namespace Tavo::ToolKit
