/*
 * Collects one camera's draws as a list of items. `Begin` must come first, since billboards,
 * ribbons and sorted instances are laid out for the pose it stores. Meshes are listed by pointer,
 * one item per section; everything else is built in world space into a scratch mesh taken from a
 * pool and becomes a single item. The next `Begin` reuses that pool, so earlier items must not be
 * read after it.
 */
#include "engine/render/drawables/DrawList.h"

#include <array>

namespace engine {
namespace {

/// Only alpha blending depends on the order.
template <class T, class PositionOf>
std::vector<const T*> InDrawingOrder(std::span<const T> things, Blend blend, Vec3 forward, PositionOf positionOf) {
    std::vector<const T*> ordered;
    ordered.reserve(things.size());
    for (const T& thing : things) ordered.push_back(&thing);
    if (blend == Blend::Alpha) {
        // The key is the depth along the view, largest first: with forward (0, 0, 1), a thing at z
        // 9 comes before one at z 2. The camera's position would shift every key alike, so it is
        // left out. Equal depths keep the order they were given in.
        std::ranges::stable_sort(ordered, std::greater(),
                                 [&](const T* thing) { return glm::dot(positionOf(*thing), forward); });
    }
    return ordered;
}

/// The directions of a billboard's width and height.
std::pair<Vec3, Vec3> AxesOf(const Billboard& billboard, Vec3 cameraPosition, Quat cameraRotation) {
    // A stretched billboard may only turn about its own axis, so its width is taken across both
    // that axis and the line from the camera. A set `orientation` wins over `stretchAxis`.
    if (!billboard.orientation && billboard.stretchAxis != kZero) {
        const Vec3 up = Normalized(billboard.stretchAxis);
        return {Normalized(glm::cross(up, billboard.position - cameraPosition)), up};
    }
    // Negated because `rotation` counts clockwise.
    const Quat rotation = billboard.orientation.value_or(cameraRotation) * AngleAxis(-billboard.rotation, kForward);
    return {rotation * kRight, rotation * kUp};
}

Mesh::Section Whole(const Mesh& mesh) {
    return {0, 0, static_cast<std::uint32_t>(mesh.indices.size())};
}

}  // namespace

void DrawList::Begin(Vec3 cameraPosition, Quat cameraRotation) {
    m_cameraPosition = cameraPosition;
    m_cameraRotation = cameraRotation;
    m_items.clear();
    m_scratchMeshesUsed = 0;
}

// Each section becomes its own item, though all carry the bounds of the whole mesh. Without
// sections or without materials there is one item, which takes material 0 or else the default.
void DrawList::AddMesh(const Mesh& mesh, const Mat4& matrix, std::span<const Asset<Material>> materials,
                       const DrawOptions& options) {
    if (mesh.indices.empty()) return;
    const Bounds bounds = mesh.bounds.Transformed(matrix);
    const auto add = [&](const Mesh::Section& section) {
        const bool given = section.material < std::ssize(materials) && materials[section.material];
        const Material& material = given ? *materials[section.material] : Material::Default();
        m_items.push_back({&mesh, section, &material, matrix, bounds, options});
    };
    if (mesh.sections.empty() || materials.empty()) {
        add(Whole(mesh));
    } else {
        std::ranges::for_each(mesh.sections, add);
    }
}

void DrawList::AddInstances(const Mesh& mesh, std::span<const MeshInstance> instances, const Material& material) {
    Mesh& merged = NextScratchMesh();
    // The fourth column of the matrix is the instance's position.
    const auto positionOf = [](const MeshInstance& instance) { return Vec3(instance.matrix[3]); };
    for (const MeshInstance* instance :
         InDrawingOrder(instances, material.blend, m_cameraRotation * kForward, positionOf)) {
        merged.Append(mesh, instance->matrix, instance->color);
    }
    AddScratchMesh(merged, material, false);
}

void DrawList::AddBillboards(std::span<const Billboard> billboards, const Material& material) {
    Mesh& mesh = NextScratchMesh();
    const auto positionOf = [](const Billboard& billboard) { return billboard.position; };
    for (const Billboard* billboard :
         InDrawingOrder(billboards, material.blend, m_cameraRotation * kForward, positionOf)) {
        const auto axes = AxesOf(*billboard, m_cameraPosition, m_cameraRotation);
        const PackedColor color = Pack(billboard->color);
        // `u` and `v` run from the top left, while the second axis points up, hence `0.5f - v`.
        // With a size of 2 by 1, corner (0, 0) lies 1 to the left and 0.5 up.
        const auto corner = [&](float u, float v) {
            const Vec3 offset =
                axes.first * ((u - 0.5f) * billboard->size.x) + axes.second * ((0.5f - v) * billboard->size.y);
            return Vertex{billboard->position + offset, kUp, billboard->uv.Min() + billboard->uv.Size() * Vec2(u, v),
                          color};
        };
        mesh.AddPolygon(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
    AddScratchMesh(mesh, material, true);
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, const Material& material) {
    // A single point has no direction, and would make `last` 0, by which `u` is divided.
    if (points.size() < 2) return;
    Mesh& mesh = NextScratchMesh();
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    for (std::uint32_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, so both pieces meeting at an
        // inner point share one edge. The ends use their only neighbour.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 side = Normalized(glm::cross(along, point.position - m_cameraPosition)) * (point.width * 0.5f);
        const float u = static_cast<float>(i) / last;
        mesh.vertices.push_back({point.position - side, kUp, {u, 0}, Pack(point.color)});
        mesh.vertices.push_back({point.position + side, kUp, {u, 1}, Pack(point.color)});
        // Point i owns vertices 2i and 2i + 1. From point 1 to point 2 the triangles are 2, 3, 5
        // and 2, 5, 4.
        const std::uint32_t first = i * 2;
        if (i < last)
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    AddScratchMesh(mesh, material, true);
}

Mesh& DrawList::NextScratchMesh() {
    // Items point at these meshes, so the pool is a deque: growing it at the end leaves the
    // earlier ones where they are.
    if (m_scratchMeshesUsed == m_scratchMeshes.size()) m_scratchMeshes.emplace_back();
    Mesh& mesh = m_scratchMeshes[m_scratchMeshesUsed++];
    mesh.Clear();
    return mesh;
}

void DrawList::AddScratchMesh(Mesh& mesh, const Material& material, bool isSheet) {
    if (mesh.indices.empty()) return;
    mesh.Commit();
    // The vertices are already in the world, hence the identity matrix.
    m_items.push_back({&mesh, Whole(mesh), &material, Mat4(1), mesh.bounds, {.castShadows = false}, isSheet});
}

}  // namespace engine
