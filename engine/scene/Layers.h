#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
/// Default ray masks skip this layer.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;

/// A set of layers, all of them by default. Authored as [0, 3] or as {"except": [5]}.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }

    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
