#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type.h"

namespace Tavo {

/// An element of an XML document, with all that it holds.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The document's root element. Throws `FormatError`; external entities are never read.
    static XmlElement Parse(std::string_view xml);
};

namespace Detail {

/// `readAndWrite` passes JSON through the record's type, which tells what kind of value each field holds.
Json XmlToJson(const XmlElement& root, FunctionRef<Json(const Json&)> readAndWrite);

}  // namespace Detail

/// Reads a described record. A field is the child element of its name, and a list's items are the children of that.
template <class T>
T FromXml(std::string_view xml) {
    return FromJson<T>(
        Detail::XmlToJson(XmlElement::Parse(xml), [](const Json& json) { return ToJson(FromJson<T>(json)); }));
}

}  // namespace Tavo
