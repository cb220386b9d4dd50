/*
 * Reads authored anchors and insets. Names are looked up, first as an `Alignment` and then as a
 * stretch preset, while number lists go through one reader that both codecs share.
 */
#include "engine/ui/layout/Anchors.h"

namespace engine {

namespace {

struct StretchPreset {
    std::string_view name;
    Anchors anchors;
};

constexpr StretchPreset kStretchPresets[] = {
    {"Fill", {{0, 0}, {1, 1}}},       {"FillTop", {{0, 1}, {1, 1}}},  {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}}, {"FillLeft", {{0, 0}, {0, 1}}}, {"FillCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

Anchors AnchorsNamed(const std::string& name, const LoadContext& context) {
    // A place is a single point, so both corners are the same: "TopRight" gives (1, 1) twice.
    if (const auto place = ParseEnum<Alignment>(name)) return {ShareOf(*place), ShareOf(*place)};
    const auto* preset = std::ranges::find(kStretchPresets, name, &StretchPreset::name);
    if (preset == std::end(kStretchPresets)) context.Fail("\"" + name + "\" is no anchor");
    return preset->anchors;
}

/// Two numbers stand for the same two again.
Vec4 ReadTwoOrFour(const Value& value, const LoadContext& context) {
    // [10, 20] becomes 10, 20, 10, 20: for insets the horizontal and vertical pairs, for anchors
    // one point as both corners. Other forms go to the `Vec4` codec.
    if (!value.IsList() || value.AsList().size() != 2) return FromValue<Vec4>(value, context);
    const auto pair = FromValue<Vec2>(value, context);
    return {pair, pair};
}

}  // namespace

Vec2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum listing the places row by row from the top. `TopRight` is 2 and gives (1,
    // 1); `BottomLeft` is 6 and gives (0, 0).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void Codec<Anchors>::Load(Anchors& target, const Value& value, const LoadContext& context) {
    if (value.IsString()) {
        target = AnchorsNamed(value.AsString(), context);
    } else {
        const Vec4 shares = ReadTwoOrFour(value, context);
        target = {{shares.x, shares.y}, {shares.z, shares.w}};
    }
}

void Codec<Insets>::Load(Insets& target, const Value& value, const LoadContext& context) {
    const Vec4 sides = ReadTwoOrFour(value, context);
    target = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace engine
