/*
 * Renders one camera's view of the scene into a target. Draw picks the sun and the nearest lamps,
 * lets the drawables fill m_list, renders that list into the shadow map and uploads the values
 * that all items share as one uniform block. Only then does it bind and clear the target and draw
 * the visible items in sorted order. Sun, lamps, list and shadow frustum are members set anew for
 * each camera, and later steps read what earlier ones left there, so the order matters.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/Drawable.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/world/Environment.h"
#include "engine/render/world/Light.h"

namespace engine::gl {
namespace {

// The bits follow the order of the names given to m_programs in the constructor; a new switch has
// to go in the same place in both.
enum Switch : unsigned {
    kLit = 1,
    kShadows = 2,
    kTexture = 4,
    kBump = 8,
    kLamps = 16,
    kWater = 32,
    kTransparent = 64,
    kGloss = 128
};

// Also passed to the shader as LAMP_COUNT, so that both sides agree on the number.
constexpr std::size_t kLampCount = 2;
/// With a sky's usual light, a sun of intensity 1.1 shows level ground in about its own colour.
constexpr float kSunStrength = 0.38f;
constexpr float kFaintestShadowingSun = 0.05f;
/// In texels of the shadow map.
constexpr float kShadowStandOff = 1.2f;
// About unit length, like the direction it stands in for.
constexpr Vec3 kDefaultToSun{0.433f, 0.866f, -0.25f};

/// The shader's block "View".
struct ViewBlock {
    // Vec4 and Mat4 members need no padding under std140 rules, so the struct can be copied into
    // the buffer as it is. A Vec3 or a lone float could shift what follows.
    struct Lamp {
        Vec4 position;
        Vec4 direction;
        Vec4 color;
    };

    Mat4 viewProjection;
    Mat4 shadowMatrix;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 fogColor;
    Vec4 fogRange;
    std::array<Lamp, kLampCount> lamps;
};

// A range of 10 is stored as 0.1, and a spot angle of 60 degrees as the cosine of 30, about 0.87.
// A point light's zero axis gives a dot product of 0 in every direction, which is above -1.
ViewBlock::Lamp LampOf(const Light& light) {
    // A point light is a cone that everything is well inside.
    const Vec4 cone = light.type == LightType::Spot
                          ? Vec4(light.Object().Forward(), std::cos(light.spotAngle * 0.5f * kDegToRad))
                          : Vec4(kZero, -1);
    return {Vec4(light.Object().Position(), 1 / light.range), cone, light.color.Rgba() * light.intensity};
}

Vec3 TowardsSun(const Light* sun) {
    return sun ? -sun->Object().Forward() : kDefaultToSun;
}

// Clamping the point into the box finds the nearest place in it, so the distance is 0 from inside.
float DistanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(glm::clamp(point, bounds.min, bounds.max), point);
}

// An opaque material with a tint alpha below 1 counts as blended. Sorting, depth writes and the
// choice of variant go by this result, not by the material's own blend.
Blend BlendOf(const DrawList::Item& item) {
    const bool isFaded = item.material->blend == Blend::Opaque && item.options.tint.a < 1;
    return isFaded ? Blend::Alpha : item.material->blend;
}

const Sky& SkyOf(const Camera& camera) {
    return camera.sky ? *camera.sky : Environment::CurrentSky();
}

void Clear(const Camera& camera, bool isFirst) {
    if (camera.clear == CameraClear::Sky) {
        ClearColor(SkyOf(camera).horizon);
    } else if (camera.clear == CameraClear::Color || isFirst) {
        ClearColor(camera.backgroundColor);
    }
    // Depth is cleared even when the colour is kept, so a later camera draws over the picture.
    // ClearDepth turns depth writes on first, as a blended item drawn last leaves them off and
    // glClear obeys that mask.
    ClearDepth();
}

}  // namespace

ScenePass::ScenePass(Device& device, int shadowMapSize)
    : m_device(device),
      m_programs(kSurfaceShader, {"LIT", "SHADOWS", "TEXTURE", "BUMP", "LAMPS", "WATER", "TRANSPARENT", "GLOSS"},
                 Format("#define LAMP_COUNT {0}\n", kLampCount)) {
    if (shadowMapSize > 0) m_shadowMap.emplace(device, shadowMapSize);
}

void ScenePass::Draw(const Camera& camera, const SceneTarget& target, bool isFirst) {
    // Applied last, in clip space: what would land at y 0.5 lands at -0.5.
    const Mat4 upsideDown = ComposeMatrix(kZero, kIdentity, {1, -1, 1});
    const Mat4 viewProjection = upsideDown * camera.ProjectionMatrix() * camera.ViewMatrix();
    const Frustum view(viewProjection);

    ChooseLights(camera, view);
    Collect(camera);
    UpdateShadows(camera);
    UploadView(camera, viewProjection);

    target.Bind();
    Clear(camera, isFirst);
    for (const DrawList::Item* item : VisibleInOrder(view)) DrawItem(*item);
}

void ScenePass::ChooseLights(const Camera& camera, const Frustum& view) {
    const Vec3 eye = camera.Object().Position();
    m_sun = camera.sun.Get();
    m_lamps.clear();
    for (const Light* light : Light::All()) {
        if (light->type == LightType::Directional) {
            // The camera's own sun wins; without one, the first directional light in the list is
            // taken.
            if (!m_sun) m_sun = light;
        } else if (light->intensity > 0 && light->range > 0 &&
                   view.Touches(Bounds::Around(light->Object().Position(), Vec3(light->range * 2)))) {
            // Requiring a range above 0 also keeps LampOf from dividing by zero.
            m_lamps.push_back(light);
        }
    }
    std::ranges::stable_sort(m_lamps, {},
                             [&](const Light* lamp) { return glm::distance(lamp->Object().Position(), eye); });
    // Taking the smaller size matters: growing the vector would add null lamps, which UploadView
    // would follow.
    m_lamps.resize(std::min(m_lamps.size(), kLampCount));
}

void ScenePass::Collect(const Camera& camera) {
    m_list.Begin(camera.Object().Position(), camera.Object().Rotation());
    for (Drawable* drawable : Drawable::All()) {
        if (!camera.cullingMask.Contains(drawable->Object().Layer())) continue;
        ErrorBoundary::Run("Draw", drawable, [&] { drawable->Draw(m_list); });
    }
    if (camera.clear == CameraClear::Sky) {
        m_skyDome.Draw(m_list, SkyOf(camera), TowardsSun(m_sun), camera.farClip);
    }
}

void ScenePass::UpdateShadows(const Camera& camera) {
    // Reset before the early returns, since UploadView and VariantFor take a set frustum to mean
    // that this camera has shadows.
    m_shadowed.reset();
    if (!m_shadowMap || camera.clear != CameraClear::Sky) return;
    if (!m_sun || m_sun->shadowDistance <= 0 || m_sun->intensity < kFaintestShadowingSun) return;

    m_shadowMap->Update(m_list, m_sun->Object().Rotation(), m_sun->shadowDistance);
    m_shadowed.emplace(m_shadowMap->Projection());
    // Binding once is enough for the pass, as DrawItem binds only to the main and bump units.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap->TextureName());
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

void ScenePass::UploadView(const Camera& camera, const Mat4& viewProjection) {
    const Sky& sky = SkyOf(camera);
    // A camera with its own sky is not tinted by the environment's ambient light.
    const Color ambient = camera.sky ? kWhite : Environment::AmbientLight();
    // Members not named here start at zero, so a missing sun or an unused lamp adds no light.
    ViewBlock block{.viewProjection = viewProjection,
                    .eye = Vec4(m_list.CameraPosition(), Time::Now()),
                    .toSun = Vec4(TowardsSun(m_sun), 0),
                    .skyLight = (sky.skyLight * ambient + sky.glow).Rgba(),
                    .groundLight = (sky.groundLight * ambient + sky.glow * 0.7f).Rgba(),
                    .fogColor = sky.horizon.Rgba()};
    if (m_sun) block.sunLight = (m_sun->color * sky.sunTint).Rgba() * (m_sun->intensity * kSunStrength);
    if (camera.clear == CameraClear::Sky) {
        const float end = std::min(sky.fogEnd, camera.farClip * SkyDome::kNearestShare);
        // Fog from 50 to 250 is stored as 50 and 1 / 200. The lower limit of 1 covers an end at or
        // before the start, which would give a division by zero or a negative factor.
        block.fogRange = {sky.fogStart, 1 / std::max(end - sky.fogStart, 1.0f), 0, 0};
    }
    if (m_shadowed) {
        // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth.
        block.shadowMatrix = ComposeMatrix(Vec3(0.5f), kIdentity, Vec3(0.5f)) * m_shadowMap->Projection();
        // The spare fourth components carry shadow values: a texel 0.05 wide in the world gives a
        // stand-off of 0.06.
        block.toSun.w = m_shadowMap->TexelInWorld() * kShadowStandOff;
        block.sunLight.w = m_shadowMap->Texel();
    }
    // ChooseLights has cut the lamps to kLampCount, so this stays within the array.
    std::ranges::transform(m_lamps, block.lamps.begin(), [](const Light* lamp) { return LampOf(*lamp); });

    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

// Opaque things go from front to back, which spares the pixels behind them, and the ground after what stands on it.
std::vector<const DrawList::Item*> ScenePass::VisibleInOrder(const Frustum& view) const {
    using Rank = std::tuple<int, bool, float>;
    std::vector<std::pair<Rank, const DrawList::Item*>> ranked;
    for (const DrawList::Item& item : m_list.Items()) {
        // Items are culled only here, after the shadow map has had the whole list, because things
        // out of view can still cast shadows into it.
        if (!view.Touches(item.bounds)) continue;
        const float distance = glm::distance(item.bounds.Center(), m_list.CameraPosition());
        // Ranks compare from left to right, and false sorts before true, so shadow casters precede
        // the rest of their queue. Blended items negate the distance: of two at 10 and 30, the one
        // at -30 comes first, giving back to front.
        const Rank rank = BlendOf(item) == Blend::Opaque
                              ? Rank(item.material->RenderQueue(), !item.options.castShadows, distance)
                              : Rank(item.material->renderQueue.value_or(Material::kTransparentQueue), true, -distance);
        ranked.emplace_back(rank, &item);
    }
    std::ranges::sort(ranked);

    std::vector<const DrawList::Item*> items;
    for (const auto& [rank, item] : ranked) items.push_back(item);
    return items;
}

unsigned ScenePass::VariantFor(const DrawList::Item& item) const {
    const Material& material = *item.material;
    const bool isOpaque = BlendOf(item) == Blend::Opaque;
    unsigned variant = 0;
    if (!isOpaque) variant |= kTransparent;
    if (material.mainTexture) variant |= item.options.surface == Surface::Water ? kWater : kTexture;
    // Unlit materials stop here and get none of the lighting bits.
    if (!material.lit) return variant;

    const auto reaches = [&](const Light* lamp) {
        return DistanceTo(item.bounds, lamp->Object().Position()) < lamp->range;
    };
    if (material.gloss > 0) variant |= kGloss;
    if (material.bumpMap) variant |= kBump;
    // Blended items get neither shadows nor lamps; opaque ones pay for them only where their
    // bounds are reached.
    if (isOpaque && m_shadowed && m_shadowed->Touches(item.bounds)) variant |= kShadows;
    if (isOpaque && std::ranges::any_of(m_lamps, reaches)) variant |= kLamps;
    return variant | kLit;
}

void ScenePass::DrawItem(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Blend blend = BlendOf(item);
    // A sheet that shows its texture just once is clamped, or filtering would bleed the opposite
    // edge in.
    const Sampling sampling = item.isSheet && material.tiling == Vec2(1) ? Sampling::Clamped : Sampling::Repeated;
    if (material.bumpMap) m_device.BindTexture(kBumpUnit, *material.bumpMap, sampling);
    if (material.mainTexture) m_device.BindTexture(kMainUnit, *material.mainTexture, sampling);

    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
    // Blended items leave depth alone, so they do not hide one another.
    glDepthMask(blend == Blend::Opaque);
    SetCulling(!material.doubleSided && !item.isSheet, item.matrix);

    const Mat4& matrix = item.matrix;
    const Vec4 traits(material.gloss, blend != Blend::Additive, item.options.surface != Surface::Sky,
                      Handedness(matrix));
    m_programs.Use(VariantFor(item))
        .SetDrawValues(std::array{matrix[0], matrix[1], matrix[2], matrix[3],
                                  (material.color * item.options.tint).Rgba(), Vec4(material.tiling, material.offset),
                                  traits});
    m_device.DrawSection(*item.mesh, item.section);
}

}  // namespace engine::gl
