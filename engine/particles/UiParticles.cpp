/*
 * Draws the billboards of a particle system as textured quads through the canvas painter. Awake
 * flags the system as being on a canvas; Draw then walks its swarms, tints each quad by material
 * and graphic colour, and places it relative to the centre of the element's rectangle.
 */
#include "engine/particles/UiParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Swarm.h"
#include "engine/ui/graphics/Painter.h"

namespace engine {

namespace {

void DrawParticle(Painter& painter, const Billboard& quad, Vec2 origin, Color tint, const Paint& paint) {
    const Vec2 axis = Normalized(Vec2(quad.stretchAxis));
    // A quad with a stretch axis points along it and ignores its rotation.
    const Vec2 up = axis == Vec2(0) ? Vec2(AngleAxis(-quad.rotation, kForward) * kUp) : axis;
    const Vec2 right(up.y, -up.x);
    const auto corner = [&](float u, float v) {
        // With size 4 by 2, corner (0, 0) lies 2 against `right` and 1 along `up`.
        const Vec2 offset = right * ((u - 0.5f) * quad.size.x) + up * ((0.5f - v) * quad.size.y);
        return Vertex2D{origin + Vec2(quad.position) + offset, {u, v}, quad.color * tint};
    };
    painter.DrawQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
}

}  // namespace

void UiParticles::Awake() {
    m_system = GetComponent<ParticleSystem>();
    m_system->m_isOnCanvas = true;
}

void UiParticles::Draw(Painter& painter, Rect rect) const {
    if (!m_system) return;
    for (const Swarm& swarm : m_system->m_swarms) {
        const Material& material = swarm.GetMaterial();
        const Paint paint{.texture = material.mainTexture.get(), .additive = material.blend == Blend::Additive};
        for (const Billboard& quad : swarm.Billboards({}, std::nullopt)) {
            DrawParticle(painter, quad, rect.Center(), material.color * GetColor(), paint);
        }
    }
}

}  // namespace engine
