/*
 * Holds JSON as a variant and leaves its text form to the nlohmann library. Parse builds that
 * library's tree under a depth limit and then copies it into Json values; Print converts the other
 * way and dumps the result. Parser errors are turned into FormatError, which the accessors also
 * throw, through Expect, for a value of another kind. Objects are plain vectors of members, which
 * keeps their order and makes a lookup a linear search.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/bytes.h"

namespace Tavo {
namespace {

using Document = nlohmann::ordered_json;

// From and To recurse once per level, so this bounds their stack use for parsed text. Values
// nested in code through Append are not counted.
constexpr int MaxDepth = 128;

// Variant is deduced as const or not, so the same helper gives the accessors a read-only reference
// and operator[] and Append a writable one.
template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw FormatError(std::string("expected ") + kind);
    return *held;
}

/// The double with the shortest digits that give this float, so that 0.1f prints as 0.1.
double Widen(float number) {
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    double wide = number;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

}  // namespace

/// Translates from and to the parser's own tree.
struct JsonConversion {
    static Json From(const Document& source) {
        if (source.is_boolean()) return source.get<bool>();
        // The narrow tests must come first, since is_number_integer also accepts unsigned numbers
        // and is_number accepts integers. 9223372036854775807 still fits the integer below;
        // 9223372036854775808 becomes a double.
        if (source.is_number_unsigned() && source.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
            return source.get<double>();
        }
        if (source.is_number_integer()) return source.get<std::int64_t>();
        if (source.is_number()) return source.get<double>();
        if (source.is_string()) return source.get<std::string>();
        if (source.is_array()) {
            Json::Array items;
            for (const Document& item : source) items.push_back(From(item));
            return items;
        }
        if (source.is_object()) {
            Json::Members members;
            for (const auto& member : source.items()) members.push_back({member.key(), From(member.value())});
            return members;
        }
        return {};
    }

    // The visit picks an operator() by the held alternative: null, arrays and members have their
    // own, and the template takes the other four.
    static Document To(const Json& source) { return std::visit(JsonConversion(), source.value); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }
    Document operator()(const Json::Array& items) const {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(To(item));
        return array;
    }
    Document operator()(const Json::Members& members) const {
        Document object = Document::object();
        // Assigning by name merges duplicates: members a=1, b=2, a=3 print as a=3, b=2.
        for (const auto& [name, value] : members) object[name] = To(value);
        return object;
    }
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
// Widening by digits makes Json(0.1f) equal Json(0.1); a plain conversion would store
// 0.10000000149011612.
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(Whole whole) : value(whole.number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        // Throwing here stops the parser before From walks the tree. Returning false instead would
        // silently drop the element.
        if (depth > MaxDepth) throw FormatError("The JSON is nested too deeply");
        return true;
    };
    try {
        return JsonConversion::From(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw FormatError(error.what());
    }
}

std::string Json::Print(bool pretty) const {
    // Invalid UTF-8 is printed as the replacement character, where the default handler would
    // throw. NaN and infinities come out as null.
    return JsonConversion::To(*this).dump(pretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}
bool Json::IsText() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }

// Integers beyond 2^53 may be rounded here; AsInteger returns them exactly.
double Json::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    return Expect<double>(value, "a number");
}

float Json::AsFloat() const { return static_cast<float>(AsNumber()); }

std::int64_t Json::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const double number = AsNumber();
    // 1e3 is held as a double and gives 1000, while 2.5 throws. NaN fails the first test, being
    // unequal to itself, and infinity the second, which also keeps the cast within range.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) throw FormatError("expected a whole number");
    return static_cast<std::int64_t>(number);
}

const std::string& Json::AsText() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(value, "an array"); }
const Json::Members& Json::AsObject() const { return Expect<Members>(value, "an object"); }

// The first match wins. The pointer leads into this value's own vector, so it is valid only until
// members are added or the value is replaced.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const Member& member : AsObject()) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) throw FormatError("\"" + std::string(name) + "\" is missing");
    return *member;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) value = Members();
    Members& members = Expect<Members>(value, "an object");
    for (Member& member : members) {
        if (member.name == name) return member.value;
    }
    // Growing the vector can move the members, so a reference from an earlier call must not be
    // used after a new name is added.
    return members.emplace_back(std::string(name), Json()).value;
}

void Json::Append(Json item) {
    if (IsNull()) value = Array();
    Expect<Array>(value, "an array").push_back(std::move(item));
}

// The alternatives must match as well, so Json(1) differs from Json(1.0), and the order of an
// object's members counts.
bool Json::operator==(const Json& other) const = default;

}  // namespace Tavo
