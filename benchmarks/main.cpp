/*
 * Registers the floors, then runs the benchmarks selected on the command line, unless an argument
 * is unknown.
 */
#include <benchmark/benchmark.h>

#include PLIMSY_TOP_FLOOR

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PLIMSY_REGISTER_FLOORS();
    benchmark::RunSpecifiedBenchmarks();
}
