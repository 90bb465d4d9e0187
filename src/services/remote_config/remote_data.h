#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_info.h"
#include "engine/core/ordered_map.h"
#include "services/keys/analytics_key.h"

namespace Tavo::ToolKit {

/// The maker's product lines.
enum class Project { Platform, Pellwick, Olvenac, Harvella, Tindrel, Wistra, Caprello };
TAVO_ENUM(Project, Platform, Pellwick, Olvenac, Harvella, Tindrel, Wistra, Caprello)

/// Where in each category of each product line a promotion stands, as texts such as "1,7,15".
struct CrossPromo {
    OrderedMap<Project, OrderedMap<std::string, std::string>> Positions;

    /// Reads {"Positions": {project: {category: positions}}}; throws `FormatError` for anything else.
    static CrossPromo Parse(std::string_view json);
};

/// Records that remote configuration delivers as JSON.
namespace RemoteData {

AnalyticsKey CrossPromoPositionKey();

/// Reads the remote record; one that does not parse is logged.
void Initialize(std::optional<CrossPromo> defaultCrossPromo = {});
/// The remote record, else the default.
const std::optional<CrossPromo>& GetCrossPromo();

}  // namespace RemoteData

namespace RemoteDataDefaultValues {

CrossPromo CrossPromoDefault();

}  // namespace RemoteDataDefaultValues
}  // namespace Tavo::ToolKit
