/*
 * Paints a model into a bitmap in software. `PlacedVertices` poses the vertices and fits them to
 * the unit square; `Paint` sends the triangles to an `Easel`, which keeps the nearest colour and
 * depth for a grid of samples, then has it draw the outline and average the samples into pixels.
 * The outline goes by the filled depths, so it has to wait until the last triangle is in.
 */
#include "engine/render/model/Portrait.h"

#include <array>
#include <limits>

namespace engine {
namespace {

/// Edges are smoothed by painting this many samples across each pixel.
constexpr int kOversampling = 2;
constexpr int kSamples = Portrait::kSide * kOversampling;
// This is 7 pixels. The margin that `kSpan` leaves, 0.03 of 768 or about 23 samples, must stay
// wider than this, or the outline would be cut off.
constexpr int kOutlineSamples = 14;
/// The share of the side that the model spans, which leaves room for the outline.
constexpr float kSpan = 0.94f;
constexpr Color kOutlineColor = Color::Hex(0x121C33);
constexpr Vec3 kToLight{-0.36f, 0.72f, -0.59f};
constexpr float kShadowSide = 0.62f;
constexpr float kLitSide = 1.18f;
constexpr float kNothing = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec3 Tiled(const Bitmap& bitmap, Vec2 uv) {
    const Vec2 size(bitmap.width, bitmap.height);
    // The cap covers a `fract` that rounds up to 1, which would otherwise give a texel one past
    // the edge.
    const glm::ivec2 texel = glm::min(glm::fract(uv) * size, size - 1.0f);
    return bitmap.At(texel.x, texel.y).Rgba();
}

Vec3 LitColor(const Vertex& vertex) {
    const float light = Lerp(kShadowSide, kLitSide, glm::dot(vertex.normal, kToLight));
    return Vec3(Unpack(vertex.color).Rgba()) * Lerp(light, 1.0f, vertex.emission);
}

class Easel {
public:
    void Fill(const std::array<Vertex, 3>& corners, const Bitmap* texture) {
        const auto& [a, b, c] = corners;
        const Vec2 p = a.position * float{kSamples}, q = b.position * float{kSamples}, r = c.position * float{kSamples};
        const float area = Cross(q - p, r - p);
        if (area == 0) return;

        const std::array colors{LitColor(a), LitColor(b), LitColor(c)};
        const glm::ivec2 low = glm::min(p, glm::min(q, r)), high = glm::max(p, glm::max(q, r));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at(x + 0.5f, y + 0.5f);
                // The signed area cancels the sign of the winding, so the shares are positive
                // inside for triangles of either direction, and they add up to 1.
                const Vec3 share = Vec3(Cross(q - at, r - at), Cross(r - at, p - at), Cross(p - at, q - at)) / area;
                const float depth = glm::dot(share, Vec3(a.position.z, b.position.z, c.position.z));
                // The viewer looks along +Z, so the smaller depth is nearer; on a tie the triangle
                // painted first stays.
                if (std::min({share.x, share.y, share.z}) < 0 || depth >= At(x, y).depth) continue;
                Vec3 color = colors[0] * share.x + colors[1] * share.y + colors[2] * share.z;
                if (texture) color *= Tiled(*texture, a.uv * share.x + b.uv * share.y + c.uv * share.z);
                At(x, y) = {Vec4(glm::min(color, kOne), 1), depth};
            }
        }
    }

    void Outline() {
        // Staying one disc radius away from the border keeps `InkAround` and the neighbours in
        // `IsSurrounded` inside the samples.
        for (int y = kOutlineSamples; y < kSamples - kOutlineSamples; ++y) {
            for (int x = kOutlineSamples; x < kSamples - kOutlineSamples; ++x) {
                if (IsFilled(x, y) && !IsSurrounded(x, y)) InkAround(x, y);
            }
        }
    }

    Bitmap Finish() {
        Bitmap bitmap = Bitmap::Blank(Portrait::kSide, Portrait::kSide);
        auto byte = bitmap.bytes.begin();
        for (int y = 0; y < kSamples; y += kOversampling) {
            for (int x = 0; x < kSamples; x += kOversampling) {
                const PackedColor packed = Pack(PixelFrom(x, y));
                byte = std::copy_n(&packed[0], 4, byte);
            }
        }
        return bitmap;
    }

private:
    struct Sample {
        // Empty samples carry the outline colour with no alpha. `InkAround` thus needs to raise
        // alpha alone, and averaging at the outer rim mixes in no foreign colour.
        Vec4 color{kOutlineColor.r, kOutlineColor.g, kOutlineColor.b, 0};
        float depth = kNothing;
    };

    Sample& At(int x, int y) { return m_samples[y * kSamples + x]; }
    bool IsFilled(int x, int y) { return At(x, y).depth != kNothing; }
    bool IsSurrounded(int x, int y) {
        return IsFilled(x - 1, y) && IsFilled(x + 1, y) && IsFilled(x, y - 1) && IsFilled(x, y + 1);
    }

    Color PixelFrom(int x, int y) {
        constexpr int kCount = kOversampling * kOversampling;
        Vec4 mean(0);
        for (int i = 0; i < kCount; ++i) mean += At(x + i % kOversampling, y + i / kOversampling).color / float{kCount};
        return {mean.r, mean.g, mean.b, mean.a};
    }

    void InkAround(int x, int y) {
        for (int down = -kOutlineSamples; down <= kOutlineSamples; ++down) {
            const int reach = static_cast<int>(std::sqrt(kOutlineSamples * kOutlineSamples - down * down));
            // Painted samples already have an alpha of 1 and keep their colour. The depth stays
            // untouched, so ink does not count as filled and the outline does not spread from
            // itself.
            for (int across = -reach; across <= reach; ++across) At(x + across, y + down).color.a = 1;
        }
    }

    std::vector<Sample> m_samples = std::vector<Sample>(kSamples * kSamples);
};

}  // namespace

void Portrait::Pose::Describe(Fields<Pose>& fields) {
    fields.Add("at", &Pose::at);
    fields.Add("turn", &Pose::turn);
}

void Portrait::Describe(Fields<Portrait>& fields) {
    fields.Add("model", &Portrait::model);
    fields.Add("textures", &Portrait::textures);
    fields.Add("turn", &Portrait::turn);
    fields.Add("bones", &Portrait::bones);
}

std::vector<std::optional<Vertex>> Portrait::PlacedVertices() const {
    const Mesh& mesh = model->GetMesh();
    std::vector<std::optional<Vertex>> placed(mesh.vertices.size());
    Vec2 low(kNothing), high(-kNothing);
    for (const Model::BoneRange& range : model->Bones()) {
        if (!range.bone.empty() && !bones.contains(range.bone)) continue;
        const Pose pose = range.bone.empty() ? Pose() : bones.at(range.bone);
        for (std::uint32_t index = range.firstVertex; index < range.firstVertex + range.vertexCount; ++index) {
            Vertex& vertex = placed[index].emplace(mesh.vertices[index]);
            // Y is flipped for the bitmap, whose rows run down, but the normal below keeps Y up,
            // as `kToLight` expects.
            vertex.position = turn * (pose.at + pose.turn * vertex.position) * Vec3(1, -1, 1);
            vertex.normal = turn * pose.turn * vertex.normal;
            low = glm::min(low, Vec2(vertex.position));
            high = glm::max(high, Vec2(vertex.position));
        }
    }

    const Vec3 centre((low + high) / 2.0f, 0);
    // The longer side sets the zoom for both: a model 2 wide and 1 high gets 0.47 and spans 0.03
    // to 0.97 across and 0.265 to 0.735 down. The epsilon avoids dividing by zero when the placed
    // vertices share one point.
    const float zoom = kSpan / std::max({high.x - low.x, high.y - low.y, std::numeric_limits<float>::epsilon()});
    for (std::optional<Vertex>& vertex : placed) {
        if (vertex) vertex->position = (vertex->position - centre) * zoom + 0.5f;
    }
    return placed;
}

Bitmap Portrait::Paint() const {
    constexpr float kTextureScale = 2;
    const Mesh& mesh = model->GetMesh();
    const std::vector<std::optional<Vertex>> placed = PlacedVertices();

    Easel easel;
    for (const Mesh::Section& section : mesh.sections) {
        const Texture* texture = section.material < std::ssize(textures) ? textures[section.material].get() : nullptr;
        const Bitmap* pixels = texture ? &texture->AtScale(kTextureScale).Pixels() : nullptr;
        for (std::uint32_t first = section.firstIndex; first < section.firstIndex + section.indexCount; first += 3) {
            const auto corner = [&](int index) -> const auto& { return placed[mesh.indices[first + index]]; };
            // `ModelBuilder::Finish` takes a triangle's corners from one bone's piece, so they are
            // all placed or all left out, and the first one answers for them.
            if (corner(0)) easel.Fill({*corner(0), *corner(1), *corner(2)}, pixels);
        }
    }
    easel.Outline();
    return easel.Finish();
}

}  // namespace engine
