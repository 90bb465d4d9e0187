#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/enum_info.h"
#include "engine/core/type_info.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"

namespace Tavo {

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

/// How a field of type `T` is stored. A specialisation has `Read` and `Write`; `Remap` if the values hold references;
/// `Channels`, `GetChannel` and `SetChannel` if they can be animated. This general form serves records that have a
/// `Describe` function.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "A stored field needs a Describe function or a Codec");

    static void Read(const Json& json, T& value, ReadContext& context) {
        if (!json.IsNull()) TypeOf<T>().Read(&value, json, context);
    }
    // The cast is for the before-write hook, which may refresh the stored form.
    static Json Write(const T& value) { return TypeOf<T>().Write(const_cast<T*>(&value)); }
    static void Remap(T& value, Remapper remapper) { TypeOf<T>().Remap(&value, remapper); }
    static const TypeInfo& Record() { return TypeOf<T>(); }
};

template <class T>
concept HoldsReferences = requires { &Codec<T>::Remap; };

namespace Detail {

/// A number, a name, or an array of names whose bits are joined.
std::int64_t ReadEnum(const Json& json, const EnumInfo* info);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
/// Throws when a reference was given and nothing of the wanted kind is there.
Ref<Object> ReadReference(const Json& json, ObjectFilter wanted, const std::type_info& kind, ReadContext& context);
void ReadItem(size_t index, FunctionRef<void()> read);

}  // namespace Detail

template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
struct Codec<T> {
    static void Read(const Json& json, T& value, ReadContext&) {
        if (json.IsNull()) return;
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsNumber());
        } else if constexpr (DescribedEnum<T>) {
            value = static_cast<T>(Detail::ReadEnum(json, &DescribeEnum(value)));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Detail::ReadEnum(json, nullptr));
        } else if constexpr (sizeof(T) == sizeof(std::int64_t)) {
            value = static_cast<T>(json.AsInteger());
        } else {
            value =
                static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    }
    static Json Write(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return value;
        }
    }

    static constexpr int Channels = 1;
    static float GetChannel(T value, int) { return static_cast<float>(value); }
    static void SetChannel(T& value, int, float number) {
        value = std::is_floating_point_v<T> ? static_cast<T>(number) : static_cast<T>(RoundToInt(number));
    }
};

/// Declares a codec whose `Read` and `Write` are defined in a source file, followed by any further members.
#define TAVO_CODEC(T, ...)                                                  \
    template <>                                                             \
    struct Codec<T> {                                                       \
        static void Read(const Json& json, T& value, ReadContext& context); \
        static Json Write(const T& value);                                  \
        __VA_ARGS__                                                         \
    }

#define TAVO_CHANNELS(T, count)                           \
    static constexpr int Channels = count;                \
    static float GetChannel(const T& value, int channel); \
    static void SetChannel(T& value, int channel, float number);

TAVO_CODEC(std::string);
/// Kept as it is, for a type that reads it by its own rules.
TAVO_CODEC(Json);
/// Vectors: `[x, y]` (further axes keep their values), one number for all axes, or `{"x": ..}`.
TAVO_CODEC(Vector2, TAVO_CHANNELS(Vector2, 2));
TAVO_CODEC(Vector3, TAVO_CHANNELS(Vector3, 3));
TAVO_CODEC(Vector4, TAVO_CHANNELS(Vector4, 4));
/// Degrees about z, Euler angles `[x, y, z]`, or `{"x": .., "w": ..}`.
TAVO_CODEC(Quaternion, TAVO_CHANNELS(Quaternion, 3));
/// Colours: "#rrggbb", "#rrggbbaa", `[r, g, b, a]` or `{"r": ..}`.
TAVO_CODEC(Color, TAVO_CHANNELS(Color, 4));
TAVO_CODEC(Color32, TAVO_CHANNELS(Color32, 4));
/// `[x, y, width, height]`
TAVO_CODEC(Rect, TAVO_CHANNELS(Rect, 4));
/// `{"center": .., "extents": ..}`
TAVO_CODEC(Bounds);
/// Sixteen numbers, column by column.
TAVO_CODEC(Matrix4);
/// Keys `[time, value]`, joined by straight lines, or `[time, value, inTangent, outTangent]`; or one number.
TAVO_CODEC(Curve);
/// Keys `[time, colour]`, or `{"colorKeys": [[time, colour]], "alphaKeys": [[time, alpha]]}`.
TAVO_CODEC(Gradient);

/// A text that names an object or asset: see docs/architecture.md. References are not written.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, ReadContext& context) {
        value = Detail::ReadReference(json, &IsA<T>, typeid(T), context).template As<T>();
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Remap(Ref<T>& value, Remapper remapper) {
        if (Object* copy = remapper(value.Target())) value = Ref<Object>(copy).template As<T>();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.IsNull()) return value.reset();
        Codec<T>::Read(json, value ? *value : value.emplace(), context);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Remap(std::optional<T>& value, Remapper remapper)
        requires HoldsReferences<T>
    {
        if (value) Codec<T>::Remap(*value, remapper);
    }
};

namespace Detail {

/// What the codecs of lists and fixed arrays share.
template <class List, class T = List::value_type>
struct ListCodec {
    static Json Write(const List& list) {
        Json::Array items;
        for (const T& item : list) items.push_back(Codec<T>::Write(item));
        return items;
    }
    static void Remap(List& list, Remapper remapper)
        requires HoldsReferences<T>
    {
        for (T& item : list) Codec<T>::Remap(item, remapper);
    }
};

}  // namespace Detail

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, ReadContext& context) {
        list.clear();
        if (json.IsNull()) return;
        for (const Json& source : json.AsArray()) {
            T item = T();
            Detail::ReadItem(list.size(), [&] { Codec<T>::Read(source, item, context); });
            list.push_back(std::move(item));
        }
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> : Detail::ListCodec<std::array<T, Size>> {
    static void Read(const Json& json, std::array<T, Size>& list, ReadContext& context) {
        if (json.AsArray().size() != Size) throw FormatError("expected " + std::to_string(Size) + " items");
        for (size_t i = 0; i < Size; ++i) {
            Detail::ReadItem(i, [&] { Codec<T>::Read(json.AsArray()[i], list[i], context); });
        }
    }
};

/// A table with texts as keys, stored as an object.
template <class Map>
    requires std::is_same_v<std::remove_const_t<typename Map::value_type::first_type>, std::string> &&
             requires(Map map) { map[std::string()]; }
struct Codec<Map> {
    using T = Map::value_type::second_type;

    static void Read(const Json& json, Map& map, ReadContext& context) {
        map = Map();
        if (json.IsNull()) return;
        for (const auto& [key, source] : json.AsObject())
            ReadAt(key, [&] { Codec<T>::Read(source, map[key], context); });
    }
    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, item] : map) members.push_back({key, Codec<T>::Write(item)});
        return members;
    }
    static void Remap(Map& map, Remapper remapper)
        requires HoldsReferences<T>
    {
        for (auto& [key, item] : map) Codec<T>::Remap(item, remapper);
    }
};

/// The codec of `T` with its type erased.
template <class T>
inline constexpr ValueType ValueTypeOf = [] {
    using C = Codec<T>;
    ValueType type{
        .cppType = &typeid(T),
        .read = [](const Json& json, void* value,
                   ReadContext& context) { C::Read(json, *static_cast<T*>(value), context); },
        .write = [](const void* value) { return C::Write(*static_cast<const T*>(value)); },
        .assign = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    };
    if constexpr (HoldsReferences<T>) {
        type.remap = [](void* value, Remapper remapper) { C::Remap(*static_cast<T*>(value), remapper); };
    }
    if constexpr (requires { C::Channels; }) {
        type.channels = C::Channels;
        type.getChannel = [](const void* value, int i) { return C::GetChannel(*static_cast<const T*>(value), i); };
        type.setChannel = [](void* value, int i, float number) { C::SetChannel(*static_cast<T*>(value), i, number); };
    }
    if constexpr (requires { C::Record(); }) type.record = &C::Record;
    return type;
}();

/// Reads stored data into `value`: unknown members are ignored, absent ones keep their values. Throws `FormatError`.
template <class T>
void FromJson(const Json& json, T& value) {
    ReadContext storedData;
    Codec<T>::Read(json, value, storedData);
}

template <class T>
T FromJson(const Json& json) {
    T value = T();
    FromJson(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

}  // namespace Tavo
