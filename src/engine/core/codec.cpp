/*
 * Translates engine values to and from JSON, with one codec for each type. Reading accepts several
 * spellings, such as a single number, an array, an object or a colour text, while writing sticks
 * to one form that reading takes back. Vectors, colours and rectangles share ReadChannels and
 * WriteChannels, which reach the parts by index through the codec's own GetChannel and SetChannel.
 * Data of the wrong shape ends in a FormatError.
 */
#include "engine/core/codec.h"

#include <algorithm>
#include <span>

#include "engine/core/type_name.h"

namespace Tavo {
namespace {

using Names = std::span<const char* const>;
// The order in these name lists is the channel order, so it must match the member lists further
// down.
constexpr std::array AxisNames{"x", "y", "z", "w"};
constexpr std::array ColorNames{"r", "g", "b", "a"};
constexpr std::array RectNames{"x", "y", "width", "height"};

/// Reads an array, or an object with the given names, into the first channels of `value`.
template <class T>
void ReadChannels(const Json& json, T& value, Names names) {
    // Null leaves the value as it was.
    if (json.IsNull()) return;
    // Too many numbers are an error, but fewer are allowed: reading [1, 2] into a Vector3 sets x
    // and y and leaves z alone. Names missing from an object are skipped in the same way.
    if (json.IsArray() && json.AsArray().size() > names.size()) throw FormatError("too many numbers");
    if (!json.IsArray() && !json.IsObject()) throw FormatError("expected an array of numbers");
    for (size_t i = 0; i < names.size(); ++i) {
        const Json* number = json.IsObject()             ? json.Find(names[i])
                             : i < json.AsArray().size() ? &json.AsArray()[i]
                                                         : nullptr;
        if (number) Codec<T>::SetChannel(value, static_cast<int>(i), number->AsFloat());
    }
}

template <class T>
Json WriteChannels(const T& value, Names names) {
    Json json;
    for (size_t i = 0; i < names.size(); ++i) json[names[i]] = Codec<T>::GetChannel(value, static_cast<int>(i));
    return json;
}

template <class Vector>
void ReadVector(const Json& json, Vector& value) {
    // A lone number goes to the vector's one-number constructor. Otherwise the vector's length
    // decides how many axis names apply.
    if (json.IsNumber()) {
        value = Vector(json.AsFloat());
    } else {
        ReadChannels(json, value, Names(AxisNames).first(Vector::length()));
    }
}

Color ReadHtmlColor(const std::string& text) {
    const auto color = ParseHtmlColor(text);
    if (!color) throw FormatError("\"" + text + "\" is no colour");
    return *color;
}

// Insists on the exact number of items, so callers may index the result without further checks.
const Json::Array& Tuple(const Json& json, size_t size) {
    if (json.AsArray().size() != size) throw FormatError("expected " + std::to_string(size) + " items");
    return json.AsArray();
}

// Two keys at the same time, or in the wrong order, give 0 instead of a division by zero. From
// value 2 at time 1 to value 6 at time 3 the slope is 4 / 2 = 2.
float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// Pointers to members let a channel number pick a field. The codecs go through at(), which throws
// for a number outside the list.
constexpr std::array ColorChannels{&Color::r, &Color::g, &Color::b, &Color::a};
constexpr std::array ByteChannels{&Color32::r, &Color32::g, &Color32::b, &Color32::a};
constexpr std::array RectChannels{&Rect::x, &Rect::y, &Rect::width, &Rect::height};

}  // namespace

// An array combines flags, each read by the same rules: flags worth 1 and 4 give 5, and an empty
// array gives 0. Without an EnumInfo there are no names to look up, so the JSON has to hold an
// integer.
std::int64_t Detail::ReadEnum(const Json& json, const EnumInfo* info) {
    if (json.IsArray()) {
        std::int64_t bits = 0;
        for (const Json& flag : json.AsArray()) bits |= ReadEnum(flag, info);
        return bits;
    }
    if (!json.IsText() || !info) return json.AsInteger();
    const auto number = info->NumberOf(json.AsText());
    if (!number) throw FormatError("\"" + json.AsText() + "\" is none of the possible values");
    return *number;
}

// Both limits are themselves allowed.
std::int64_t Detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t number = json.AsInteger();
    if (number < min || number > max) throw FormatError(std::to_string(number) + " is out of range");
    return number;
}

// Null is a valid way to say that there is no target. A reference that leads nowhere is an error
// only in a strict context; elsewhere it quietly becomes null.
Ref<Object> Detail::ReadReference(const Json& json, ObjectFilter wanted, const std::type_info& kind,
                                  ReadContext& context) {
    if (json.IsNull()) return nullptr;
    Ref<Object> target = context.Resolve(json, wanted);
    if (!target && context.IsStrict()) throw FormatError("no " + ShortTypeName(kind) + " at " + json.Print());
    return target;
}

// Puts the item's index before the message. Nested lists add theirs in turn, so an error may read
// "item 2: item 0: ...". Exceptions of other kinds pass through unchanged.
void Detail::ReadItem(size_t index, FunctionRef<void()> read) {
    try {
        read();
    } catch (const FormatError& error) {
        throw FormatError("item " + std::to_string(index) + ": " + error.what());
    }
}

void Codec<std::string>::Read(const Json& json, std::string& value, ReadContext&) {
    // Null empties the string, whereas for vectors and colours it changes nothing.
    value = json.IsNull() ? std::string() : json.AsText();
}
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Json>::Read(const Json& json, Json& value, ReadContext&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }

void Codec<Vector2>::Read(const Json& json, Vector2& value, ReadContext&) { ReadVector(json, value); }
Json Codec<Vector2>::Write(const Vector2& value) { return WriteChannels(value, Names(AxisNames).first(2)); }
float Codec<Vector2>::GetChannel(const Vector2& value, int channel) { return value[channel]; }
void Codec<Vector2>::SetChannel(Vector2& value, int channel, float number) { value[channel] = number; }

void Codec<Vector3>::Read(const Json& json, Vector3& value, ReadContext&) { ReadVector(json, value); }
Json Codec<Vector3>::Write(const Vector3& value) { return WriteChannels(value, Names(AxisNames).first(3)); }
float Codec<Vector3>::GetChannel(const Vector3& value, int channel) { return value[channel]; }
void Codec<Vector3>::SetChannel(Vector3& value, int channel, float number) { value[channel] = number; }

void Codec<Vector4>::Read(const Json& json, Vector4& value, ReadContext&) { ReadVector(json, value); }
Json Codec<Vector4>::Write(const Vector4& value) { return WriteChannels(value, AxisNames); }
float Codec<Vector4>::GetChannel(const Vector4& value, int channel) { return value[channel]; }
void Codec<Vector4>::SetChannel(Vector4& value, int channel, float number) { value[channel] = number; }

// The shape of the JSON picks the meaning: a number is the third Euler angle alone, an object
// holds the raw quaternion parts, and anything else is read as three Euler angles.
void Codec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext&) {
    if (json.IsNumber()) {
        value = FromEuler(0, 0, json.AsFloat());
    } else if (json.IsObject()) {
        const auto parts = FromJson<Vector4>(json);
        // The constructor takes w first, while Vector4 and the JSON keep it with the other axes,
        // at the end.
        value = Quaternion(parts.w, parts.x, parts.y, parts.z);
    } else {
        value = FromEuler(FromJson<Vector3>(json));
    }
}
// Writes the raw parts as an object, so reading them back involves no Euler angles.
Json Codec<Quaternion>::Write(const Quaternion& value) { return ToJson(Vector4(value.x, value.y, value.z, value.w)); }
float Codec<Quaternion>::GetChannel(const Quaternion& value, int channel) { return ToEuler(value)[channel]; }
// The channels are Euler angles, not the quaternion's parts, so only 0 to 2 exist. Setting one
// converts the whole rotation to angles and back.
void Codec<Quaternion>::SetChannel(Quaternion& value, int channel, float number) {
    Vector3 angles = ToEuler(value);
    angles[channel] = number;
    value = FromEuler(angles);
}

void Codec<Color>::Read(const Json& json, Color& value, ReadContext&) {
    // Makes an array of three numbers opaque. This comes before the reading, so that a fourth
    // number can still replace it. An object without "a" keeps the alpha that the value had.
    if (json.IsArray()) value.a = 1;
    json.IsText() ? void(value = ReadHtmlColor(json.AsText())) : ReadChannels(json, value, ColorNames);
}
Json Codec<Color>::Write(const Color& value) { return WriteChannels(value, ColorNames); }
float Codec<Color>::GetChannel(const Color& value, int channel) { return value.*ColorChannels.at(channel); }
void Codec<Color>::SetChannel(Color& value, int channel, float number) { value.*ColorChannels.at(channel) = number; }

void Codec<Color32>::Read(const Json& json, Color32& value, ReadContext&) {
    // The same rule as for Color, with full alpha being 255 here. Numbers in arrays and objects
    // are bytes, while text is parsed as a Color and then converted.
    if (json.IsArray()) value.a = 255;
    json.IsText() ? void(value = ToColor32(ReadHtmlColor(json.AsText()))) : ReadChannels(json, value, ColorNames);
}
// Takes the bytes directly, without the detour through the floats of GetChannel.
Json Codec<Color32>::Write(const Color32& value) {
    return Json::Members{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}
float Codec<Color32>::GetChannel(const Color32& value, int channel) { return value.*ByteChannels.at(channel); }
void Codec<Color32>::SetChannel(Color32& value, int channel, float number) {
    // Rounds, then clamps, because a number outside a byte would otherwise wrap round: 300 gives
    // 255, and -4 gives 0.
    value.*ByteChannels.at(channel) = static_cast<std::uint8_t>(std::clamp(RoundToInt(number), 0, 255));
}

void Codec<Rect>::Read(const Json& json, Rect& value, ReadContext&) { ReadChannels(json, value, RectNames); }
Json Codec<Rect>::Write(const Rect& value) { return WriteChannels(value, RectNames); }
float Codec<Rect>::GetChannel(const Rect& value, int channel) { return value.*RectChannels.at(channel); }
void Codec<Rect>::SetChannel(Rect& value, int channel, float number) { value.*RectChannels.at(channel) = number; }

void Codec<Bounds>::Read(const Json& json, Bounds& value, ReadContext&) {
    value = {FromJson<Vector3>(json.At("center")), FromJson<Vector3>(json.At("extents"))};
}
Json Codec<Bounds>::Write(const Bounds& value) {
    return Json::Members{{"center", ToJson(value.center)}, {"extents", ToJson(value.extents)}};
}

void Codec<Matrix4>::Read(const Json& json, Matrix4& value, ReadContext&) {
    const Json::Array& numbers = Tuple(json, 16);
    // The first index moves on after every four numbers: number 6, counted from 0, goes to
    // value[1][2]. Write uses the same order.
    for (int i = 0; i < 16; ++i) value[i / 4][i % 4] = numbers[i].AsFloat();
}
Json Codec<Matrix4>::Write(const Matrix4& value) {
    Json numbers;
    for (int i = 0; i < 16; ++i) numbers.Append(value[i / 4][i % 4]);
    return numbers;
}

// Accepts a number for a constant curve from time 0 to 1, or a list of keys. A key is either time
// and value, or time, value and both tangents; the two kinds may be mixed.
void Codec<Curve>::Read(const Json& json, Curve& value, ReadContext&) {
    if (json.IsNumber()) {
        value = Curve::Constant(0, 1, json.AsFloat());
        return;
    }
    const Json::Array& sources = json.AsArray();
    std::vector<Keyframe> keys;
    for (const Json& source : sources) {
        // A key of any length other than 2 is checked against 4, so three numbers are refused.
        const auto numbers = FromJson<Vector4>(Tuple(source, source.AsArray().size() == 2 ? 2 : 4));
        keys.push_back({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    // A second pass, since a slope needs the key after it as well. Only keys without tangents of
    // their own are filled in. For [0, 0], [1, 2], [3, 2] the middle key gets 2 coming in and 0
    // going out. The outer sides of the first and last keys have no neighbour and are left alone.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (sources[i].AsArray().size() != 2) continue;
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    value = Curve(std::move(keys));
}
// Writes four numbers for every key, so tangents worked out while reading are kept as they are and
// not computed again.
Json Codec<Curve>::Write(const Curve& value) {
    Json::Array keys;
    for (const Keyframe& key : value.Keys())
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

void Codec<Gradient>::Read(const Json& json, Gradient& value, ReadContext&) {
    // Keys are appended below, so the old ones have to go first.
    value = {};
    // The short form is a list of times with colours; the long form keeps colour keys and alpha
    // keys in separate lists. In both, the time comes first in the JSON but second in the key.
    for (const Json& source : (json.IsArray() ? json : json.At("colorKeys")).AsArray()) {
        const Json::Array& key = Tuple(source, 2);
        const auto color = FromJson<Color>(key[1]);
        value.colorKeys.push_back({color, key[0].AsFloat()});
        // In the short form each colour also supplies the alpha key at its time.
        if (json.IsArray()) value.alphaKeys.push_back({color.a, key[0].AsFloat()});
    }
    if (json.IsArray()) return;
    for (const Json& source : json.At("alphaKeys").AsArray()) {
        const Json::Array& key = Tuple(source, 2);
        value.alphaKeys.push_back({key[1].AsFloat(), key[0].AsFloat()});
    }
}
Json Codec<Gradient>::Write(const Gradient& value) {
    // Both lists exist from the start, so a gradient without keys still has the two members that
    // Read looks up. The long form is used because colour and alpha keys may differ in number and
    // times.
    Json json = Json::Members{{"colorKeys", Json::Array()}, {"alphaKeys", Json::Array()}};
    for (const ColorKey& key : value.colorKeys) json["colorKeys"].Append(Json::Array{key.time, ToJson(key.color)});
    for (const AlphaKey& key : value.alphaKeys) json["alphaKeys"].Append(Json::Array{key.time, key.alpha});
    return json;
}

}  // namespace Tavo
