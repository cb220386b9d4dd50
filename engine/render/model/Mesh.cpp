/*
 * Builds triangle lists and keeps winding and normals right when meshes are merged. Adding only
 * grows the arrays, with new indices shifted by the number of vertices already there. The bounds
 * and the revision stay as they were until Commit.
 */
#include "engine/render/model/Mesh.h"

#include <glm/mat3x3.hpp>

namespace engine {

PackedColor Pack(Color color) {
    // The conversion cuts off fractions, so 0.5 is added to round: a channel of 0.5 gives 127.5,
    // then 128.
    return PackedColor(glm::clamp(color.Rgba(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Unpack(PackedColor color) {
    const Vec4 channels = Vec4(color) / 255.0f;
    return {channels.r, channels.g, channels.b, channels.a};
}

Color Brightened(Color color, float factor) {
    return (color * factor).WithAlpha(color.a);
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    sections.clear();
}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners after 10 vertices give 10, 11, 12 and 10, 12,
    // 13. Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    // A matrix that flattens has no inverse to turn the normals with.
    if (determinant == 0) return;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool tinted = tint != kWhite;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        if (tinted) vertex.color = Pack(Unpack(vertex.color) * tint);
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so two corners swap places.
        indices.push_back(first + other.indices[i + (determinant > 0 ? 1 : 2)]);
        indices.push_back(first + other.indices[i + (determinant > 0 ? 2 : 1)]);
    }
}

void Mesh::Commit() {
    // Starting at a vertex keeps the origin out of the bounds unless the mesh reaches it.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    revision.Advance();
}

}  // namespace engine
