#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace Tavo {

class IResolver;
class TypeInfo;

/// The rules under which JSON is read into described fields. As it stands, it is for the user's stored data.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Whether an unknown member is a mistake.
    virtual bool IsStrict() const { return false; }
    /// The object that a reference field names. Stored data holds no references.
    virtual Ref<Object> Resolve(const Json& /*reference*/, ObjectFilter /*wanted*/) { return nullptr; }
};

/// Runs `read`, and puts `place` in front of the message of a `FormatError`, so that it tells where the mistake is.
void ReadAt(std::string_view place, FunctionRef<void()> read);

/// Gives the copy that takes an object's place in a clone, or null when it was not cloned.
using Remapper = FunctionRef<Object*(Tracked*)>;

/// What can be done with the values of one C++ type. Pointers are to such values.
struct ValueType {
    const std::type_info* cppType;
    void (*read)(const Json& json, void* value, ReadContext& context);
    Json (*write)(const void* value);
    void (*assign)(const void* from, void* to);
    /// Null when the values hold no references.
    void (*remap)(void* value, Remapper remapper);
    /// How many numbers an animation sees in a value: 1 for a float, int, bool or enumeration, 4 for a colour.
    int channels;
    float (*getChannel)(const void* value, int channel);
    void (*setChannel)(void* value, int channel, float number);
    /// Set for described records.
    const TypeInfo& (*record)();
};

/// One stored field, or a getter and setter that stand for one. `instance` points to an object of `owner`'s type.
class FieldInfo {
public:
    FieldInfo(std::string_view fieldName, const TypeInfo& declaredBy, const ValueType& type)
        : name(fieldName), owner(declaredBy), valueType(type) {}
    virtual ~FieldInfo() = default;

    virtual void View(const void* instance, FunctionRef<void(const void* value)> view) const = 0;
    virtual void Edit(void* instance, FunctionRef<void(void* value)> edit) const = 0;

    const std::string name;
    const TypeInfo& owner;
    const ValueType& valueType;
};

/// The one value that a method called by name may get. A method without a parameter ignores it.
using Argument = std::variant<std::monostate, bool, int, float, Vector2, std::string, Ref<Object>>;

/// A method that can be called by name.
struct MethodInfo {
    std::string name;
    std::function<void(void* instance, const Argument& argument)> call;
};

/// All that a type's `Describe` function said. `instance` always points to an object of exactly this C++ type, and
/// every operation includes the bases.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    const std::string& FullName() const { return fullName; }
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }

    /// Whether the object is of this type or a subclass.
    bool Accepts(const Object& object) const { return filter && filter(object); }
    ObjectFilter Filter() const { return filter; }
    /// A default-constructed object. Throws when the type is no `Object` or cannot be made so.
    std::unique_ptr<Object> Create() const;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// In the order of description, those of the bases first.
    std::vector<const FieldInfo*> Fields() const;
    /// `instance` as an object of `level`, which is this type or one of its bases.
    void* Upcast(void* instance, const TypeInfo& level) const;

    /// Absent members keep their values.
    void Read(void* instance, const Json& json, ReadContext& context) const;
    Json Write(void* instance) const;
    void Copy(void* from, void* to, Remapper remapper) const;
    void Remap(void* instance, Remapper remapper) const;

    bool HasMethod(std::string_view methodName) const;
    /// False when there is no such method.
    bool Call(void* instance, std::string_view methodName, const Argument& argument = {}) const;
    /// Calls the injection methods, those of the bases first.
    void Inject(void* instance, IResolver& resolver) const;

private:
    template <class T>
    friend class Type;
    using Hook = std::function<void(void*)>;

    /// Visits the bases first, each with the instance as an object of its type.
    void ForEachLevel(void* instance, FunctionRef<void(const TypeInfo&, void*)> visit) const;
    void RunHooks(void* instance, Hook TypeInfo::* hook) const;

    std::string fullName;
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    ObjectFilter filter = nullptr;
    Object* (*create)() = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<MethodInfo> methods;
    Hook beforeWrite;
    Hook afterRead;
    std::function<void(void*, IResolver&)> inject;
};

/// An object's address as an instance for the operations of its `GetType()`.
inline void* InstanceOf(const Object& object) { return const_cast<void*>(dynamic_cast<const void*>(&object)); }

/// Calls a described method of the object; false when it has none of that name.
inline bool CallMethod(Object& object, std::string_view name, const Argument& argument = {}) {
    return object.GetType().Call(InstanceOf(object), name, argument);
}

/// One number inside a described field, found once and then read and written quickly; what animations drive.
class NumberField {
public:
    /// `path` is a field ("speed", "enabled"), a channel of one ("color.a", "localPosition.x"), or leads through
    /// records ("emission.rate"). A rotation's channels are its Euler angles.
    static std::optional<NumberField> Find(const TypeInfo& type, std::string_view path);

    /// The object is of the type that the field was found in.
    float Get(const Object& object) const;
    void Set(Object& object, float number) const;
    /// The type of the whole field that the number is part of.
    const ValueType& FieldType() const { return steps.back().field->valueType; }

private:
    struct Step {
        const TypeInfo* type;
        const FieldInfo* field;
    };

    float Get(size_t step, const void* instance) const;
    void Set(size_t step, void* instance, float number) const;

    std::vector<Step> steps;
    int channel = 0;
};

/// The described types.
namespace Types {

/// The entry of a C++ type; one that was never described has only its names.
TypeInfo& Entry(const std::type_info& type);
/// By full name, or by its end ("Button", "Legacy.UIButton"); among several, the one described first.
const TypeInfo* Find(std::string_view name);

}  // namespace Types
}  // namespace Tavo
