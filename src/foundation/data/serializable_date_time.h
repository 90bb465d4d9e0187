#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/type.h"
#include "engine/core/wall_clock.h"

namespace Tavo::ToolKit {

/// A date and time, to the second, stored as a text that is the same in every locale.
struct SerializableDateTime {
    static constexpr std::string_view Pattern = "MM/dd/yyyy HH:mm:ss";

    static void Describe(Type<SerializableDateTime>& type) { type.Field("Value", &SerializableDateTime::Value); }

    explicit SerializableDateTime(std::string value = {}) : Value(std::move(value)) {}
    SerializableDateTime(DateTime time) : Value(FormatDateTime(time, Pattern)) {}

    /// `MinDateTime` for a text that cannot be read.
    operator DateTime() const { return ParseDateTime(Value, Pattern).value_or(MinDateTime); }

    const std::string& ToString() const { return Value; }

    std::string Value;
};

}  // namespace Tavo::ToolKit
