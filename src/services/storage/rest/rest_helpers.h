#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "engine/net/xml.h"
#include "services/storage/rest/debug.h"

namespace Tavo::ToolKit {

using TextMap = OrderedMap<std::string, std::string>;

/// The query of an address.
class QueryParams {
public:
    /// Throws for a key that is already there.
    void AddParam(const std::string& key, std::string value) { parameters.Add(key, std::move(value)); }
    /// "?key=value&...", escaped; empty without parameters.
    std::string ToString() const;

private:
    TextMap parameters;
};

/// Joins addresses. Nothing is escaped.
namespace UrlHelper {

std::string BuildQuery(std::string base, const std::optional<TextMap>& queryParams,
                       const std::vector<std::string>& paths);
std::string BuildQuery(std::string base, const std::string& query, const std::vector<std::string>& paths);

}  // namespace UrlHelper

/// A list that is one page of a longer one.
template <class T>
class INestedResults {
public:
    virtual ~INestedResults() = default;

    virtual std::string GetArrayField() const = 0;
    virtual std::string GetCountField() const = 0;
    virtual void SetArray(std::vector<T> array) = 0;
    virtual void SetCount(std::uint32_t count) = 0;
};

/// A page as {"count": ..., "results": [...]}.
template <class T>
class NestedResults : public INestedResults<T> {
public:
    static void Describe(Type<NestedResults>& type) {
        type.Field("count", &NestedResults::count).Field("results", &NestedResults::results);
    }

    std::string GetArrayField() const override { return "results"; }
    std::string GetCountField() const override { return "count"; }
    void SetArray(std::vector<T> array) override { results = std::move(array); }
    void SetCount(std::uint32_t value) override { count = value; }

    std::uint32_t count = 0;
    std::vector<T> results;
};

/// Records as JSON.
namespace JsonHelper {

template <class T>
std::optional<std::vector<T>> FromJsonArray(std::string_view json) {
    try {
        return FromJson<std::vector<T>>(Json::Parse(json));
    } catch (const FormatError& error) {
        FileStorage::Debug::LogError(
            {"Failed to parse json array of type:", ShortTypeName(typeid(T)), " Exception message: ", error.what()});
        return std::nullopt;
    }
}

/// The record itself knows under which name it holds the array.
template <class T>
T FromJsonNestedArray(std::string_view json, std::string_view /*namedArray*/) {
    return FromJson<T>(Json::Parse(json));
}

/// Leaves out the members that a server keeps itself: an empty "id", time stamps, version and row number.
Json WithoutSystemProperties(const Json& object);

template <class T>
std::string ToJsonExcludingSystemProperties(const T& object) {
    return WithoutSystemProperties(ToJson(object)).Print();
}

}  // namespace JsonHelper

/// Packaged XML. What is missing or bad throws.
namespace XmlHelper {

std::string LoadResourceText(std::string_view name);
XmlElement LoadResourceDocument(std::string_view name);
/// A file of the content, by path and extension.
std::string LoadAsset(std::string_view path, std::string_view extension);
using Tavo::FromXml;

}  // namespace XmlHelper

/// Finds an object's described members by name. A description does not tell fields from properties.
namespace ReflectionHelper {

template <class T>
const FieldInfo* GetField(const T& object, std::string_view name) {
    TypeOf<T>();
    return Types::Entry(typeid(object)).FindField(name);
}
template <class T>
const FieldInfo* GetProperty(const T& object, std::string_view name) {
    return GetField(object, name);
}
template <class T>
bool HasField(const T& object, std::string_view name) {
    return GetField(object, name) != nullptr;
}
template <class T>
bool HasProperty(const T& object, std::string_view name) {
    return HasField(object, name);
}

}  // namespace ReflectionHelper

namespace SignatureHelper {

/// The text's HMAC-SHA256 as Base64.
std::string Sign(ByteSpan key, std::string_view text);

}  // namespace SignatureHelper
}  // namespace Tavo::ToolKit
