#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/codec.h"
#include "engine/core/resolver.h"
#include "engine/core/type_info.h"

namespace Tavo {

namespace Detail {

template <class T, class Value>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view fieldName, const TypeInfo& type, Value T::* pointer)
        : FieldInfo(fieldName, type, ValueTypeOf<Value>), member(pointer) {}

    void View(const void* instance, FunctionRef<void(const void*)> view) const override {
        view(&(static_cast<const T*>(instance)->*member));
    }
    void Edit(void* instance, FunctionRef<void(void*)> edit) const override {
        edit(&(static_cast<T*>(instance)->*member));
    }

private:
    Value T::* member;
};

template <class T, class Getter, class Setter>
class PropertyField final : public FieldInfo {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<const Getter&, T&>>;

    PropertyField(std::string_view fieldName, const TypeInfo& type, Getter get, Setter set)
        : FieldInfo(fieldName, type, ValueTypeOf<Value>), getter(get), setter(set) {}

    void View(const void* instance, FunctionRef<void(const void*)> view) const override {
        const Value& value = std::invoke(getter, *static_cast<T*>(const_cast<void*>(instance)));
        view(&value);
    }
    void Edit(void* instance, FunctionRef<void(void*)> edit) const override {
        Value value = std::invoke(getter, *static_cast<T*>(instance));
        edit(&value);
        std::invoke(setter, *static_cast<T*>(instance), std::move(value));
    }

private:
    Getter getter;
    Setter setter;
};

/// The argument as a `Parameter`; a default one when it is of another kind.
template <class Parameter>
Parameter ArgumentAs(const Argument& argument) {
    if constexpr (std::is_same_v<Parameter, Argument>) {
        return argument;
    } else if constexpr (std::is_arithmetic_v<Parameter> || std::is_enum_v<Parameter>) {
        Parameter number = Parameter();
        if (const auto* flag = std::get_if<bool>(&argument)) number = static_cast<Parameter>(*flag);
        if (const auto* whole = std::get_if<int>(&argument)) number = static_cast<Parameter>(*whole);
        if (const auto* real = std::get_if<float>(&argument)) Codec<Parameter>::SetChannel(number, 0, *real);
        return number;
    } else if constexpr (std::is_same_v<Parameter, Vector2>) {
        const auto* vector = std::get_if<Vector2>(&argument);
        return vector ? *vector : Vector2(0);
    } else if constexpr (std::is_base_of_v<RefBase, Parameter>) {
        using Target = std::remove_pointer_t<decltype(Parameter().Get())>;
        const auto* object = std::get_if<Ref<Object>>(&argument);
        return object && *object ? Ref<Object>((*object)->Select(&IsA<Target>)).template As<Target>() : Parameter();
    } else {
        const auto* text = std::get_if<std::string>(&argument);
        return text ? Parameter(*text) : Parameter();
    }
}

template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);
template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

}  // namespace Detail

/// What a type's `static void Describe(Type<T>& type)` fills in: its stored fields and named methods. Loading, cloning,
/// animating by name and calling by name all work from this one list.
///
/// A subclass that has a `Describe` of its own names its described base with `Base`; `Component` itself is implied.
template <class T>
class Type {
public:
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info.base = &TypeOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::* member) {
        info.fields.emplace_back(new Detail::MemberField<T, Value>(name, info, member));
        return *this;
    }

    /// A field behind a getter and a setter. While loading and cloning, the setter runs before `WhenCreated`.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        info.fields.emplace_back(new Detail::PropertyField<T, Getter, Setter>(name, info, getter, setter));
        return *this;
    }

    /// A method of no or one parameter, for messages, animation events and event lists in content.
    template <class Function>
    Type& Method(std::string_view name, Function method) {
        info.methods.push_back({std::string(name), [method](void* instance, [[maybe_unused]] const Argument& argument) {
                                    T& self = *static_cast<T*>(instance);
                                    if constexpr (std::is_invocable_v<Function, T&>) {
                                        std::invoke(method, self);
                                    } else {
                                        using Parameter = decltype(Detail::ParameterOf(method));
                                        std::invoke(method, self, Detail::ArgumentAs<Parameter>(argument));
                                    }
                                }});
        return *this;
    }

    /// The method through which a container hands a component its services, all as `Ref`s, before `WhenCreated`.
    template <class Class, class... Services>
    Type& Inject(void (Class::*construct)(Services...)) {
        info.inject = [construct](void* instance, [[maybe_unused]] IResolver& resolver) {
            (static_cast<T*>(instance)->*construct)(std::conditional_t<true, Dependency, Services>{resolver}...);
        };
        return *this;
    }

    /// Runs before the fields are written or copied.
    template <class Hook>
    Type& BeforeWrite(Hook hook) {
        info.beforeWrite = [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); };
        return *this;
    }

    /// Runs after the fields have been read or copied, also in templates. Other objects may not be read yet.
    template <class Hook>
    Type& AfterRead(Hook hook) {
        info.afterRead = [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); };
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    Type() : info(Types::Entry(typeid(T))) {
        if constexpr (std::is_base_of_v<Object, T>) {
            info.filter = &IsA<T>;
            if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Object* { return new T(); };
        }
        if constexpr (requires { typename T::ImpliedBase; }) {
            if constexpr (!std::is_same_v<typename T::ImpliedBase, T>) Base<typename T::ImpliedBase>();
        }
        if constexpr (requires { T::Describe(*this); }) {
            T::Describe(*this);
        } else if constexpr (requires { Detail::DescribedBy(&T::Describe); }) {
            Base<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        }
    }

    TypeInfo& info;
};

/// The description of `T`, made at the first request.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* const described = &Type<T>().info;
    return *described;
}

/// Makes the types known by name, so that content can use them.
template <class... T>
void RegisterTypes() {
    (TypeOf<T>(), ...);
}

}  // namespace Tavo
