#include "engine/render/world/Scatter.h"

#include "engine/render/model/Noise.h"
#include "engine/render/world/Terrain.h"

namespace engine {
namespace {

constexpr int kTriesForEach = 8;
constexpr float kBrightnessSpread = 0.07f;
/// So that nothing floats on a slope.
constexpr float kSinkage = 0.06f;

}  // namespace

void Scatter::Describe(Fields<Scatter>& fields) {
    fields.Add("models", &Scatter::models);
    fields.Add("colors", &Scatter::colors);
    fields.Add("count", &Scatter::count);
    fields.Add("size", &Scatter::size);
    fields.Add("scale", &Scatter::scale);
    fields.Add("seed", &Scatter::seed);
    fields.Add("clearance", &Scatter::clearance);
    fields.Add("minHeight", &Scatter::minHeight);
    fields.Add("castShadows", &Scatter::castShadows);
}

void Scatter::Draw(DrawList& list) {
    if (!std::exchange(m_strewn, true)) Strew();
    m_cells.Draw(list, Mat4(1));
}

void Scatter::Strew() {
    std::erase(models, nullptr);
    if (models.empty()) return;
    Noise noise(seed);
    for (int placed = 0, tries = 0; placed < count && tries < count * kTriesForEach; ++tries) {
        const Vec3 offset{noise.Within(size.x * 0.5f), 0, noise.Within(size.y * 0.5f)};
        const std::optional<Vec3> spot = FreeGroundAt(Object().TransformPoint(offset));
        if (!spot) continue;

        const Asset<Model>& model = models[placed++ % models.size()];
        const float factor = noise.Between(scale.x, scale.y);
        const Mat4 matrix =
            ComposeMatrix(*spot - kUp * kSinkage * factor, AngleAxis(noise.Within(180), kUp), Vec3(factor));
        const Color tint = Brightened(kWhite, 1 + noise.Within(kBrightnessSpread));
        m_cells.Add((colors.empty() ? model : model->Recolored(colors))->GetMesh(), matrix, tint, castShadows);
    }
    m_cells.Commit();
}

std::optional<Vec3> Scatter::FreeGroundAt(Vec3 position) const {
    const Ref<Terrain> terrain = Terrain::Active();
    if (!terrain) return position;

    const Vec3 local = position - terrain->Object().Position();
    const auto isNear = [&](const TerrainArea& area) { return area.DistanceTo({local.x, local.z}) < *clearance; };
    if (clearance && std::ranges::any_of(terrain->areas, isNear)) return std::nullopt;
    position.y = terrain->SampleHeight(position);
    return minHeight && position.y < *minHeight ? std::nullopt : std::optional(position);
}

}  // namespace engine
