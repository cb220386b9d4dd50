/*
 * Works out the ground's height from noise, a raised rim, hills and areas, and serves it to
 * queries and to drawing. HeightAt combines these for a point relative to the terrain's centre,
 * Grid keeps the results for all cell corners, and SampleHeight interpolates between them. Draw
 * has the meshes made on first use and keeps them. The object's position moves the terrain, but
 * its rotation and scale are left out in both drawing and sampling, which must agree.
 */
#include "engine/render/world/Terrain.h"

#include "engine/render/EnabledList.h"
#include "engine/render/drawables/DrawList.h"
#include "engine/render/world/TerrainMesher.h"

namespace engine {
namespace {

constexpr float kMostCellsAcross = 1024;

float Ease(float t) {
    return SmoothStep(0, 1, Clamp01(t));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The lower bound avoids a division by zero when both ends coincide; the distance is then that
    // to `from`.
    const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), kEpsilon));
    return glm::distance(point, from + along * share);
}

}  // namespace

// Points outside the grid take the height of its nearest edge. There must be at least two columns
// and two rows, which Grid ensures by making one cell or more each way.
float HeightGrid::Sample(Vec2 point) const {
    const Vec2 cell = glm::clamp((point - origin) / spacing, Vec2(0), Vec2(columns - 1, rows - 1));
    // Stops one short of the last corner, so that the neighbour at `column + 1` exists. On the far
    // edge `within` becomes 1 instead.
    const int column = std::clamp(static_cast<int>(cell.x), 0, columns - 2);
    const int row = std::clamp(static_cast<int>(cell.y), 0, rows - 2);
    const Vec2 within = cell - Vec2(column, row);

    const float first = At(column, row);
    // The diagonal from `first` to `last` cuts the cell into two flat triangles, and the larger
    // share tells which one holds the point. With heights 0, 1 and 3 and shares 0.75 and 0.25, the
    // result is 0.75 + 2 * 0.25 = 1.25.
    const float side = within.x > within.y ? At(column + 1, row) : At(column, row + 1);
    const float last = At(column + 1, row + 1);
    return first + (side - first) * std::max(within.x, within.y) + (last - side) * std::min(within.x, within.y);
}

void TerrainHill::Describe(Fields<TerrainHill>& fields) {
    fields.Add("at", &TerrainHill::at);
    fields.Add("radius", &TerrainHill::radius);
    fields.Add("height", &TerrainHill::height);
}

void TerrainArea::Describe(Fields<TerrainArea>& fields) {
    fields.Add("at", &TerrainArea::at);
    fields.Add("size", &TerrainArea::size);
    fields.Add("path", &TerrainArea::path);
    fields.Add("width", &TerrainArea::width);
    fields.Add("height", &TerrainArea::height);
    fields.Add("blend", &TerrainArea::blend);
    fields.Add("color", &TerrainArea::color);
}

// Negative inside, zero on the border. A path takes precedence over the rectangle, and a path of
// one point is a round spot `width` across.
float TerrainArea::DistanceTo(Vec2 point) const {
    if (path.empty()) {
        const float corner = std::min(size.x, size.y) * 0.25f;
        // Measures from a rectangle shrunk by the corner radius, which rounds the corners once the
        // radius is taken off again. For a size of 20 by 10 the radius is 2.5: a point 13 to the
        // side of the centre gives 5.5 - 2.5 = 3, and the centre itself -5.
        const Vec2 beyond = glm::abs(point - at) - size * 0.5f + corner;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
    }
    float nearest = glm::distance(point, path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, path[i - 1], path[i]));
    return nearest - width * 0.5f;
}

void Terrain::Describe(Fields<Terrain>& fields) {
    fields.Add("size", &Terrain::size);
    fields.Add("cellSize", &Terrain::cellSize);
    fields.Add("seed", &Terrain::seed);
    fields.Add("roughness", &Terrain::roughness);
    fields.Add("wavelength", &Terrain::wavelength);
    fields.Add("rimHeight", &Terrain::rimHeight);
    fields.Add("rimStart", &Terrain::rimStart);
    fields.Add("hills", &Terrain::hills);
    fields.Add("areas", &Terrain::areas);
    fields.Add("colors", &Terrain::colors);
    fields.Add("slopeColor", &Terrain::slopeColor);
    fields.Add("detail", &Terrain::detail);
    fields.Add("detailSize", &Terrain::detailSize);
}

void Terrain::OnLoaded(const LoadContext& context) const {
    const Vec2 cells = size / cellSize;
    // Written so that a size of NaN fails too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(std::min(cells.x, cells.y) >= 1 && std::max(cells.x, cells.y) <= kMostCellsAcross)) {
        context.Fail(Format("a terrain is 1 to {0} cells across", kMostCellsAcross));
    }
    if (wavelength <= 0 || detailSize <= 0) context.Fail("\"wavelength\" and \"detailSize\" must be above 0");
}

Ref<Terrain> Terrain::Active() {
    return EnabledList<Terrain>::First();
}

// Computes the heights only while the grid is empty, so changed fields have no effect on a filled
// one.
const HeightGrid& Terrain::Grid() const {
    if (!m_grid.heights.empty()) return m_grid;
    const glm::ivec2 cells = glm::clamp(glm::round(size / cellSize), 1.0f, kMostCellsAcross);
    // There is one more corner than cells each way, and the origin centres the grid on the object:
    // 100 cells of size 2 have 101 corners, from -100 to 100.
    m_grid = {cells.x + 1, cells.y + 1, Vec2(cells) * cellSize * -0.5f, cellSize};
    for (int row = 0; row < m_grid.rows; ++row) {
        for (int column = 0; column < m_grid.columns; ++column) {
            m_grid.heights.push_back(HeightAt(m_grid.origin + Vec2(column, row) * cellSize));
        }
    }
    return m_grid;
}

float Terrain::SampleHeight(Vec3 position) const {
    const Vec3 centre = Object().Position();
    return centre.y + Grid().Sample({position.x - centre.x, position.z - centre.z});
}

float Terrain::Undulation(Vec2 point, float crestDistance) const {
    // The seed shifts the point to another part of the same noise.
    const Vec2 at = point / crestDistance + Vec2(17.3f, 41.7f) * static_cast<float>(seed) + 100.0f;
    return PerlinNoise(at.x, at.y) * 2 - 1;
}

void Terrain::Draw(DrawList& list) {
    if (m_chunks.empty()) {
        m_chunks = MeshTerrain(*this);
        m_material = std::make_shared<Material>();
        m_material->mainTexture = detail ? detail : Assets::Find<Texture>("Textures/Ground");
    }
    const Mat4 matrix = ComposeMatrix(Object().Position(), kIdentity, kOne);
    for (const Mesh& chunk : m_chunks) list.AddMesh(chunk, matrix, {&m_material, 1}, {.castShadows = false});
}

void Terrain::OnEnable() {
    // This override replaces Drawable's, whose own work must still be done.
    Drawable::OnEnable();
    EnabledList<Terrain>::Add(this);
}

void Terrain::OnDisable() {
    Drawable::OnDisable();
    EnabledList<Terrain>::Remove(this);
}

// Areas come last, so that they level the noise, rim and hills beneath them. Where areas overlap,
// the later one prevails; one without a height leaves the ground as it is.
float Terrain::HeightAt(Vec2 point) const {
    float height = roughness * (Undulation(point, wavelength) + 0.35f * Undulation(point, wavelength * 0.37f));
    height += RimHeightAt(point);
    // Full height at the centre, half of it at half the radius, and nothing from the radius
    // outwards.
    for (const TerrainHill& hill : hills) height += hill.height * Ease(1 - glm::distance(point, hill.at) / hill.radius);
    for (const TerrainArea& area : areas) {
        if (!area.height) continue;
        // A cell that the area only touches must be level too, or the ground would tilt inside it.
        const float outside = area.DistanceTo(point) - cellSize * std::numbers::sqrt2_v<float>;
        // Level up to the margin, then easing back to the natural height over `blend`. With a
        // blend of 10, a point 5 beyond the margin lies halfway between the two. The lower bound
        // turns a blend of 0 into a step instead of a division by zero.
        height = Lerp(*area.height, height, Ease(outside / std::max(area.blend, kEpsilon)));
    }
    return height;
}

float Terrain::RimHeightAt(Vec2 point) const {
    constexpr float kCrest = 0.92f;
    constexpr float kPeakDistance = 75;
    // The length is 0 at the centre, 1 at the middle of each edge and 1.41 in the corners, so the
    // rim follows an ellipse and stays at full rise beyond the crest.
    const float rise = Ease(InverseLerp(rimStart, kCrest, glm::length(point / (size * 0.5f))));
    // The absolute value folds the noise into sharp ridges where it crosses zero: 1 there, 0.35
    // where it is half.
    const float ridges = 1 - 1.3f * std::abs(Undulation(point, kPeakDistance));
    return rimHeight * rise * (ridges + 0.22f * Undulation(point, kPeakDistance * 0.3f));
}

}  // namespace engine
