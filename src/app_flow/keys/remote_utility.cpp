/*
 * Fetches a remote text, parses it and hands it to the caller's reader, turning standard
 * exceptions into a logged false.
 */
#include "app_flow/keys/remote_utility.h"

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {

bool RemoteUtility::ReadJson(const AnalyticsKey& key, FunctionRef<void(const Json&)> read) {
    try {
        const std::string text = RemoteConfig::GetString(key);
        // Only the exact text {} counts as empty; with a space inside it would be parsed and read.
        if (text.empty() || text == "{}") {
            EngineLog::Warning(Format("RemoteConfig.GetString({0}) is Null or Empty", key));
            return false;
        }
        // The reader runs inside the try, so its exceptions also end in false, but whatever it
        // changed before throwing stays changed.
        read(Json::Parse(text));
        return true;
    } catch (const std::exception& failure) {
        EngineLog::Error(ExceptionText(failure));
        return false;
    }
}

}  // namespace Tavo::Plimsy
