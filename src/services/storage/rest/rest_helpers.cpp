/*
 * Holds the text work behind the REST requests: joining addresses and queries, stripping
 * server-kept members from JSON, reading packaged text and signing. A query can come from
 * QueryParams, which escapes it, or straight from a map through UrlHelper, which does not. The
 * functions share no state and can be called in any order.
 */
#include "services/storage/rest/rest_helpers.h"

#include <strings.h>

#include "engine/assets/resources.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"

namespace Tavo::ToolKit {
namespace {

// The "?" is written even for an empty map. QueryParams::ToString therefore tests for that case
// itself, while BuildQuery with a present but empty map ends the address in a bare "?".
std::string QueryText(const TextMap& parameters, bool escape) {
    std::string pairs;
    for (const auto& [key, value] : parameters) {
        if (!pairs.empty()) pairs += '&';
        pairs += escape ? Url::Escape(key) + '=' + Url::Escape(value) : key + '=' + value;
    }
    return '?' + pairs;
}

// Names are compared without regard to case, so "UpdatedAt" is dropped just like "updatedAt". The
// "id" test returns at once, because that member depends on its value and the others on their name
// alone.
bool IsSystemProperty(const Json::Member& member) {
    const auto isNamed = [&](const char* name) { return strcasecmp(member.name.c_str(), name) == 0; };
    if (isNamed("id")) return member.value == Json("");
    return std::ranges::any_of(std::array{"createdAt", "updatedAt", "version", "deleted", "ROW_NUMBER"}, isNamed);
}

}  // namespace

std::string QueryParams::ToString() const { return parameters.empty() ? "" : QueryText(parameters, true); }

std::string UrlHelper::BuildQuery(std::string base, const std::optional<TextMap>& queryParams,
                                  const std::vector<std::string>& paths) {
    return BuildQuery(std::move(base), queryParams ? QueryText(*queryParams, false) : "", paths);
}

std::string UrlHelper::BuildQuery(std::string base, const std::string& query, const std::vector<std::string>& paths) {
    // Guarantees a slash between the base and the first path; an empty base becomes "/".
    if (!base.ends_with('/')) base += '/';
    for (const std::string& path : paths) base += path.ends_with('/') ? path + '/' : path;
    return base + query;
}

Json JsonHelper::WithoutSystemProperties(const Json& object) {
    Json::Members members = object.AsObject();
    std::erase_if(members, IsSystemProperty);
    return members;
}

std::string XmlHelper::LoadResourceText(std::string_view name) {
    return std::string(Resources::Load<TextAsset>(name)->Text());
}

XmlElement XmlHelper::LoadResourceDocument(std::string_view name) { return XmlElement::Parse(LoadResourceText(name)); }

std::string XmlHelper::LoadAsset(std::string_view path, std::string_view extension) {
    // The two parts are joined as they are, so the extension has to bring its own dot.
    return std::string(AsText(Resources::Library().Read(std::string(path).append(extension))));
}

std::string SignatureHelper::Sign(ByteSpan key, std::string_view text) { return ToBase64(HmacSha256(key, text)); }

}  // namespace Tavo::ToolKit
