/*
 * Carries out loading, saving, cloning, animating and calling by name, all from the lists of
 * fields and methods that a type's description filled in. Most operations walk the chain of bases
 * and convert the instance pointer at each step, since a base part may lie at another address than
 * the whole object. Fields are reached only through `View` and `Edit`, so plain members and
 * getter/setter pairs are handled alike. The entries themselves live in one registry, whose
 * containers are used under its mutex.
 */
#include "engine/core/type_info.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/bytes.h"
#include "engine/core/type_list.h"
#include "engine/core/type_name.h"

namespace Tavo {
namespace {

struct Registry {
    std::mutex mutex;
    // A deque, because adding at its end leaves the earlier entries where they are. Fields, bases
    // and the map below hold on to their addresses.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, TypeInfo*> byCppType;
};

/// Never destroyed: statics may use their types to the very end.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

// The end must start at a dot or be the whole name: "Button" matches "Tavo.Button" but not
// "Tavo.UIButton".
bool EndsWithWord(std::string_view fullName, std::string_view end) {
    return fullName.ends_with(end) &&
           (fullName.size() == end.size() || fullName[fullName.size() - end.size() - 1] == '.');
}

// The two sets of four letters share their numbers: "g" is found at 5 and gives 1, just like "y".
// Anything but a single known letter gives -1.
int ChannelNamed(std::string_view name) {
    if (name.size() != 1) return -1;
    const size_t index = std::string_view("xyzwrgba").find(name[0]);
    return index == std::string_view::npos ? -1 : static_cast<int>(index % 4);
}

}  // namespace

void ReadAt(std::string_view place, FunctionRef<void()> read) {
    try {
        read();
    } catch (const FormatError& error) {
        // Nested calls each add their place in front, so a mistake in `rate` inside `emission`
        // reads "emission: rate: ...".
        throw FormatError(std::string(place) + ": " + error.what());
    }
}

TypeInfo::TypeInfo(const std::type_info& type) : fullName(FullTypeName(type)), name(ShortTypeName(type)) {}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw FormatError(name + " cannot be created");
    return std::unique_ptr<Object>(create());
}

// The type's own fields are searched first, so one of them hides a base's field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field->name == fieldName) return field.get();
    }
    return base ? base->FindField(fieldName) : nullptr;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    auto all = base ? base->Fields() : std::vector<const FieldInfo*>();
    for (const auto& field : fields) all.push_back(field.get());
    return all;
}

// `level` must be on the chain of bases: the recursion stops only on meeting it, and would
// otherwise run past the last base.
void* TypeInfo::Upcast(void* instance, const TypeInfo& level) const {
    return &level == this ? instance : base->Upcast(toBase(instance), level);
}

void TypeInfo::ForEachLevel(void* instance, FunctionRef<void(const TypeInfo&, void*)> visit) const {
    if (base) base->ForEachLevel(toBase(instance), visit);
    visit(*this, instance);
}

// Taking the hook as a pointer to member lets one walk serve both kinds. Levels that set no such
// hook are skipped.
void TypeInfo::RunHooks(void* instance, Hook TypeInfo::* hook) const {
    ForEachLevel(instance, [hook](const TypeInfo& level, void* part) {
        if (level.*hook) (level.*hook)(part);
    });
}

void TypeInfo::Read(void* instance, const Json& json, ReadContext& context) const {
    for (const auto& [member, value] : json.AsObject()) {
        ReadAt(member, [&] {
            if (const FieldInfo* field = FindField(member)) {
                // The field may have been found in a base, and its accessors expect an object of
                // exactly the type that declared it.
                field->Edit(Upcast(instance, field->owner),
                            [&](void* to) { field->valueType.read(value, to, context); });
            } else if (context.IsStrict()) {
                throw FormatError(name + " has no such field");
            }
        });
    }
    RunHooks(instance, &TypeInfo::afterRead);
}

Json TypeInfo::Write(void* instance) const {
    RunHooks(instance, &TypeInfo::beforeWrite);
    Json json = Json::Members();
    ForEachLevel(instance, [&](const TypeInfo& level, void* part) {
        for (const auto& field : level.fields) {
            field->View(part, [&](const void* value) { json[field->name] = field->valueType.write(value); });
        }
    });
    return json;
}

void TypeInfo::Copy(void* from, void* to, Remapper remapper) const {
    RunHooks(from, &TypeInfo::beforeWrite);
    ForEachLevel(from, [&](const TypeInfo& level, void* source) {
        // Source and target are converted separately, as each has its own base part.
        void* target = Upcast(to, level);
        for (const auto& field : level.fields) {
            field->View(source, [&](const void* original) {
                field->Edit(target, [&](void* copy) {
                    field->valueType.assign(original, copy);
                    // Right after the assignment the copy still refers to the originals' objects,
                    // so remapping has to come second, and on the copy alone.
                    if (field->valueType.remap) field->valueType.remap(copy, remapper);
                });
            });
        }
    });
    RunHooks(to, &TypeInfo::afterRead);
}

void TypeInfo::Remap(void* instance, Remapper remapper) const {
    RunHooks(instance, &TypeInfo::beforeWrite);
    ForEachLevel(instance, [&](const TypeInfo& level, void* part) {
        for (const auto& field : level.fields) {
            // Fields without references are left out, which also keeps their setters from running
            // for nothing.
            if (field->valueType.remap)
                field->Edit(part, [&](void* value) { field->valueType.remap(value, remapper); });
        }
    });
    RunHooks(instance, &TypeInfo::afterRead);
}

bool TypeInfo::HasMethod(std::string_view methodName) const {
    return std::ranges::count(methods, methodName, &MethodInfo::name) > 0 || (base && base->HasMethod(methodName));
}

bool TypeInfo::Call(void* instance, std::string_view methodName, const Argument& argument) const {
    const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
    // A base is asked only when this level has no such method, and gets the instance as an object
    // of its own type.
    if (method == methods.end()) return base && base->Call(toBase(instance), methodName, argument);
    method->call(instance, argument);
    return true;
}

void TypeInfo::Inject(void* instance, IResolver& resolver) const {
    ForEachLevel(instance, [&](const TypeInfo& level, void* part) {
        if (level.inject) level.inject(part, resolver);
    });
}

// Each round resolves one part of the path. "emission.rate" records a step for `emission`, moves
// on to the record's description and records `rate` there. In "color.a" the value is no record, so
// the rest of the path must be a channel: "a" gives 3, which is accepted if the value has 4
// channels.
std::optional<NumberField> NumberField::Find(const TypeInfo& type, std::string_view path) {
    NumberField number;
    for (const TypeInfo* level = &type;;) {
        const size_t dot = path.find('.');
        const FieldInfo* field = level->FindField(path.substr(0, dot));
        if (!field) return std::nullopt;
        number.steps.push_back({level, field});

        const ValueType& value = field->valueType;
        // A path that ends on a whole field needs a single number there; a colour without a
        // channel is refused.
        if (dot == std::string_view::npos) return value.channels == 1 ? std::optional(number) : std::nullopt;
        path.remove_prefix(dot + 1);
        if (!value.record) {
            number.channel = ChannelNamed(path);
            return number.channel >= 0 && number.channel < value.channels ? std::optional(number) : std::nullopt;
        }
        level = &value.record();
    }
}

float NumberField::Get(const Object& object) const { return Get(0, InstanceOf(object)); }

void NumberField::Set(Object& object, float number) const { Set(0, InstanceOf(object), number); }

float NumberField::Get(size_t step, const void* instance) const {
    const auto [type, field] = steps[step];
    float number = 0;
    // The next step runs inside the callback because a property's value is a temporary that lives
    // only that long.
    field->View(type->Upcast(const_cast<void*>(instance), field->owner), [&](const void* value) {
        number = step + 1 < steps.size() ? Get(step + 1, value) : field->valueType.getChannel(value, channel);
    });
    return number;
}

void NumberField::Set(size_t step, void* instance, float number) const {
    const auto [type, field] = steps[step];
    // Nesting the edits writes changes back from the inside out: when a record comes from a
    // property, its setter runs after the inner number has changed.
    field->Edit(type->Upcast(instance, field->owner), [&](void* value) {
        step + 1 < steps.size() ? Set(step + 1, value, number) : field->valueType.setChannel(value, channel, number);
    });
}

TypeInfo& Types::Entry(const std::type_info& type) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    TypeInfo*& entry = registry.byCppType[type];
    // The reference into the map is null for a type not seen before, and this fills it in place.
    if (!entry) entry = &registry.types.emplace_back(type);
    return *entry;
}

std::vector<const TypeInfo*> Types::All() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<const TypeInfo*> all;
    for (const TypeInfo& type : registry.types) all.push_back(&type);
    return all;
}

const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    for (const TypeInfo& type : registry.types) {
        if (EndsWithWord(type.FullName(), name)) return &type;
    }
    return nullptr;
}

}  // namespace Tavo
