#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Tavo {

/// A JSON value whose object members keep their order. Asking for the wrong kind throws `FormatError`.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(float number);
    Json(double number);
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Json(T number) : Json(Whole{static_cast<std::int64_t>(number)}) {}
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    /// `Json(Json::Members{{"a", 1}, {"b", "text"}})`
    Json(Members members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `FormatError`, also for nesting so deep that walking it could exhaust the stack.
    static Json Parse(std::string_view text);
    /// Pretty text is indented by four spaces.
    std::string Print(bool pretty = false) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    /// The number must be whole.
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name; null when there is none, or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of that name, which must exist.
    const Json& At(std::string_view name) const;
    /// The member of that name, added when missing. A null value becomes an object first.
    Json& operator[](std::string_view name);
    /// A null value becomes an array first.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    struct Whole {
        std::int64_t number;
    };
    explicit Json(Whole whole);

    friend struct JsonConversion;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

/// One name and value of a JSON object.
struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Tavo
