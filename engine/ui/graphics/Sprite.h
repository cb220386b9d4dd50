#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/layout/Anchors.h"

#include <string>

namespace engine {

class Portrait;
class Texture;

/// A vector picture, "PATH.svg", rasterised at whatever scale it is shown. The attribute `data-slice` of its root, with
/// one, two or four numbers as for `Insets`, names the borders that keep their size when it is stretched.
/// "PATH.json" is a `Portrait` instead, painted when it is first drawn.
class Sprite {
public:
    static Asset<Sprite> LoadAsset(const std::string& path);

    const std::string& AssetPath() const { return m_path; }
    /// As drawn, in canvas units.
    Vec2 Size() const;
    const Insets& Border() const { return m_border; }
    bool IsSliced() const { return m_border.Total() != Vec2(0); }

    /// A picture with at least about that many pixels to the unit.
    const Texture& TextureAt(float scale) const;

private:
    static Asset<Sprite> LoadPortrait(const std::string& path);

    std::string m_path;
    Asset<Portrait> m_portrait;
    mutable Asset<Texture> m_texture;
    Insets m_border;
};

}  // namespace engine
