#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/type.h"

/// Turns named methods into callbacks with their own signatures. `T` is a std::function, and is left empty when there
/// is no such method or it has another signature.
namespace Tavo::ToolKit::ReflectionUtils {

/// The bits that say which members a search by name looks at.
namespace MemberSearch {
inline constexpr int IgnoreCase = 1;
inline constexpr int Instance = 4;
inline constexpr int Static = 8;
inline constexpr int Public = 16;
inline constexpr int NonPublic = 32;
}  // namespace MemberSearch

inline constexpr int AnyMember =
    MemberSearch::Instance | MemberSearch::Static | MemberSearch::Public | MemberSearch::NonPublic;

/// A method that can be bound by name.
struct BindableMethod {
    const TypeInfo* owner;
    std::string name;
    /// Instance or Static, with Public or NonPublic.
    int traits;
    /// A std::function of the method's signature; nothing when the target does not suit the method.
    std::function<std::any(const Ref<Object>& target)> bind;
};

void RegisterMethod(BindableMethod method);

template <class Owner, class Result, class... Args>
void RegisterMethod(std::string name, Result (*function)(Args...), int access = MemberSearch::Public) {
    const auto bind = [function](const Ref<Object>&) -> std::any { return std::function(function); };
    RegisterMethod({&TypeOf<Owner>(), std::move(name), MemberSearch::Static | access, bind});
}

template <class Owner, class Result, class... Args>
void RegisterMethod(std::string name, Result (Owner::*method)(Args...), int access = MemberSearch::Public) {
    const auto bind = [method](const Ref<Object>& target) -> std::any {
        const Ref<Owner> self = target.As<Owner>();
        if (!self) return {};
        return std::function(
            [self, method](Args... args) -> Result { return ((*self).*method)(std::forward<Args>(args)...); });
    };
    RegisterMethod({&TypeOf<Owner>(), std::move(name), MemberSearch::Instance | access, bind});
}

/// Looks in the type and then in its bases; null when there is none.
const BindableMethod* FindMethod(const TypeInfo& type, std::string_view name, int flags);

/// A static method needs no target.
template <class T>
T GetDelegate(const BindableMethod* method, const Ref<Object>& target = nullptr) {
    const std::any bound = method ? method->bind(target) : std::any();
    const T* callback = std::any_cast<T>(&bound);
    return callback ? *callback : T();
}

template <class T>
T GetDelegate(const TypeInfo& type, std::string_view name, int flags) {
    return GetDelegate<T>(FindMethod(type, name, flags));
}

template <class T>
T GetDelegate(const Ref<Object>& target, std::string_view name, int flags) {
    return GetDelegate<T>(FindMethod(target->GetType(), name, flags), target);
}

/// Among all members of a type or of an object.
template <class T, class Source, std::same_as<bool> Flag = bool>
T GetDelegate(const Source& source, std::string_view name, Flag ignoreCase = false) {
    return GetDelegate<T>(source, name, AnyMember | (ignoreCase ? MemberSearch::IgnoreCase : 0));
}

}  // namespace Tavo::ToolKit::ReflectionUtils
