/*
 * Keeps named values in two maps, one for texts and one for objects. Numbers and flags pass
 * through GetVar and SetVar, so they are stored as text and parsed again at each read. A scope may
 * start without maps: getters treat a missing map like a missing name, and Store creates it at the
 * first value. Copies share only the maps that existed when they were made.
 */
#include "scenario/core/variable_scope.h"

#include "engine/core/numbers.h"

namespace Tavo::ToolKit {
namespace {

std::string TextKey(std::string_view name, bool addBrackets) {
    return addBrackets ? '[' + std::string(name) + ']' : std::string(name);
}

std::string ObjectKey(std::string_view name, bool addBrackets) {
    return addBrackets ? '{' + std::string(name) + '}' : std::string(name);
}

// The map pointer is taken by reference, so that a map created here stays in the scope.
template <class Map, class Value>
void Store(std::shared_ptr<Map>& map, const std::string& key, Value value) {
    if (key.empty()) return;
    if (!map) map = std::make_shared<Map>();
    map->Set(key, std::move(value));
}

}  // namespace

// Only a missing name gives the fallback; a stored empty text is returned as it is.
std::string VariableScope::GetVar(std::string_view name, std::string_view fallback, bool addBrackets) const {
    const std::string* value = Substitutes ? Substitutes->Find(TextKey(name, addBrackets)) : nullptr;
    return value ? *value : std::string(fallback);
}

int VariableScope::GetIntVar(std::string_view name, int fallback, bool addBrackets) const {
    return ParseInt(GetVar(name, "", addBrackets)).value_or(fallback);
}

float VariableScope::GetFloatVar(std::string_view name, float fallback, bool addBrackets) const {
    return ParseFloat(GetVar(name, "", addBrackets)).value_or(fallback);
}

// The fallback passes through as 1 or 0. A stored "2" is true, while "true" is not a number and
// gives the fallback.
bool VariableScope::GetBoolVar(std::string_view name, bool fallback, bool addBrackets) const {
    return GetIntVar(name, fallback ? 1 : 0, addBrackets) != 0;
}

// A stored null is an answer too, and does not give the fallback.
Ref<Object> VariableScope::GetObjVar(std::string_view name, Ref<Object> fallback, bool addBrackets) const {
    const Ref<Object>* value = ObjSubstitutes ? ObjSubstitutes->Find(ObjectKey(name, addBrackets)) : nullptr;
    return value ? *value : fallback;
}

void VariableScope::SetVar(std::string_view name, std::string value, bool addBrackets) {
    Store(Substitutes, TextKey(name, addBrackets), std::move(value));
}

void VariableScope::SetIntVar(std::string_view name, int value, bool addBrackets) {
    SetVar(name, ToText(value), addBrackets);
}

void VariableScope::SetFloatVar(std::string_view name, float value, bool addBrackets) {
    SetVar(name, ToText(value), addBrackets);
}

void VariableScope::SetBoolVar(std::string_view name, bool value, bool addBrackets) {
    SetVar(name, value ? "1" : "0", addBrackets);
}

void VariableScope::SetObjVar(std::string_view name, Ref<Object> value, bool addBrackets) {
    Store(ObjSubstitutes, ObjectKey(name, addBrackets), std::move(value));
}

}  // namespace Tavo::ToolKit
