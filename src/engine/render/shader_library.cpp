/*
 * Files shader texts under the names of their variants and makes shader objects from them when
 * asked. A lookup first scans the shader folder, until some file has turned up there, then goes to
 * one static map. FromText sends its text down the same path and looks up the first name.
 */
#include <fmt/format.h>

#include <map>

#include "engine/assets/resources.h"
#include "engine/core/engine_log.h"
#include "engine/render/shader.h"

namespace Tavo {
namespace {

constexpr std::string_view Folder = "Shaders/";

/// A name that can be found. Its shader is made on demand, and again should it have been destroyed.
struct Entry {
    std::shared_ptr<const ShaderSource> source;
    std::size_t variant = 0;
    Ref<Shader> shader;
};

struct Catalogue {
    std::map<std::string, Entry, std::less<>> entries;
    bool hasFiles = false;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

std::string ReadFile(std::string_view file) { return std::string(AsText(Resources::Library().Read(file))); }

/// Answers the name of the first variant.
std::string Enter(std::string_view text) {
    const auto readInclude = [](std::string_view file) { return ReadFile(fmt::format("{}{}", Folder, file)); };
    const auto source = std::make_shared<const ShaderSource>(ParseShader(text, readInclude));
    for (std::size_t i = 0; i < source->variants.size(); ++i) {
        // All variants share one parsed source. A name that is already there keeps its entry, so
        // the text that came first wins.
        TheCatalogue().entries.try_emplace(source->variants[i].name, Entry{source, i});
    }
    return source->variants.front().name;
}

auto& Entries() {
    Catalogue& catalogue = TheCatalogue();
    if (catalogue.hasFiles) return catalogue.entries;
    for (const std::string& path : Resources::Library().ResourcePaths(Folder)) {
        const std::string file = path + ".glsl";
        if (!Resources::Library().Contains(file)) continue;
        // Set before parsing, so that even a broken file ends the scanning; while none is found,
        // each call looks again.
        catalogue.hasFiles = true;
        try {
            Enter(ReadFile(file));
        } catch (const std::exception& error) {
            // One bad file is logged and the rest stay findable.
            EngineLog::Error(fmt::format("{}: {}", file, error.what()));
        }
    }
    return catalogue.entries;
}

}  // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    const auto found = Entries().find(name);
    if (found == TheCatalogue().entries.end()) return {};
    Entry& entry = found->second;
    // The entry still holds the parsed source, so a new shader needs no second reading.
    if (!entry.shader) {
        entry.shader = New<Shader>(entry.source, entry.variant);
        entry.shader->hideFlags = HideFlags::HideAndDontSave;
    }
    return entry.shader;
}

std::vector<std::string> Shader::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

Ref<Shader> Shader::FromText(std::string_view text) { return Find(Enter(text)); }

}  // namespace Tavo
