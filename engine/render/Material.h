#pragma once

#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: the mesh's own colours times `color` times the main texture.
class Material {
public:
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kBumpMap = "_BumpMap";
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kSkyQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    Color color;
    /// Authored as "_MainTex" and "_BumpMap".
    Asset<Texture> mainTexture;
    Asset<Texture> bumpMap;
    /// Scale and shift the mesh's texture coordinates.
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    Blend blend = Blend::Opaque;
    /// Without light a surface shows its colour as it is, by day and night.
    bool lit = true;
    /// How strongly the sun glints on it, from 0 to 1.
    float gloss = 0;
    bool doubleSided = false;
    /// Without the test it shows through whatever was drawn before it.
    bool depthTest = true;
    /// Lower queues draw first. By default it follows from `blend`.
    std::optional<int> renderQueue;

    static void Describe(Fields<Material>& fields);

    /// Lit, opaque and white.
    static const Material& Default();
    static const Material& UnlitTransparent();

    /// `slot` is `kMainTex` or `kBumpMap`; any other throws.
    void SetTexture(std::string_view slot, Asset<Texture> texture);
    int RenderQueue() const { return renderQueue.value_or(blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
};

}  // namespace engine
