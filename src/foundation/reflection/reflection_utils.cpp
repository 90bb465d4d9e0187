/*
 * Gathers the registered enumerations and the described classes into one list, and answers
 * searches by name, test or base class from it. The list is built when a search first needs it and
 * is not changed afterwards, so the pointers handed out stay valid. The finders share one lazy
 * walk, which applies the test as it goes.
 */
#include "foundation/reflection/reflection_utils.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/strings.h"
#include "engine/core/type_list.h"

namespace Tavo::ToolKit::ReflectionUtils {
namespace {

// Set up before any dynamic initialiser runs, so static objects in other files can register
// enumerations early.
constinit std::vector<ReflectedType> enumerations;

CachedAssemblyInfo ReadProgram() {
    // Copies the enumerations in ahead of the classes, so a name search meets them first.
    CachedAssemblyInfo program{"plimsy", enumerations};
    for (const TypeInfo* type : Types::All()) program.Types.push_back({type->FullName(), type});
    return program;
}

}  // namespace

void RegisterEnum(const std::type_info& type, const EnumInfo& info) {
    enumerations.push_back({FullTypeName(type), nullptr, &info});
}

const std::vector<CachedAssemblyInfo>& AssemblyInfos() {
    static const std::vector<CachedAssemblyInfo> assemblyInfos{ReadProgram()};
    return assemblyInfos;
}

const ReflectedType* FindType(std::string_view name, const TypeTest& predicate, bool ignoreCase) {
    const auto named = [&](const ReflectedType* type) {
        return NamesMatch(type->FullName, name, ignoreCase) && (!predicate || predicate(*type));
    };
    return FindTypes(nullptr).Where(named).FirstOrDefault();
}

Sequence<const ReflectedType*> FindTypes(TypeTest predicate) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<const ReflectedType*>([predicate = std::move(predicate)]() -> Generator<const ReflectedType*> {
        for (const CachedAssemblyInfo& assembly : AssemblyInfos()) {
            for (const ReflectedType& type : assembly.Types) {
                if (!predicate || predicate(type)) co_yield &type;
            }
        }
    });
}

Sequence<const ReflectedType*> GetSubclasses(const TypeInfo& baseType) {
    // Holds the base by reference, so its TypeInfo must outlive the sequence.
    return FindTypes([&baseType](const ReflectedType& type) {
        for (const TypeInfo* level = type.Class; level; level = level->Base()) {
            // Tests the base of each level and not the level itself, so a type is not its own
            // subclass. An enumeration has no class and never enters the loop.
            if (level->Base() == &baseType) return true;
        }
        return false;
    });
}

std::vector<EnumInfo::Item> GetEnumItems(const ReflectedType& enumType) {
    if (!enumType.IsEnum()) throw std::invalid_argument(enumType.FullName + " is not an enumeration");
    return {enumType.Enum->Items().begin(), enumType.Enum->Items().end()};
}

std::string GetCSharpName(const std::type_info& type) {
    std::string name;
    for (const char letter : FullTypeName(type)) {
        if (letter == '>' && name.ends_with(' ')) name.pop_back();
        name += letter;
        // A dot ends a namespace, so the text back to the last opening bracket or space goes.
        // "Tavo.Ref<Tavo.Mesh>" is emptied at the first dot, where npos + 1 gives 0, cut to "Ref<"
        // at the second, and ends as "Ref<Mesh>".
        if (letter == '.') name.erase(name.find_last_of("< (") + 1);
    }
    return name;
}

bool NamesMatch(std::string_view a, std::string_view b, bool ignoreCase) {
    return ignoreCase ? Strings::ToLower(a) == Strings::ToLower(b) : a == b;
}

}  // namespace Tavo::ToolKit::ReflectionUtils
