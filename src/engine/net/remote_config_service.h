#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/core/event.h"
#include "engine/core/json.h"

namespace Tavo {

/// Where the current configuration came from.
enum class ConfigOrigin { Default, Cached, Remote };

/// How a fetch has ended.
enum class ConfigRequestStatus { None, Failed, Success, Pending };
TAVO_ENUM(ConfigRequestStatus, None, Failed, Success, Pending)

/// A fetched configuration: the members of one JSON object. A value is read as whatever it can be converted to.
class RemoteDocument {
public:
    /// Throws `FormatError` unless the text is a JSON object.
    explicit RemoteDocument(std::string_view json);

    /// A value that is no text gives its JSON.
    std::string GetString(std::string_view key, std::string_view fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

    bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
    std::vector<std::string> GetKeys() const;

private:
    Json values;
};

/// Fetches the app's configuration as one JSON document. It may hold secrets, so it is fetched only over https or
/// from this machine, and never stored.
namespace RemoteConfigService {

/// Without an address every fetch fails, and nothing is sent.
void SetAddress(std::string address);
const std::string& Address();

/// The members of both objects go along as the query parameters "user.NAME" and "app.NAME".
void Fetch(const Json& userAttributes, const Json& appAttributes);
/// Raised on a later frame than the fetch.
inline Event<ConfigOrigin, ConfigRequestStatus> FetchCompleted;

/// The last document that arrived; null before the first.
std::shared_ptr<const RemoteDocument> Config();

}  // namespace RemoteConfigService
}  // namespace Tavo
