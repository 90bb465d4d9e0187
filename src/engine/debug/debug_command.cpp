/*
 * Keeps a command's switches between runs: `Remember` loads each one as it is enrolled, and
 * `StoreFields` later writes the current values back.
 */
#include "engine/debug/debug_command.h"

#include "engine/platform/engine_prefs.h"

namespace Tavo {

void DebugCommand::StoreFields() const {
    for (const auto& [key, value] : fields) EnginePrefs::SetInt(key, *value);
}

void DebugCommand::Remember(std::string_view name, bool& field) {
    const Field& added = fields.emplace_back(Field{std::string(PrefsPrefix).append(name), &field});
    field = EnginePrefs::GetInt(added.key, field) != 0;
}

}  // namespace Tavo
