/*
 * Gives each input to the `Feed` that is linked in. The first input starts an engine without a
 * display, and later ones share it, so state that a target leaves behind reaches the next input.
 * Only a `FormatError` is swallowed; other exceptions go on to the fuzzer.
 */
#include <cstdlib>

#include "engine/math/random.h"
#include "fuzz_target.h"
#include "visual_toolkit/register.h"

namespace Tavo::Fuzzing {
namespace {

/// Nearly every input is refused, and says so.
class SilentLog : public ILogHandler {
    void Write(LogType, std::string_view) override {}
    void WriteException(const std::exception&) override {}
};

Host& StartEngine() {
    EngineLog::SetHandler(std::make_shared<SilentLog>());
    ToolKit::RegisterVisualToolkit();
    // Without the variable, a binary "/out/json" keeps its data in "/out/json-data": `+=` adds no
    // separator.
    const Path build = std::filesystem::read_symlink("/proc/self/exe");
    const char* scratch = std::getenv("PLIMSY_FUZZ_DATA");
    // Never ended: the fuzzer leaves through exit().
    static auto* host = new Host({.application = {.dataFolder = scratch ? Path(scratch) : Path(build) += "-data",
                                                  .contentFolder = build.parent_path() / "content"},
                                  .display = Display::None});
    host->Start({});
    return *host;
}

}  // namespace
}  // namespace Tavo::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tavo;
    static Host& host = Fuzzing::StartEngine();
    // Seeded anew, so that a result does not depend on how many numbers earlier inputs drew.
    Random::Seed(1);
    try {
        Fuzzing::Feed({data, size}, host);
    } catch (const FormatError&) {
    }
    Lifetime::FreeBuried();
    return 0;
}
