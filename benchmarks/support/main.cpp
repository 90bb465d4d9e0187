/*
 * Runs each selected benchmark in a process of its own and joins their rows into one table. The
 * first process lists the names and starts its own executable again for each, with a filter that
 * fits that name alone. A process that finds just one name registers the floors and runs it
 * itself. Results travel back as exit codes, and an environment variable tells later children to
 * leave out the table's head.
 */
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine_log.h"
#include PLIMSY_TOP_FLOOR

namespace {

/// Set for a process that prints one row of another's table.
constexpr const char* RowOnlyVariable = "PLIMSY_BENCH_ROW_ONLY";

/// A table whose columns line up although each row comes from another process.
class Table : public benchmark::ConsoleReporter {
public:
    Table() : ConsoleReporter(OO_None) {}

    bool ReportContext(const Context& context) override {
        // Set to true, this makes the base class leave out the column titles.
        printed_header_ = std::getenv(RowOnlyVariable) != nullptr;
        if (!printed_header_) ConsoleReporter::ReportContext(context);
        // Must follow the base call, which sets the width from the benchmarks of this process
        // alone.
        name_field_width_ = NameWidth;
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> rows = runs;
        for (Run& row : rows) {
            failed = failed || row.error_occurred;
            // The library adds these parts to the name: "Frame/play/iterations:1000/manual_time"
            // becomes "Frame/play" again and fits the column.
            row.run_name.iterations.clear();
            row.run_name.time_type.clear();
        }
        ConsoleReporter::ReportRuns(rows);
    }

    bool failed = false;

private:
    static constexpr size_t NameWidth = 22;
};

/// Keeps the app's chatter out of the table.
class ErrorsOnly : public Tavo::ILogHandler {
    void Write(Tavo::LogType type, std::string_view message) override {
        if (type != Tavo::LogType::Log && type != Tavo::LogType::Warning) console->Write(type, message);
    }
    void WriteException(const std::exception& exception) override { console->WriteException(exception); }

    // Fetched while this object is constructed, before it is installed itself; otherwise it would
    // pass messages to itself.
    std::shared_ptr<ILogHandler> console = Tavo::EngineLog::Handler();
};

// Initialize expects a program name ahead of the flags and writable strings, hence the copies.
void SetFlag(std::string program, std::string flag) {
    char* arguments[] = {program.data(), flag.data()};
    int count = 2;
    benchmark::Initialize(&count, arguments);
}

// With the list flag set, the library writes the names that pass the filter, one a line, instead
// of running them. The flag must be cleared again, or a single benchmark would later be listed and
// not run.
std::vector<std::string> SelectedBenchmarks() {
    std::stringstream list;
    Table table;
    table.SetOutputStream(&list);
    SetFlag("plimsy_bench", "--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&table);
    SetFlag("plimsy_bench", "--benchmark_list_tests=false");

    std::vector<std::string> names;
    for (std::string name; std::getline(list, name);) names.push_back(name);
    return names;
}

/// The app starts only once in a process, and its start and its memory can only be measured in a fresh one.
bool RunAlone(const std::string& name, std::vector<char*> arguments) {
    // The anchors matter: a child whose filter fitted several names would start children of its
    // own.
    std::string filter = "--benchmark_filter=^" + name + "$";
    // Placed last, the filter overrides one given by the user. execv needs the null at the end.
    arguments.insert(arguments.end(), {filter.data(), nullptr});
    const pid_t child = fork();
    if (child == 0) {
        execv("/proc/self/exe", arguments.data());
        // Reached only if execv fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) std::cerr << name << " failed\n";
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Copied first, since Initialize removes the flags it knows from argv and the children need
    // them all.
    const std::vector<char*> arguments(argv, argv + argc);
    const std::vector<std::string> names = [&] {
        benchmark::Initialize(&argc, argv);
        return benchmark::ReportUnrecognizedArguments(argc, argv) ? std::vector<std::string>() : SelectedBenchmarks();
    }();
    // SetFlag left this pointing at a string that no longer exists.
    benchmark::BenchmarkReporter::Context::executable_name = argv[0];

    if (names.size() == 1) {
        Tavo::EngineLog::SetHandler(std::make_shared<ErrorsOnly>());
        PLIMSY_REGISTER_FLOORS();
        Table table;
        benchmark::RunSpecifiedBenchmarks(&table);
        return table.failed || testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    bool allRan = !names.empty();
    for (const std::string& name : names) {
        // RunAlone stands first, so that the remaining benchmarks still run after a failure.
        allRan = RunAlone(name, arguments) && allRan;
        // Set after the first child, which therefore prints the head of the table.
        setenv(RowOnlyVariable, "1", 1);
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
