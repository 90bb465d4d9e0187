/*
 * Starts the tests, and when several are selected, runs each in a process of its own. The listener
 * acts before the first test: it collects the selected names, launches this same program once for
 * each with a filter, prints the results and ends the process, so the parent runs no test itself.
 * A child has a single test selected, so its listener returns at once and GoogleTest carries on as
 * usual.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include PLIMSY_TOP_FLOOR

namespace {

/// Gives each test a process of its own, as CTest does, when the program is started by hand with several tests.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (const std::string& name : SelectedTests(tests)) {
            const bool passed = RunAlone(name);
            std::printf("[%s] %s\n", passed ? "  OK  " : "FAILED", name.c_str());
            std::fflush(stdout);
            failed += passed ? 0 : 1;
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::fflush(stdout);
        // Leaving here keeps RUN_ALL_TESTS from going on to run the same tests again in this
        // process.
        _exit(failed == 0 ? 0 : 1);
    }

    static std::vector<std::string> SelectedTests(const testing::UnitTest& tests) {
        std::vector<std::string> names;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
            }
        }
        return names;
    }

    /// Shows the test's output only when it fails.
    static bool RunAlone(const std::string& name) {
        const std::string filter = "--gtest_filter=" + name;
        std::FILE* output = std::tmpfile();
        const pid_t child = fork();
        if (child == 0) {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
            // A disabled test is in the list only if the parent was told to run it, so the child
            // needs the flag as well.
            execl("/proc/self/exe", "tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::rewind(output);
        for (int c = 0; status != 0 && (c = std::fgetc(output)) != EOF;) std::putchar(c);
        std::fclose(output);
        // The raw wait status is 0 only for a normal exit with code 0, so a crash by signal and
        // the 127 of a failed exec both count as failures.
        return status == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    PLIMSY_REGISTER_FLOORS();
    return RUN_ALL_TESTS();
}
