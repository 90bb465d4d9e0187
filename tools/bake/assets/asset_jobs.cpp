/*
 * Plans one job for each ordinary source file and one for each language of voices. Planning only
 * sorts names and checks voice paths; contents are read when a job runs BakeFile or BakeVoices.
 */
#include "bake/assets/asset_jobs.h"

#include "bake/assets/zip_archive.h"
#include "bake/common/content_error.h"
#include "bake/common/layout.h"
#include "bake/common/scenario_text.h"
#include "bake/common/sprite_files.h"

namespace Tavo::Bake {
namespace {

const std::string VoicesFolder = "Voices/";
const std::string BundlesFolder = "ReadOnly/";

Products BakeFile(const Sources& sources, const std::string& file) {
    const std::string path = Layout::WithoutExtension(file);
    Products products;
    if (file.ends_with(".svg")) {
        const SvgFile svg(file, sources.ReadText(file));
        AddSprite(products, path, svg, WholePage(svg));
    } else if (file.ends_with(Layout::ScenarioExtension)) {
        // The identity function keeps object names as the scenario writes them.
        products[path + ".json"] = BytesOf(ToJson(CompileScenario(file, sources.ReadText(file), std::identity())));
    } else {
        // The parsed value is dropped: this is only a check, and the product keeps the source's
        // exact bytes.
        if (file.ends_with(".json")) std::ignore = sources.ReadJson(file);
        products[file] = sources.ReadBytes(file);
    }
    return products;
}

/// The newer front end takes voices from bundles, the older one from the resources.
Products BakeVoices(const Sources& sources, const std::string& language, const std::vector<std::string>& files) {
    Products clips;
    // Bare file names are enough as keys, because LanguageOf admits only files directly in the
    // language's folder.
    for (const std::string& file : files) clips[Layout::FileName(file)] = sources.ReadBytes(file);

    Products products;
    products[BundlesFolder + language] = ZipArchive(clips);
    // The app opens this one without asking whether it exists.
    products[BundlesFolder + language + "_common"] = ZipArchive({});
    // Moving empties the clips, so this must come after the bundle is packed.
    for (auto& [name, bytes] : clips) products[fmt::format("Sounds/{}/{}", language, name)] = std::move(bytes);
    return products;
}

// "Voices/en/a.ogg" gives "en". Rebuilding the path exposes wrong depths: "Voices/en/x/a.ogg"
// gives "x", and "Voices/x/a.ogg" differs from the input.
std::string LanguageOf(const std::string& voice) {
    const std::string language = Layout::FileName(voice.substr(0, voice.rfind('/')));
    if (voice != VoicesFolder + language + "/" + Layout::FileName(voice)) {
        throw ContentError(voice, "path", "a voice lies in Voices/<language>/");
    }
    return language;
}

}  // namespace

std::vector<Job> PlanAssets(const Sources& sources) {
    std::vector<Job> jobs;
    std::map<std::string, std::vector<std::string>> voices;
    for (const std::string& file : sources.Names()) {
        if (file.starts_with(VoicesFolder)) {
            voices[LanguageOf(file)].push_back(file);
        } else if (!Layout::IsCharacterSource(file)) {
            // The job copies the name but only refers to the sources, which must outlive it.
            jobs.push_back({file, {file}, [&sources, file] { return BakeFile(sources, file); }});
        }
    }
    for (const auto& entry : voices) {
        jobs.push_back({VoicesFolder + entry.first, entry.second,
                        [&sources, entry] { return BakeVoices(sources, entry.first, entry.second); }});
    }
    return jobs;
}

}  // namespace Tavo::Bake
