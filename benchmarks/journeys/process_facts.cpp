/*
 * Answers questions about the running process from Linux's clocks, its /proc files and the C
 * library's heap statistics. Each call reads its source anew, so a difference between two calls
 * shows what happened in between.
 */
#include "journeys/process_facts.h"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Tavo::Testing::ThisProcess {
namespace {

double SecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The key includes the colon, as words are compared whole. The file counts in kB, so 204800 gives
// 200. A missing key or an unreadable number ends in the exception.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == key && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not tell " + key);
}

}  // namespace

// Field 22 holds the start in clock ticks since boot, hence the boot clock: at 100 ticks a second,
// 123456 ticks are 1234.56 s, and a clock at 1235 s gives 0.44 s. Fields are split at whitespace,
// so the program's name must contain none.
double SecondsSinceStart() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < StartTimeField; ++i) stat >> field;
    return SecondsOf(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ThreadSeconds() { return SecondsOf(CLOCK_THREAD_CPUTIME_ID); }
double ProcessorSeconds() { return SecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

std::int64_t HeapBytes() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, and hblkhd adds them.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace Tavo::Testing::ThisProcess
