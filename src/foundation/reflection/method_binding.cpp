/*
 * Keeps one list of bindable methods for the program and searches it by owner, name and flags. The
 * nearest type wins over its bases, and within a type the method registered first.
 */
#include "foundation/reflection/method_binding.h"

#include <deque>

#include "foundation/reflection/reflection_utils.h"

namespace Tavo::ToolKit::ReflectionUtils {
namespace {

std::deque<BindableMethod>& Methods() {
    // A deque does not move its elements when it grows at the end, so pointers from FindMethod
    // outlast later registrations.
    static std::deque<BindableMethod> methods;
    return methods;
}

}  // namespace

void RegisterMethod(BindableMethod method) { Methods().push_back(std::move(method)); }

const BindableMethod* FindMethod(const TypeInfo& type, std::string_view name, int flags) {
    const bool ignoreCase = (flags & MemberSearch::IgnoreCase) != 0;
    for (const BindableMethod& method : Methods()) {
        // All of the method's traits must be asked for: a public static one has 16 | 8 = 24, so
        // flags of 16 alone pass it over.
        const bool wanted = (method.traits & flags) == method.traits;
        if (method.owner == &type && wanted && NamesMatch(method.name, name, ignoreCase)) return &method;
    }
    return type.Base() ? FindMethod(*type.Base(), name, flags) : nullptr;
}

}  // namespace Tavo::ToolKit::ReflectionUtils
