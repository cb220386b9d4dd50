/*
 * Builds a sky as meshes of about unit size and draws them centred on the camera, scaled by the
 * far clipping distance. Build runs again whenever the sky differs from the one last built, and
 * fills a mesh for the gradient with its stars, one for the disc and one for each cloud. Draw then
 * only turns them: the disc towards the sun, the clouds slowly about the vertical. The noise seeds
 * are fixed, so the same sky looks the same after each rebuild.
 */
#include "engine/render/world/SkyDome.h"

#include "engine/core/Time.h"
#include "engine/render/model/Noise.h"
#include "engine/render/model/Solid.h"

namespace engine {
namespace {

// Shares of the far clipping distance.
constexpr float kGradientRadius = 0.98f;
constexpr float kStarRadius = 0.94f;
constexpr float kDiscRadius = 0.92f;
// Puffs bulge towards the camera from here. The largest reach in by about 0.02 + 0.075, to 0.684,
// which must stay above kNearestShare.
constexpr float kCloudRadius = 0.78f;

constexpr int kSides = 16;
// Closer together near the horizon, where the gradient changes fastest, since colours are only
// exact at the corners.
constexpr std::array<float, 9> kRingElevations{0, 2, 5, 9, 14, 21, 30, 45, 90};
/// The gradient is this many degrees deep, so that a camera looking level sees the blue.
constexpr float kGradientDepth = 11;
constexpr float kCloudDegreesPerSecond = 0.12f;

Quat Bearing(float azimuth, float elevation) {
    return Euler(-elevation, azimuth, 0);
}

Color GradientAt(const Sky& sky, float elevation) {
    // Starts at 0 on the horizon and flattens out upwards: 0.63 at 11 degrees, 0.93 at 30.
    const float share = 1 - std::exp(-elevation / kGradientDepth);
    // Straight from a warm horizon to a blue top would pass through grey.
    const float clearness = 4 * share * (1 - share) * 0.16f;
    const Color mixed = Lerp(sky.horizon, sky.top, share);
    // The shift is strongest, 0.16, where the share is one half, about 7.6 degrees up. It fades
    // towards both ends, which keep the sky's own colours.
    return Lerp(mixed, {mixed.r * 0.9f, mixed.g * 1.25f, mixed.b * 1.5f}, clearness);
}

void AddGradient(Mesh& mesh, const Sky& sky) {
    const auto corner = [&](int side, std::size_t ring) {
        const float elevation = kRingElevations[ring];
        // The remainder sends the corner after the last side back to bearing 0, so the ring closes
        // without a gap.
        const Vec3 direction = Bearing(360.0f * static_cast<float>(side % kSides) / kSides, elevation) * kForward;
        return Vertex{.position = direction * kGradientRadius, .color = Pack(GradientAt(sky, elevation))};
    };
    for (std::size_t ring = 1; ring < kRingElevations.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            mesh.AddPolygon(std::array{corner(side, ring - 1), corner(side, ring), corner(side + 1, ring),
                                       corner(side + 1, ring - 1)});
        }
    }
}

/// A regular polygon that faces the centre.
void AddSpot(Mesh& mesh, Quat bearing, float distance, float degreesWide, int sides, Color color) {
    // Half the width as seen from distance 1. Scaling the whole corner by the distance later keeps
    // the angle, so 6 degrees stay 6 degrees at any distance.
    const float radius = std::tan(degreesWide * 0.5f * kDegToRad);
    std::vector<Vertex> corners;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / sides;
        const Vec3 local(std::cos(angle) * radius, std::sin(angle) * radius, 1);
        corners.push_back({.position = bearing * local * distance, .color = Pack(color)});
    }
    mesh.AddPolygon(corners);
}

void AddStars(Mesh& mesh, const Sky& sky) {
    Noise noise(1);
    for (int star = 0; star < sky.stars; ++star) {
        // Draws the sine of the elevation, not the angle, so that stars do not crowd at the
        // zenith. The least, 0.06, is about 3.4 degrees up.
        const float elevation = std::asin(noise.Between(0.06f, 1)) * kRadToDeg;
        const Quat bearing = Bearing(noise.Within(180), elevation);
        const float brightness = noise.Between(0.3f, 1);
        AddSpot(mesh, bearing, kStarRadius, 0.1f + 0.2f * brightness * brightness, 4,
                Lerp(GradientAt(sky, elevation), kWhite, brightness));
    }
}

/// A row of rounded puffs, largest in the middle, with a flat underside.
void AddCloud(Mesh& mesh, const Sky& sky, float azimuth, float elevation, Noise& noise) {
    const float size = noise.Between(0.016f, 0.026f) * (0.8f + elevation / 30);
    // The cast rounds down, but at least 4 puffs remain, so the division by `puffs - 1` below is
    // never by zero.
    const int puffs = static_cast<int>(noise.Between(4, 7));
    const Color haze = GradientAt(sky, elevation);
    // Low clouds sink into the haze: at 9 degrees the share is 5/11, which makes a quarter of
    // their colour haze.
    const float haziness = 0.55f * InverseLerp(14, 3, elevation);

    for (int puff = 0; puff < puffs; ++puff) {
        // Runs from -1 at one end to 1 at the other. The radius factor falls from 1.25 in the
        // middle to 0.55 at the ends.
        const float along = static_cast<float>(puff) / (puffs - 1) * 2 - 1;
        const float radius = size * (1.25f - 0.7f * std::abs(along)) * noise.Between(0.8f, 1.2f);
        const Vec3 centre{along * size * puffs * 0.45f, radius * 0.25f, noise.Within(size * 0.4f)};
        const Solid ball = Solid::Sphere(Vec3(1.25f, 1, 1) * radius, 10);

        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3& point : ball.points) {
            // Lifting points below 0 up to it makes the flat underside. The limits of -1 in X and
            // Z lie far outside a cloud and change nothing.
            const Vec3 local = glm::max(centre + point, Vec3(-1, 0, -1));
            const Color color = Lerp(sky.cloudShade, sky.cloudColor, local.y / (size * 0.8f));
            mesh.vertices.push_back({.position = Bearing(azimuth, elevation) * (local + kForward * kCloudRadius),
                                     .color = Pack(Lerp(color, haze, haziness))});
        }
        for (const Solid::Face& face : ball.faces) {
            for (std::size_t i = 2; i < face.size(); ++i) {
                // Splits the convex face into a fan around its first corner: four corners give 0 1
                // 2 and 0 2 3. The ball's indices start at 0, hence the offset by `first`.
                mesh.indices.insert(mesh.indices.end(), {first + face[0], first + face[i - 1], first + face[i]});
            }
        }
    }
}

std::vector<Mesh> MakeClouds(const Sky& sky) {
    constexpr std::array<float, 5> kElevations{9, 21, 13, 32, 16};
    Noise noise(2);
    // A negative count gives no clouds, and the division by the count below is reached only when
    // it is above zero.
    std::vector<Mesh> clouds(std::max(sky.clouds, 0));
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        // Each cloud keeps to its own slice of the circle: 26 clouds get 13.8 degrees each and
        // stray by up to 4.2.
        const float azimuth = (static_cast<float>(i) + noise.Within(0.3f)) * 360 / sky.clouds;
        AddCloud(clouds[i], sky, azimuth, kElevations[i % kElevations.size()] + noise.Within(2), noise);
        clouds[i].Commit();
    }
    return clouds;
}

}  // namespace

void SkyDome::Draw(DrawList& list, const Sky& sky, Vec3 toSun, float farClip) {
    if (m_builtFor != sky) Build(sky);
    const auto add = [&](const Mesh& mesh, Quat rotation) {
        list.AddMesh(mesh, ComposeMatrix(list.CameraPosition(), rotation, Vec3(farClip)), {&m_material, 1},
                     {.castShadows = false, .surface = Surface::Sky});
    };
    add(m_gradient, kIdentity);
    add(m_disc, LookRotation(toSun));
    // At this speed a full turn takes 50 minutes.
    for (const Mesh& cloud : m_clouds) add(cloud, AngleAxis(Time::Now() * kCloudDegreesPerSecond, kUp));
}

void SkyDome::Build(const Sky& sky) {
    m_builtFor = sky;
    m_gradient.Clear();
    AddGradient(m_gradient, sky);
    // Stars share the gradient's mesh, so they must be added before it is committed.
    AddStars(m_gradient, sky);
    m_gradient.Commit();

    m_disc.Clear();
    AddSpot(m_disc, kIdentity, kDiscRadius, sky.discSize, 24, sky.discColor);
    m_disc.Commit();
    m_clouds = MakeClouds(sky);
}

}  // namespace engine
