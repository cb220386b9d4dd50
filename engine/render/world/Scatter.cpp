/*
 * Picks random spots around the object, drops those that the terrain rules out, and gathers the
 * models for the rest in mesh cells. Placements does the choosing without changing the component,
 * and Strew turns its result into meshes on the first Draw. The noise is drawn in a fixed order
 * from the seed, so an added or moved draw changes the whole layout.
 */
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

// The flag is set before strewing, so later calls skip it. The matrix is the identity because the
// placements are already in world space.
void Scatter::Draw(DrawList& list) {
    if (!std::exchange(m_strewn, true)) Strew();
    m_cells.Draw(list, Mat4(1));
}

std::vector<Scatter::Placement> Scatter::Placements(const Terrain* ground) const {
    std::vector<const Asset<Model>*> present;
    for (const Asset<Model>& model : models) {
        if (model) present.push_back(&model);
    }
    std::vector<Placement> placements;
    if (present.empty()) return placements;
    Noise noise(seed);
    // The limit on tries ends the loop where little ground is free: a count of 20 gives up after
    // 160 tries, with fewer models.
    for (int tries = 0; std::ssize(placements) < count && tries < count * kTriesForEach; ++tries) {
        const Vec3 offset{noise.Within(size.x * 0.5f), 0, noise.Within(size.y * 0.5f)};
        const std::optional<Vec3> spot = FreeGroundAt(ground, Object().TransformPoint(offset));
        if (!spot) continue;

        // Counts what is placed, not what is tried, so that rejected spots do not upset the even
        // rotation of models. The pointer leads into `models`, which must not change while the
        // placements are in use.
        const Asset<Model>* model = present[placements.size() % present.size()];
        const float factor = noise.Between(scale.x, scale.y);
        const Mat4 matrix =
            ComposeMatrix(*spot - kUp * kSinkage * factor, AngleAxis(noise.Within(180), kUp), Vec3(factor));
        placements.push_back({model, matrix, 1 + noise.Within(kBrightnessSpread)});
    }
    return placements;
}

void Scatter::Strew() {
    for (const Placement& placement : Placements(Terrain::Active().Get())) {
        const Asset<Model>& model = *placement.model;
        const Color tint = Brightened(kWhite, placement.brightness);
        m_cells.Add((colors.empty() ? model : model->Recolored(colors))->GetMesh(), placement.matrix, tint,
                    castShadows);
    }
    m_cells.Commit();
}

// Gives the position at ground height, or nothing if it is too near an area or too low. Without
// ground, neither limit applies.
std::optional<Vec3> Scatter::FreeGroundAt(const Terrain* ground, Vec3 position) const {
    if (!ground) return position;

    const Vec3 local = position - ground->Object().Position();
    const auto isNear = [&](const TerrainArea& area) { return area.DistanceTo({local.x, local.z}) < *clearance; };
    if (clearance && std::ranges::any_of(ground->areas, isNear)) return std::nullopt;
    position.y = ground->SampleHeight(position);
    return minHeight && position.y < *minHeight ? std::nullopt : std::optional(position);
}

}  // namespace engine
