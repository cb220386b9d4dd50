#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Revision.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A colour in four bytes.
using PackedColor = glm::vec<4, std::uint8_t>;
PackedColor Pack(Color color);
Color Unpack(PackedColor color);
/// Scales the colour and leaves its alpha.
Color Brightened(Color color, float factor);

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    PackedColor color{255};
    /// From 0 to 1: how far it shows its own colour whatever the light.
    float emission = 0;
};

/// Triangles in memory. Seen from outside, their corners run clockwise: the normal is cross(b - a, c - a).
struct Mesh {
    /// The indices that one of a renderer's materials draws.
    struct Section {
        int material = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// When there are none, the first material draws everything.
    std::vector<Section> sections;
    Bounds bounds;
    Revision revision;

    std::vector<Vec3> Positions() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    void Clear();
    /// Adds a convex polygon.
    void AddPolygon(std::span<const Vertex> corners);
    /// Adds another mesh's triangles, moved and tinted, without regard to sections.
    void Append(const Mesh& other, const Mat4& matrix, Color tint = kWhite);
    /// Call after changing the vertices or indices: works out `bounds` and has the mesh uploaded again.
    void Commit();
};

}  // namespace engine
