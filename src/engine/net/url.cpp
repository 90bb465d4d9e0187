/*
 * Answers questions about web addresses, parsing them with libcurl's own parser so that a check
 * and the later connection agree on the host. The checks compare or inspect the Origin taken from
 * an address, and an address that does not parse fails each of them. Escape and LastSegment work
 * on plain text and accept anything.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <optional>

namespace Tavo::Url {
namespace {

/// Where an address leads, as the library that will connect to it understands it.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

std::optional<Origin> OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        std::string copy = text ? text : "";
        curl_free(text);
        return copy;
    };
    return Origin{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string Escape(std::string_view text, std::string_view alsoKept) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c) || alsoKept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

bool IsLoopback(const std::string& url) {
    const auto origin = OriginOf(url);
    if (!origin) return false;
    if (origin->host == "localhost" || origin->host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, origin->host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

bool IsConfidential(const std::string& url) {
    const auto origin = OriginOf(url);
    return origin && (origin->scheme == "https" || IsLoopback(url));
}

bool HaveSameOrigin(const std::string& a, const std::string& b) {
    const auto origin = OriginOf(a);
    // Two addresses that both fail to parse would compare equal as empty optionals, so the first
    // must exist.
    return origin && origin == OriginOf(b);
}

std::string LastSegment(std::string_view url) {
    // The query goes first because it may hold a "/" itself: "a/b.pak?p=x/y" gives "b.pak".
    // Without any "/", npos + 1 wraps to 0 and keeps the whole text.
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(url.rfind('/') + 1));
}

}  // namespace Tavo::Url
