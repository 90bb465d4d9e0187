#pragma once

#include <string>
#include <string_view>

/// Rules about web addresses.
namespace Tavo::Url {

/// Writes every byte as %XX but the unreserved characters of RFC 3986 and those of `alsoKept`.
std::string Escape(std::string_view text, std::string_view alsoKept = {});

/// Whether the address names this machine.
bool IsLoopback(const std::string& url);
/// Whether a secret may be sent there: over https, or without leaving this machine.
bool IsConfidential(const std::string& url);
/// Whether both addresses have the same scheme, host and port.
bool HaveSameOrigin(const std::string& a, const std::string& b);

/// What follows the last "/", without query or fragment. A text without "/" is its own last segment.
std::string LastSegment(std::string_view url);

}  // namespace Tavo::Url
