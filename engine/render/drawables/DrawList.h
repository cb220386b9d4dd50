#pragma once

#include "engine/render/Material.h"
#include "engine/render/model/Mesh.h"

#include <deque>
#include <optional>
#include <span>

namespace engine {

/// A quad in the world that faces the camera.
struct Billboard {
    Vec3 position;
    Vec2 size{1, 1};
    /// Degrees, clockwise as the camera sees it.
    float rotation = 0;
    Color color;
    /// From the texture's top left.
    Rect uv{0, 0, 1, 1};
    /// When not zero, its height lies along this direction, as a spark's does, and `rotation` is ignored.
    Vec3 stretchAxis = kZero;
    /// When set, it ignores the camera and lies in this rotation's XY plane, as a ring on the ground does.
    std::optional<Quat> orientation;
};

struct MeshInstance {
    Mat4 matrix{1};
    Color color;
};

/// A point on the centre line of a ribbon.
struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color;
};

/// Water ripples; the sky is beyond the fog.
enum class Surface { Plain, Water, Sky };

struct DrawOptions {
    Color tint;
    bool castShadows = true;
    Surface surface = Surface::Plain;
};

/// What one camera is to draw in this frame. Meshes and materials are only pointed at and must live until the frame is
/// drawn; billboards, instances and ribbons are copied, and each call of theirs is one draw that casts no shadow.
/// Transparent draws are sorted from back to front, as are the billboards and instances within one.
class DrawList {
public:
    struct Item {
        const Mesh* mesh = nullptr;
        Mesh::Section section;
        const Material* material = nullptr;
        Mat4 matrix{1};
        /// In the world.
        Bounds bounds;
        DrawOptions options;
        /// Drawn from both sides whatever the material says.
        bool isSheet = false;
    };

    /// Empties the list for a camera at that pose.
    void Begin(Vec3 cameraPosition, Quat cameraRotation);
    Vec3 CameraPosition() const { return m_cameraPosition; }
    Quat CameraRotation() const { return m_cameraRotation; }

    /// Sections for which `materials` has none get the default material.
    void AddMesh(const Mesh& mesh, const Mat4& matrix, std::span<const Asset<Material>> materials,
                 const DrawOptions& options = {});
    void AddInstances(const Mesh& mesh, std::span<const MeshInstance> instances, const Material& material);
    void AddBillboards(std::span<const Billboard> billboards, const Material& material);
    /// A strip that faces the camera; the texture's U runs along it.
    void AddRibbon(std::span<const RibbonPoint> points, const Material& material);

    std::span<const Item> Items() const { return m_items; }

private:
    Mesh& NextScratchMesh();
    void AddScratchMesh(Mesh& mesh, const Material& material, bool isSheet);

    Vec3 m_cameraPosition = kZero;
    Quat m_cameraRotation = kIdentity;
    std::vector<Item> m_items;
    std::deque<Mesh> m_scratchMeshes;
    std::size_t m_scratchMeshesUsed = 0;
};

}  // namespace engine
