/*
 * Reads XML text into a tree of elements and turns that tree into JSON that fits a record. XML
 * doesn't mark its values with types, so `XmlToJson` first grows a sample of the record by passing
 * JSON through `readAndWrite`. `Convert` then walks elements and sample side by side, and the
 * sample decides what each element becomes.
 */
#include "engine/net/xml.h"

#include <pugixml.hpp>

#include "engine/core/numbers.h"

namespace Tavo {
namespace {

constexpr int MaxDepth = 64;
/// How many lists may lie inside each other in a record.
constexpr int MaxListDepth = 4;

// The root counts as depth 0, so 65 levels pass and the next throws. This bounds the recursion
// here and in `Convert`.
XmlElement Copy(const pugi::xml_node& node, int depth) {
    if (depth > MaxDepth) throw FormatError("The XML is nested too deeply");
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(Copy(child, depth + 1));
    return element;
}

/// Gives every list one item, which reading turns into a sample of its kind.
Json WithSampleItems(const Json& shape) {
    if (shape.IsArray()) return Json::Array{shape.AsArray().empty() ? Json() : WithSampleItems(shape.AsArray()[0])};
    if (!shape.IsObject()) return shape;
    Json::Members members = shape.AsObject();
    for (Json::Member& member : members) member.value = WithSampleItems(member.value);
    return members;
}

Json Convert(const XmlElement& element, const Json& shape) {
    if (shape.IsArray()) {
        Json::Array items;
        for (const XmlElement& child : element.children)
            items.push_back(Convert(child, shape.AsArray().empty() ? Json() : shape.AsArray()[0]));
        return items;
    }
    if (shape.IsObject()) {
        Json::Members members;
        // Elements that the sample has no field for are dropped.
        for (const XmlElement& child : element.children)
            if (const Json* field = shape.Find(child.name)) members.push_back({child.name, Convert(child, *field)});
        return members;
    }
    // Text converts only if it parses and the sample agrees: "7" stays a string in a string field.
    // Whole numbers are tried before doubles, which can't hold every 64-bit integer.
    if (const auto flag = ParseBool(element.text); flag && shape.IsBool()) return *flag;
    if (const auto whole = ParseInt64(element.text); whole && shape.IsNumber()) return *whole;
    if (const auto number = ParseDouble(element.text); number && shape.IsNumber()) return *number;
    return element.text;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        throw FormatError(std::string("Bad XML: ") + result.description());
    return Copy(document.document_element(), 0);
}

Json Detail::XmlToJson(const XmlElement& root, FunctionRef<Json(const Json&)> readAndWrite) {
    Json shape = readAndWrite(Json());
    // Each pass opens one more level, because a sample item's own lists come out empty until the
    // next pass fills them.
    for (int depth = 0; depth < MaxListDepth; ++depth) shape = readAndWrite(WithSampleItems(shape));
    return Convert(root, shape);
}

}  // namespace Tavo
