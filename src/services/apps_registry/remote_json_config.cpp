/*
 * Saves a record's JSON on the device and remembers, in the local preferences, the format number
 * it was saved with. Loading consults that number before it trusts the file, so the number and the
 * file have to change together.
 */
#include "services/apps_registry/remote_json_config.h"

#include "engine/core/engine_log.h"
#include "engine/core/type_name.h"
#include "foundation/text/string_extensions.h"
#include "services/keys/analytics_key.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::ToolKit {

std::string RemoteJsonConfigBase::FormatIterationLocalPrefsKey() const {
    return VrkAnalyticsKey(LocalPrefsTopic(), "formatIteration", StoreDependent()).ToString();
}

bool RemoteJsonConfigBase::CanUseCachedConfig() const {
    // Only an equal number passes: with format 2, a stored 1 or 3 makes loading skip the saved
    // file and go on to the packaged one.
    return LocalPrefs::GetInt(FormatIterationLocalPrefsKey()) == FormatIteration();
}

bool RemoteJsonConfigBase::SaveToFile(const Path& filePath) {
    try {
        // Text kept from the server is written as received; a record without such text is
        // serialized instead.
        Files::Write(filePath, fileContent.empty() ? ToRecordJson().Print(true) : fileContent);
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
    // The number is stored after the write has succeeded. Done earlier, a failed write would leave
    // an old file that counts as the new format.
    if (!CanUseCachedConfig()) {
        LocalPrefs::SetInt(FormatIterationLocalPrefsKey(), FormatIteration());
        LocalPrefs::Save();
    }
    // Dropped only after success, so a retry still has the original text. Later saves serialize
    // the record and thus include changes made to it.
    fileContent.clear();
    return true;
}

void RemoteJsonConfigBase::LogException(const std::exception& exception) {
    using StringExtensions::WithTime;
    EngineLog::Error(WithTime("<size=12><color=red><b> === VRK EXCEPTION: ===</b></color></size>"));
    EngineLog::Error(std::string("<size=12><color=yellow><b>message: </b></color></size>") + exception.what());
    // `typeid` on a reference to a polymorphic type gives the type actually thrown, not
    // std::exception.
    EngineLog::Error("<size=12><color=teal><b>source: </b></color></size>" + FullTypeName(typeid(exception)));
    EngineLog::Error(WithTime("<size=12><color=red><b>===================</b></color></size>"));
}

}  // namespace Tavo::ToolKit
