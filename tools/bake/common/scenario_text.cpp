/*
 * Compiles scenario text, line by line, into lines whose @names are replaced by numbered object
 * fields. CompileLine finds the name, has the caller's finder turn it into a path, and SlotOf
 * gives that path its number. The numbers are positions in the scenario's list of objects, which
 * all lines share, so its order must not change afterwards.
 */
#include "bake/common/scenario_text.h"

#include <algorithm>
#include <sstream>

#include "bake/common/content_error.h"

namespace Tavo::Bake {
namespace {

constexpr const char* Blanks = " \t\r";
constexpr char FieldStart = '\3';
constexpr char FieldEnd = '\2';
/// Starts a path one step above the player.
constexpr const char* FromParent = "1☺";

// An @ counts only at the start of the line or after a space or tab: in "a@b @door" the second one
// is found.
std::size_t FindObjectWord(const std::string& line, std::size_t from) {
    std::size_t at = line.find('@', from);
    while (at != std::string::npos && at > 0 && line[at - 1] != ' ' && line[at - 1] != '\t')
        at = line.find('@', at + 1);
    return at;
}

// A path used before keeps its slot, so each path is listed once.
std::size_t SlotOf(const std::string& path, std::vector<std::string>& objects) {
    const auto slot = static_cast<std::size_t>(std::ranges::find(objects, path) - objects.begin());
    if (slot == objects.size()) objects.push_back(path);
    return slot;
}

std::string CompileLine(std::string line, const ObjectFinder& find, std::vector<std::string>& objects) {
    // On a line of blanks the search gives npos, and npos + 1 is 0, so the whole line goes. The \r
    // in Blanks takes care of Windows line ends.
    line.erase(line.find_last_not_of(Blanks) + 1);
    if (line.empty() || line.compare(line.find_first_not_of(Blanks), 2, "//") == 0) return {};

    const std::size_t start = FindObjectWord(line, 0);
    if (start == std::string::npos) return line;
    const std::size_t end = std::min(line.find_first_of(Blanks, start), line.size());
    if (FindObjectWord(line, end) != std::string::npos) {
        throw std::invalid_argument("a line has one object; put the others on indented lines below it");
    }

    const std::string name = line.substr(start + 1, end - start - 1);
    if (name.empty()) throw std::invalid_argument("a name must follow @");
    const std::size_t slot = SlotOf(FromParent + (name == "." ? "" : find(name)), objects);
    // If "door" is found at "Room/Door" and is the first object, "@door open" becomes "&object=0"
    // between the two field marks, followed by " open".
    return line.replace(start, end - start, fmt::format("{}&object={}{}", FieldStart, slot, FieldEnd));
}

}  // namespace

ScenarioAsset CompileScenario(const std::string& file, std::string_view text, const ObjectFinder& find) {
    ScenarioAsset scenario;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        try {
            // Comments and blank lines are kept as empty lines, so the count of lines so far also
            // gives the number for an error.
            scenario.lines.push_back(CompileLine(line, find, scenario.objects));
        } catch (const std::invalid_argument& error) {
            throw ContentError(file, fmt::format("line {}", scenario.lines.size() + 1), error.what());
        }
    }
    return scenario;
}

Json ToJson(const ScenarioAsset& scenario) {
    const Json::Array lines(scenario.lines.begin(), scenario.lines.end());
    const Json::Array patches(scenario.objects.begin(), scenario.objects.end());
    return Json::Members{
        {"type", "TextWithFieldsScriptable"}, {"Lines", lines}, {"Objects", Json::Members{{"patches", patches}}}};
}

}  // namespace Tavo::Bake
