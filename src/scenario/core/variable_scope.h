#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace Tavo::ToolKit {

/// Keys carry their brackets: "[t]" for a text, "{arm}" for an object.
using TextVariables = OrderedMap<std::string, std::string>;
using ObjectVariables = OrderedMap<std::string, Ref<Object>>;

/// Text and object variables, which copies of a scope share. `addBrackets` wraps the name before it is used. Getters
/// answer the default for a missing or unparsable value; an empty name is never stored.
struct VariableScope {
    /// A scope with empty maps of its own.
    static VariableScope Fresh() { return {std::make_shared<TextVariables>(), std::make_shared<ObjectVariables>()}; }

    std::string GetVar(std::string_view name, std::string_view fallback = {}, bool addBrackets = false) const;
    int GetIntVar(std::string_view name, int fallback = 0, bool addBrackets = false) const;
    float GetFloatVar(std::string_view name, float fallback = 0, bool addBrackets = false) const;
    /// True for any whole number but 0.
    bool GetBoolVar(std::string_view name, bool fallback = false, bool addBrackets = false) const;
    Ref<Object> GetObjVar(std::string_view name, Ref<Object> fallback = nullptr, bool addBrackets = false) const;

    void SetVar(std::string_view name, std::string value, bool addBrackets = false);
    void SetIntVar(std::string_view name, int value, bool addBrackets = false);
    void SetFloatVar(std::string_view name, float value, bool addBrackets = false);
    void SetBoolVar(std::string_view name, bool value, bool addBrackets = false);
    void SetObjVar(std::string_view name, Ref<Object> value, bool addBrackets = false);

    std::shared_ptr<TextVariables> Substitutes;
    std::shared_ptr<ObjectVariables> ObjSubstitutes;
};

}  // namespace Tavo::ToolKit
