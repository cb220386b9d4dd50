/*
 * Flattens a tree of parts into one mesh. `Add` starts `AddPart`, which recurses through groups
 * and, by way of `AddIncluded`, through other models, handing down a `Scope` that each level
 * copies before changing it. `AddShape` turns a solid into coloured polygons in `m_pieces`, and
 * `Finish` joins those pieces, so it has to follow the calls of `Add`. The noise and the shape
 * count run on from shape to shape, so reordering parts changes how jittered or varied ones come
 * out.
 */
#include "engine/render/model/ModelBuilder.h"

namespace engine {
namespace {

constexpr float kDefaultShade = 0.14f;
/// Smooth shading keeps an edge sharp where its faces differ by more than about 62 degrees.
constexpr float kCreaseCosine = 0.47f;
constexpr int kDeepestInclude = 8;
// Also the stride between jitter seeds in `AddShape`: a part's `seed` of 0 leads to seeds 1 to
// 20000 and a `seed` of 1 to seeds 20001 to 40000, so the two never share one.
constexpr int kMostShapes = 20000;

std::string OtherSide(std::string bone) {
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const std::size_t at = bone.find(from); at != std::string::npos) return bone.replace(at, from.size(), to);
    }
    return bone;
}

/// Projects along the axis that the face is most turned to, so that a picture reads upright from outside.
Vec2 BoxProjection(Vec3 point, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y > weight.x && weight.y > weight.z) return {point.x, -point.z};
    if (weight.x > weight.z) return {normal.x > 0 ? point.z : -point.z, -point.y};
    return {normal.z > 0 ? -point.x : point.x, -point.y};
}

/// The normals of a shape's faces, and of their corners when shaded smoothly.
class ShapeNormals {
public:
    explicit ShapeNormals(const Solid& shape) : m_aroundPoint(shape.points.size()) {
        for (const Solid::Face& face : shape.faces) {
            m_ofFace.push_back(shape.NormalOf(face));
            for (const int point : face) m_aroundPoint[point].push_back(m_ofFace.back());
        }
    }

    Vec3 OfFace(std::size_t face) const { return m_ofFace[face]; }

    Vec3 Smoothed(std::size_t face, int point) const {
        Vec3 sum = kZero;
        for (const Vec3& neighbour : m_aroundPoint[point]) {
            // The face's own normal passes with a cosine of 1, so the sum is never zero for a face
            // that has a normal. The sides of a cylinder with 10 sides lie 36 degrees apart (0.81)
            // and blend; its flat ends, at 90 degrees (0), stay sharp.
            if (glm::dot(neighbour, m_ofFace[face]) > kCreaseCosine) sum += neighbour;
        }
        return Normalized(sum);
    }

private:
    std::vector<Vec3> m_ofFace;
    std::vector<std::vector<Vec3>> m_aroundPoint;
};

}  // namespace

void ModelBuilder::Add(const ModelPart& root, const ColorNames& colors, const LoadContext& context) {
    // The root's own colours are added first so that `colors` may refer to them. `ForIncluded`
    // drops them again, and `AddPart` puts those of a group or shape back beneath the forced ones.
    AddPart(root, {.palette = Palette().With(root.colors).ForIncluded(colors, context)}, context);
}

void ModelBuilder::Finish(Mesh& mesh, std::vector<Model::BoneRange>& bones) const {
    std::map<int, std::vector<std::uint32_t>> indicesByMaterial;
    for (const auto& [bone, byMaterial] : m_pieces) {
        bones.push_back({bone, static_cast<std::uint32_t>(mesh.vertices.size())});
        for (const auto& [material, piece] : byMaterial) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const std::uint32_t index : piece.indices) indicesByMaterial[material].push_back(first + index);
            mesh.vertices.insert(mesh.vertices.end(), piece.vertices.begin(), piece.vertices.end());
            bones.back().vertexCount += piece.vertices.size();
        }
    }
    for (const auto& [material, indices] : indicesByMaterial) {
        mesh.sections.push_back(
            {material, static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    mesh.Commit();
}

void ModelBuilder::AddPart(const ModelPart& part, const Scope& outer, const LoadContext& context) {
    Scope scope = outer;
    scope.style = part.Inheriting(outer.style);
    // Where a part includes a model, its colours are replacements for that model and stay out of
    // this palette; `AddIncluded` passes them on.
    if (part.model.empty()) scope.palette = outer.palette.With(part.colors);
    const std::optional<Solid> shape = part.MakeShape(scope.style);
    const LoadContext partsContext = context.Member("parts");

    for (const ModelPart::Placement& placement : part.Placements()) {
        scope.matrix = outer.matrix * placement.matrix;
        // Two mirrorings cancel out, so a mirrored part in a mirrored group is back on its own
        // side.
        scope.swapsSides = outer.swapsSides != placement.swapsSides;
        if (shape) AddShape(part, *shape, scope, context);
        if (!part.model.empty()) AddIncluded(part, scope, context);
        for (std::size_t i = 0; i < part.parts.size(); ++i) AddPart(part.parts[i], scope, partsContext.Element(i));
    }
}

void ModelBuilder::AddIncluded(const ModelPart& part, Scope scope, const LoadContext& context) {
    if (++scope.includeDepth > kDeepestInclude) context.Fail("the model includes itself");
    const Asset<ModelPart> included = Assets::Find<ModelPart>(part.model);
    if (!included) context.Fail("no such model: \"" + part.model + "\"");

    scope.palette = scope.palette.ForIncluded(part.colors, context);
    // What shapes the geometry is the included model's own affair.
    scope.style.bevel.reset();
    scope.style.sides.reset();
    AddPart(*included, scope, LoadContext(part.model + ".json"));
}

void ModelBuilder::AddShape(const ModelPart& part, Solid shape, const Scope& scope, const LoadContext& context) {
    if (++m_shapeCount > kMostShapes) context.Fail("the model has too many parts");
    const PartStyle& style = scope.style;
    // Jitter comes before the transform, so its distance is in the part's own units and scales
    // with it. The shape count in the seed gives each copy of a part a seed of its own.
    if (part.jitter > 0) shape.Jitter(part.jitter, part.seed * kMostShapes + m_shapeCount);
    shape.Transform(scope.matrix);

    const Color color = style.color ? scope.palette.Resolve(*style.color, context) : kWhite;
    const float emission = style.emissive.value_or(0);
    const float shade = style.shade.value_or(kDefaultShade) * (1 - Clamp01(emission));
    const Bounds bounds = shape.GetBounds();
    const auto uvOf = [&](Vec3 point, Vec3 normal) {
        if (!part.fitUv) return BoxProjection(point * style.uvScale.value_or(1), normal);
        // Centre and size bring the shape to -0.5 to 0.5, and the half moves it to 0 to 1. The
        // epsilon avoids a division by zero for a flat shape.
        return BoxProjection((point - bounds.Center()) / glm::max(bounds.Size(), kEpsilon), normal) + 0.5f;
    };

    const std::string bone = style.bone.value_or("");
    Mesh& piece = m_pieces[scope.swapsSides ? OtherSide(bone) : bone][style.material.value_or(0)];
    const ShapeNormals normals(shape);
    std::vector<Vertex> corners;
    for (std::size_t face = 0; face < shape.faces.size(); ++face) {
        const Vec3 normal = normals.OfFace(face);
        if (normal == kZero) continue;
        // Drawn for each face even when `vary` is 0, so that giving one part a variation leaves
        // the draws of the later ones unchanged.
        const float brightness = 1 + m_noise.Within(style.vary.value_or(0));
        corners.clear();
        for (const int index : shape.faces[face]) {
            const Vec3 point = shape.points[index];
            const float lowness = InverseLerp(bounds.max.y, bounds.min.y, point.y);
            corners.push_back({point, style.smooth.value_or(false) ? normals.Smoothed(face, index) : normal,
                               uvOf(point, normal), Pack(Brightened(color, brightness * (1 - shade * lowness))),
                               emission});
        }
        piece.AddPolygon(corners);
    }
}

}  // namespace engine
