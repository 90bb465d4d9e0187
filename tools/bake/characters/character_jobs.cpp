/*
 * Plans the baking of the characters: one job for each line of the character list, one for the
 * catalogue, and one for the legacy stock if its template exists. The list is read and checked
 * while planning, so a bad line stops everything before a job runs. A character's job bakes the
 * figure, lays the description over it, and compiles the scenarios last, because the object names
 * in them are resolved against the paths of both.
 */
#include "bake/characters/character_jobs.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "bake/characters/character.h"
#include "bake/characters/figure.h"
#include "bake/characters/legacy_stock.h"
#include "bake/common/content_error.h"
#include "bake/common/json_values.h"
#include "bake/common/layout.h"
#include "bake/common/scenario_text.h"

namespace Tavo::Bake {
namespace {

Character ReadCharacter(const Sources& sources, const Json& line) {
    // Anything that is not text is treated like a line without a slash. The split is at the first
    // slash: "animals/cat" gives the category "animals" and the id "cat".
    const std::size_t slash = line.IsText() ? line.AsText().find('/') : std::string::npos;
    if (slash == std::string::npos) throw ContentError(Layout::CharacterList, line.Print(), "expected <category>/<id>");

    const Character character{line.AsText().substr(0, slash), line.AsText().substr(slash + 1)};
    for (const std::string& file : {Layout::CharacterPicture, Layout::CharacterDescription, std::string("backdrop.svg"),
                                    std::string("draw.scenario")}) {
        if (!sources.Has(character.Folder() + file)) {
            throw ContentError(Layout::CharacterList, line.AsText(), "the folder has no " + file);
        }
    }
    return character;
}

std::vector<Character> ReadCharacterList(const Sources& sources) {
    const Json list = sources.ReadJson(Layout::CharacterList);
    if (!list.IsArray()) throw ContentError(Layout::CharacterList, "list", "expected an array");

    std::vector<Character> characters;
    std::set<std::string> ids;
    for (const Json& line : list.AsArray()) {
        characters.push_back(ReadCharacter(sources, line));
        // Ids must be unique across categories too: "animals/cat" and "toys/cat" cannot both be
        // listed.
        if (!ids.insert(characters.back().id).second) {
            throw ContentError(Layout::CharacterList, line.AsText(), "another character has this id");
        }
    }
    return characters;
}

/// Adds the paths of all objects that `object` puts below itself, also through overrides.
void CollectPaths(const Json& object, const std::string& prefix, std::vector<std::string>& paths) {
    if (const Json* overrides = object.Find("overrides")) {
        // The key is itself a path to an object that exists already, so it only extends the prefix
        // and is not added.
        for (const auto& [path, changes] : overrides->AsObject()) CollectPaths(changes, prefix + path + "/", paths);
    }
    if (const Json* children = object.Find("children")) {
        for (const Json& child : children->AsArray()) {
            const Json* name = child.Find("name");
            // An object without a name is skipped together with everything below it.
            if (!name) continue;
            paths.push_back(prefix + name->AsText());
            CollectPaths(child, paths.back() + "/", paths);
        }
    }
}

/// A scenario names an object by its whole path, or by any end of it that no other object shares.
std::string FindPath(const std::vector<std::string>& paths, const std::string& name) {
    // A whole path wins even if it is also the end of another: with "Arm" and "Body/Arm", the name
    // "Arm" means the first.
    if (std::ranges::find(paths, name) != paths.end()) return name;
    std::vector<std::string> matches;
    // The slash keeps matches to whole names, so "Arm" finds "Body/Arm" but not "Body/LeftArm".
    std::ranges::copy_if(paths, std::back_inserter(matches),
                         [&](const auto& path) { return path.ends_with("/" + name); });
    if (matches.empty()) throw std::invalid_argument(fmt::format("the character has no object \"{}\"", name));
    if (matches.size() > 1)
        throw std::invalid_argument(fmt::format("\"{}\" may be {}", name, fmt::join(matches, " or ")));
    return matches.front();
}

/// "play.scenario" is played by the inactive object "PlayScenario".
Json PlayerObject(const std::string& scenarioFile) {
    const std::string path = Layout::WithoutExtension(scenarioFile);
    std::string name = Layout::FileName(path) + "Scenario";
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    // The source is named by its path without an extension, the same path under which
    // BakeCharacter stores the compiled scenario as ".json".
    return Json::Members{
        {"name", name}, {"active", false}, {"components", ObjectOf("ScenarioPlayer", ObjectOf("SourceCode", path))}};
}

/// The description, laid over the figure, with the components that every character has.
Json CharacterTemplate(const Character& character, Json description) {
    // These assignments replace whatever the description says under the same keys. "template"
    // names the figure's product without its ".template.json".
    description["template"] = character.Folder() + "figure";
    description["name"] = character.id;
    Json& components = description["components"];
    components["CharacterId"]["id"] = character.id;
    components["CharacterDrawScale"]["characterTransform"] = "@Body";
    // This is the name that PlayerObject makes from "draw.scenario", a file that ReadCharacter
    // requires.
    components["DrawnScenarioPlayer"]["drawScenario"] = "@DrawScenario";
    return description;
}

Products BakeCharacter(const Sources& sources, const Character& character, const std::vector<std::string>& scenarios) {
    Products products;
    Json figure = BakeFigure(sources, character.Folder(), products);
    // The players join the figure before it is written and before its paths are collected, so
    // scenarios can name them as well.
    for (const std::string& file : scenarios) figure["children"].Append(PlayerObject(file));
    products[character.Folder() + "figure.template.json"] = BytesOf(figure);

    std::vector<std::string> paths;
    CollectPaths(figure, "", paths);
    const std::string descriptionFile = character.Folder() + Layout::CharacterDescription;
    // A FormatError, raised while the description is read, walked or completed, is passed on as a
    // ContentError that names the file.
    try {
        const Json description = sources.ReadJson(descriptionFile);
        // Adds to the figure's paths, so a scenario can also name objects that only the
        // description brings in.
        CollectPaths(description, "", paths);
        products[character.TemplatePath() + ".template.json"] = BytesOf(CharacterTemplate(character, description));
    } catch (const FormatError& error) {
        throw ContentError(descriptionFile, "objects", error.what());
    }

    for (const std::string& file : scenarios) {
        // Needs the full list of paths: a name that fits two objects is refused, which a partial
        // list could miss.
        const auto find = [&](const std::string& name) { return FindPath(paths, name); };
        products[Layout::WithoutExtension(file) + ".json"] =
            BytesOf(ToJson(CompileScenario(file, sources.ReadText(file), find)));
    }
    return products;
}

Job CharacterJob(const Sources& sources, const Character& character) {
    const std::string folder = character.Folder();
    std::vector<std::string> scenarios;
    // The folder ends in a slash, so "animals/cat/" does not pick up the scenarios of
    // "animals/catfish/". Scenarios in subfolders are included.
    std::ranges::copy_if(sources.Names(), std::back_inserter(scenarios), [&](const std::string& file) {
        return file.starts_with(folder) && file.ends_with(Layout::ScenarioExtension);
    });
    std::vector<std::string> inputs = scenarios;
    inputs.insert(inputs.end(), {folder + Layout::CharacterPicture, folder + Layout::CharacterDescription});
    // The character and the scenarios are copied because the list they come from is gone when the
    // job runs. The sources are only referred to and must outlive it.
    return {folder, inputs, [&sources, character, scenarios] { return BakeCharacter(sources, character, scenarios); }};
}

Products BakeCatalogue(const std::vector<Character>& characters) {
    const Json holder =
        Json::Members{{"type", "CharactersHolder"}, {"characters", ArrayOf(characters, &Character::TemplatePath)}};
    Json byCategory = Json::Members{};
    // The names bind to Character's fields by position, so reordering those would swap category
    // and id here. The lines "a/x", "b/y" and "a/z" put x and z under "a", and y under "b".
    for (const auto& [category, id] : characters) byCategory[category]["charactersKey"].Append(id);
    Json categories = ObjectOf("type", "CategoryCharactersDataHolder");
    for (const auto& [category, ids] : byCategory.AsObject()) {
        // Keys and values are parallel arrays: the value at an index belongs to the key at the
        // same index, so both must grow together.
        categories["categoryCharacters"]["keys"].Append(category);
        categories["categoryCharacters"]["values"].Append(ids);
    }
    return {{"Data/CharactersHolder.json", BytesOf(holder)},
            {"Data/CategoryCharactersDataHolder_android.json", BytesOf(categories)},
            {"Data/CategoryCharactersDataHolder_ios.json", BytesOf(categories)}};
}

}  // namespace

std::vector<Job> PlanCharacters(const Sources& sources) {
    const std::vector<Character> characters = ReadCharacterList(sources);
    std::vector<Job> jobs;
    for (const Character& character : characters) jobs.push_back(CharacterJob(sources, character));
    // The catalogue is built from the list alone, so the list is its only input.
    jobs.push_back(
        {Layout::CharacterList, {Layout::CharacterList}, [characters] { return BakeCatalogue(characters); }});
    if (sources.Has(Layout::LegacyMainTemplate)) jobs.push_back(LegacyStockJob(sources, characters));
    return jobs;
}

}  // namespace Tavo::Bake
