#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_info.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "foundation/collections/sequence.h"

namespace Tavo::ToolKit {

/// A described class or a registered enumeration.
struct ReflectedType {
    /// With its namespaces, joined by dots.
    std::string FullName;
    const TypeInfo* Class = nullptr;
    const EnumInfo* Enum = nullptr;

    bool IsEnum() const { return Enum != nullptr; }
};

/// One body of code, and the types that it defines.
struct CachedAssemblyInfo {
    std::string Assembly;
    std::vector<ReflectedType> Types;
};

/// Finds types by name or by a test. It knows those that were registered before its first use.
namespace ReflectionUtils {

using TypeTest = std::function<bool(const ReflectedType&)>;

void RegisterEnum(const std::type_info& type, const EnumInfo& info);

/// Makes enumerations known by name, as `RegisterTypes` does for classes.
template <DescribedEnum... E>
void RegisterEnums() {
    (RegisterEnum(typeid(E), DescribeEnum(E())), ...);
}

/// The app is linked as one program, so there is one entry.
const std::vector<CachedAssemblyInfo>& AssemblyInfos();

/// By full name; null when there is none. An empty test accepts all.
const ReflectedType* FindType(std::string_view name, const TypeTest& predicate, bool ignoreCase = false);

/// Takes nothing but a bool, since a test without captures would convert to one.
template <std::same_as<bool> Flag = bool>
const ReflectedType* FindType(std::string_view name, Flag ignoreCase = false) {
    return FindType(name, nullptr, ignoreCase);
}

Sequence<const ReflectedType*> FindTypes(TypeTest predicate);

/// Those that derive from the base, directly or not.
Sequence<const ReflectedType*> GetSubclasses(const TypeInfo& baseType);

template <class T>
Sequence<const ReflectedType*> GetSubclasses() {
    return GetSubclasses(TypeOf<T>());
}

/// In the order of declaration. Throws std::invalid_argument for a class.
std::vector<EnumInfo::Item> GetEnumItems(const ReflectedType& enumType);

/// The name with its type arguments, and without any namespaces: "Ref<Mesh>".
std::string GetCSharpName(const std::type_info& type);

/// Compares names that are written in ASCII.
bool NamesMatch(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace ReflectionUtils
}  // namespace Tavo::ToolKit
