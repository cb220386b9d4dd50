/*
 * Converts the built-in value types from and to JSON values. BuiltInCodec forwards Load and Save
 * to the overloads of Read and Write here, chosen by the type of the target or source. Compound
 * types such as rotations, colours and rectangles are read as vectors first and then converted.
 * The template bodies are visible only in this source, so the instantiations at the end supply
 * them to the rest of the program.
 */
#include "engine/assets/Codec.h"

namespace engine {
namespace {

// The simple overloads ignore the context: a ValueError from the accessor is caught in LoadValue,
// which reports it with the context.
void Read(bool& target, const Value& value, const LoadContext&) {
    target = value.AsBool();
}

void Read(std::int32_t& target, const Value& value, const LoadContext&) {
    target = value.AsInt();
}

void Read(std::int64_t& target, const Value& value, const LoadContext&) {
    target = value.AsLong();
}

void Read(float& target, const Value& value, const LoadContext&) {
    target = value.AsFloat();
}

void Read(double& target, const Value& value, const LoadContext&) {
    target = value.AsDouble();
}

void Read(std::string& target, const Value& value, const LoadContext&) {
    target = value.AsString();
}

void Read(Value& target, const Value& value, const LoadContext&) {
    target = value;
}

void Read(ValueMap& target, const Value& value, const LoadContext&) {
    target = value.AsMap();
}

template <int kSize>
void Read(glm::vec<kSize, float>& target, const Value& value, const LoadContext& context) {
    // Filled apart from the target, so a bad element leaves the target unchanged.
    glm::vec<kSize, float> vector;
    for (int i = 0; i < kSize; ++i) {
        // A single number serves for each component: 2 read as a Vec3 gives (2, 2, 2). Anything
        // else must be a list of exactly kSize.
        vector[i] = (value.IsNumber() ? value : detail::ExpectList(value, kSize, context)[i]).AsFloat();
    }
    target = vector;
}

void Read(Quat& target, const Value& value, const LoadContext& context) {
    // Since the angles are read as a Vec3, a single number is accepted here as well and sets all
    // three.
    target = Euler(FromValue<Vec3>(value, context));
}

void Read(Color& target, const Value& value, const LoadContext& context) {
    if (value.IsString()) {
        const std::optional<Color> color = Color::Parse(value.AsString());
        if (!color) context.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        target = *color;
    } else {
        // The list form needs all four channels, alpha included; a single number sets the four
        // alike, so 0.5 is a half-transparent grey.
        const auto channels = FromValue<Vec4>(value, context);
        target = {channels.r, channels.g, channels.b, channels.a};
    }
}

void Read(Rect& target, const Value& value, const LoadContext& context) {
    const auto numbers = FromValue<Vec4>(value, context);
    target = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Takes a list of layers, or an object that names the exceptions: [1, 3] selects those two,
// {"except": [1, 3]} everything but them.
void Read(LayerMask& target, const Value& value, const LoadContext& context) {
    std::uint32_t listed = 0;
    for (const int layer : FromValue<std::vector<int>>(value.IsMap() ? value["except"] : value, context)) {
        if (layer < 0 || layer >= kLayerCount) context.Fail(Format("there is no layer {0}", layer));
        listed |= LayerMask::Only(layer).bits;
    }
    // The complement turns on every other bit of the mask, whether or not it stands for a layer
    // below kLayerCount.
    target.bits = value.IsMap() ? ~listed : listed;
}

template <class T>
T ParseOrFail(const Value& value, const LoadContext& context) {
    const std::optional<T> parsed = T::Parse(value.AsString());
    if (!parsed) context.Fail(Format("\"{0}\" is no {1}", value, TypeName<T>()));
    return *parsed;
}

void Read(DateTime& target, const Value& value, const LoadContext& context) {
    // Text is parsed; any other value has to hold a date-time itself, as one made in code and not
    // read from JSON text can.
    target = value.IsString() ? ParseOrFail<DateTime>(value, context) : value.AsDateTime();
}

void Read(TimeSpan& target, const Value& value, const LoadContext& context) {
    target = value.IsString() ? ParseOrFail<TimeSpan>(value, context) : value.AsTimeSpan();
}

// Serves the built-in types without an overload of their own, which therefore must convert to
// Value.
template <std::convertible_to<Value> T>
Value Write(const T& source) {
    return source;
}

template <int kSize>
Value Write(const glm::vec<kSize, float>& source) {
    ValueList list;
    for (int i = 0; i < kSize; ++i) list.emplace_back(source[i]);
    return list;
}

Value Write(const Quat& source) {
    // The vector overload has to be declared above this, because an ordinary function sees only
    // the overloads that precede it.
    return Write(EulerAngles(source));
}

Value Write(const Color& source) {
    return Write(source.Rgba());
}

Value Write(const Rect& source) {
    // Stores the corner and the size, not two corners, to match the order in which Read takes the
    // four numbers.
    return Write(Vec4(source.Min(), source.Size()));
}

// Writes the plain list form, even for a mask that was authored with "except"; bits from
// kLayerCount upwards are not saved.
Value Write(const LayerMask& source) {
    ValueList layers;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (source.Contains(layer)) layers.emplace_back(layer);
    }
    return layers;
}

}  // namespace

// Once this returns, the caller may index up to size without checks. The reference points into the
// value and lives no longer than it does.
const ValueList& detail::ExpectList(const Value& value, std::size_t size, const LoadContext& context) {
    if (!value.IsList() || value.AsList().size() != size) context.Fail(Format("expected a list of {0}", size));
    return value.AsList();
}

template <detail::BuiltIn T>
void detail::BuiltInCodec<T>::Load(T& target, const Value& value, const LoadContext& context) {
    Read(target, value, context);
}

template <detail::BuiltIn T>
Value detail::BuiltInCodec<T>::Save(const T& source) {
    return Write(source);
}

// One line for each type in the BuiltIn concept. A type added there also needs a Read, a way to
// Write and a line here, or the program fails to link.
template struct detail::BuiltInCodec<bool>;
template struct detail::BuiltInCodec<std::int32_t>;
template struct detail::BuiltInCodec<std::int64_t>;
template struct detail::BuiltInCodec<float>;
template struct detail::BuiltInCodec<double>;
template struct detail::BuiltInCodec<std::string>;
template struct detail::BuiltInCodec<Value>;
template struct detail::BuiltInCodec<ValueMap>;
template struct detail::BuiltInCodec<Vec2>;
template struct detail::BuiltInCodec<Vec3>;
template struct detail::BuiltInCodec<Vec4>;
template struct detail::BuiltInCodec<Quat>;
template struct detail::BuiltInCodec<Color>;
template struct detail::BuiltInCodec<Rect>;
template struct detail::BuiltInCodec<LayerMask>;
template struct detail::BuiltInCodec<DateTime>;
template struct detail::BuiltInCodec<TimeSpan>;

}  // namespace engine
