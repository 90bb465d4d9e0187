/*
 * Fetches a JSON document over the network and keeps the last good one in memory for the rest of
 * the program. Fetch sends the attributes as query parameters; when the request ends, Adopt tries
 * to parse the answer, and FetchCompleted then tells listeners which document is now in force. The
 * address must be set before Fetch, which reads it at once.
 */
#include "engine/net/remote_config_service.h"

#include "engine/core/bytes.h"
#include "engine/core/numbers.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace Tavo {
namespace {

std::string serviceAddress;
// Replaced as a whole and never altered, so whoever holds the pointer from Config keeps reading
// the old document after a new one arrives.
std::shared_ptr<const RemoteDocument> document;

std::string PlainText(const Json& value) { return value.IsText() ? value.AsText() : value.Print(); }

void AppendAttributes(std::string& url, std::string_view prefix, const Json& attributes) {
    if (!attributes.IsObject()) return;
    for (const auto& [name, value] : attributes.AsObject()) {
        // An address that already has a query is extended: "?v=1" goes on with "&user.NAME=",
        // while one without gets "?" before its first parameter.
        url += url.find('?') == std::string::npos ? '?' : '&';
        url.append(prefix).append(Url::Escape(name)).append("=").append(Url::Escape(PlainText(value)));
    }
}

bool Adopt(const WebRequest& request) {
    if (!request.Error().empty()) return false;
    try {
        // The assignment happens only after the constructor has succeeded, so an answer that does
        // not parse leaves the former document in place.
        document = std::make_shared<const RemoteDocument>(request.Text());
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

}  // namespace

RemoteDocument::RemoteDocument(std::string_view json) : values(Json::Parse(json)) {
    if (!values.IsObject()) throw FormatError("A configuration must be a JSON object");
}

std::string RemoteDocument::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = values.Find(key);
    return value && !value->IsNull() ? PlainText(*value) : std::string(fallback);
}

int RemoteDocument::GetInt(std::string_view key, int fallback) const {
    // Goes through text, so the number 5 and the text "5" are parsed alike. The fallback is used
    // when parsing gives no value.
    return ParseInt(GetString(key, "")).value_or(fallback);
}

float RemoteDocument::GetFloat(std::string_view key, float fallback) const {
    return ParseFloat(GetString(key, "")).value_or(fallback);
}

bool RemoteDocument::GetBool(std::string_view key, bool fallback) const {
    return ParseBool(GetString(key, "")).value_or(fallback);
}

std::vector<std::string> RemoteDocument::GetKeys() const {
    std::vector<std::string> keys;
    for (const Json::Member& member : values.AsObject()) keys.push_back(member.name);
    return keys;
}

void RemoteConfigService::SetAddress(std::string address) { serviceAddress = std::move(address); }

const std::string& RemoteConfigService::Address() { return serviceAddress; }

void RemoteConfigService::Fetch(const Json& userAttributes, const Json& appAttributes) {
    std::string url = serviceAddress;
    AppendAttributes(url, "user.", userAttributes);
    AppendAttributes(url, "app.", appAttributes);

    const auto request = std::make_shared<WebRequest>(url);
    // Refusing only notes the error. The request is still sent below, so listeners hear of the
    // failure through the usual completion and not inside this call.
    if (!Url::IsConfidential(serviceAddress)) request->Refuse("The configuration has no https address");
    request->Send([](const WebRequest& finished) {
        if (Adopt(finished)) return FetchCompleted(ConfigOrigin::Remote, ConfigRequestStatus::Success);
        FetchCompleted(document ? ConfigOrigin::Cached : ConfigOrigin::Default, ConfigRequestStatus::Failed);
    });
}

std::shared_ptr<const RemoteDocument> RemoteConfigService::Config() { return document; }

}  // namespace Tavo
