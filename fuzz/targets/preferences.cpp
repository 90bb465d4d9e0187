#include "engine/net/encoding.h"
#include "engine/platform/engine_prefs.h"
#include "fuzz_target.h"
#include "services/prefs/local_storage.h"

void Tavo::Fuzzing::Feed(ByteSpan input, Host&) {
    const Path file = Application::DataFolder() / "fuzzed.bytes";
    Files::Write(file, input);
    EnginePrefs::Open(file);
    for (const std::string& key : EnginePrefs::Keys()) EnginePrefs::SetFloat(key, EnginePrefs::GetFloat(key));

    // The app's own file is wrapped in Base64: try the input as the wrapping, and as what is inside.
    for (const std::string& text : {std::string(AsText(input)), ToBase64(AsText(input))}) {
        Files::Write(file, text);
        const ToolKit::LocalStorage storage("fuzzed", false);
        for (const std::string& key : storage.Keys()) storage.GetFloat(key);
    }
}
