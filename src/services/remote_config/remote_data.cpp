/*
 * Holds one cross-promotion record in a file-level variable, filled from the caller's default and
 * then, if there is a remote text that parses, from that text. Initialize reads RemoteConfig once,
 * so a value that arrives later shows only after another call.
 */
#include "services/remote_config/remote_data.h"

#include "engine/core/bytes.h"
#include "engine/core/json.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit {
namespace {

std::optional<CrossPromo> crossPromo;

}  // namespace

// Category names and position texts are taken as they stand, while an unknown project name rejects
// the whole record.
CrossPromo CrossPromo::Parse(std::string_view json) {
    const Json document = Json::Parse(json);
    CrossPromo record;
    for (const auto& [name, categories] : document.At("Positions").AsObject()) {
        const auto project = ParseEnum<Project>(name);
        if (!project) throw FormatError("There is no project " + name);
        for (const auto& [category, positions] : categories.AsObject())
            record.Positions[*project].Set(category, positions.AsText());
    }
    return record;
}

AnalyticsKey RemoteData::CrossPromoPositionKey() { return VrkAnalyticsKey("cp", "Position"); }

void RemoteData::Initialize(std::optional<CrossPromo> defaultCrossPromo) {
    crossPromo = std::move(defaultCrossPromo);
    // Parse returns a complete record before the assignment, so a text that fails midway leaves
    // the default untouched.
    Guarded([] {
        const std::string text = RemoteConfig::GetString(CrossPromoPositionKey());
        if (!text.empty()) crossPromo = CrossPromo::Parse(text);
    });
}

const std::optional<CrossPromo>& RemoteData::GetCrossPromo() { return crossPromo; }

// Initialize does not fall back to this by itself; a caller has to pass it in.
CrossPromo RemoteDataDefaultValues::CrossPromoDefault() {
    CrossPromo record;
    record.Positions[Project::Olvenac] = {
        {"Other", "1,9"},     {"Cars", "1,9"},    {"Forest", "1,7"},       {"Digits", "1,9"},     {"NewYear", "1"},
        {"Ocean", "1"},       {"Nature", "2,8"},  {"Zoo", "1,7"},          {"Letters", "1,7,15"}, {"Pets", "1,7"},
        {"Halloween", "0,6"}, {"Farm", "1,9"},    {"FirstDrawing", "1,7"}, {"Favorite", "2,6"},   {"Mission", "1,7"},
        {"Cute", "1,7"},      {"Animals", "1,7"}, {"FairyTale", "1,7"},
    };
    return record;
}

}  // namespace Tavo::ToolKit
