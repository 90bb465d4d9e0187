#pragma once

#include <cstdint>

/// What the system knows of this process.
namespace Tavo::Testing::ThisProcess {

/// Up to a clock tick (10 ms) too many.
double SecondsSinceStart();

/// Processor time of the calling thread, and of all threads.
double ThreadSeconds();
double ProcessorSeconds();

/// The most that was ever resident, shared libraries included, in units of 2^20 bytes.
double PeakMegabytes();
double ResidentMegabytes();
/// What has been allocated and not freed.
std::int64_t HeapBytes();

}  // namespace Tavo::Testing::ThisProcess
