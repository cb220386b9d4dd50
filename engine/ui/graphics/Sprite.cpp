/*
 * Loads a sprite from an SVG or, if there is none, from a portrait's JSON, and hands out its
 * picture at the scale asked for. An SVG gets its texture while loading; a portrait leaves it
 * empty until `TextureAt` first needs it.
 */
#include "engine/ui/graphics/Sprite.h"

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Portrait.h"

namespace engine {

namespace {

Insets ReadBorder(std::string_view svg, const LoadContext& context) {
    constexpr std::string_view kAttribute = "data-slice=\"";
    const std::size_t start = svg.find(kAttribute);
    // Without the attribute the borders are zero, and the sprite does not count as sliced.
    if (start == std::string_view::npos) return {};
    svg.remove_prefix(start + kAttribute.size());

    ValueList sides;
    for (const std::string& side : Split(Trim(svg.substr(0, svg.find('"'))), " ")) {
        const std::optional<float> number = ParseNumber<float>(side);
        if (!number || *number < 0) context.Fail("expected lengths");
        sides.emplace_back(*number);
    }
    // A single number is passed on bare, not as a list of one, because the `Insets` codec reads
    // one number as all four sides.
    return FromValue<Insets>(sides.size() == 1 ? sides.front() : Value(sides), context);
}

}  // namespace

Asset<Sprite> Sprite::LoadAsset(const std::string& path) {
    const std::string file = path + ".svg";
    const std::optional<std::string> svg = Assets::ReadBytes(file);
    if (!svg) return LoadPortrait(path);

    const LoadContext context(file);
    auto sprite = std::make_shared<Sprite>();
    sprite->m_path = path;
    sprite->m_texture = Texture::FromSvg(*svg);
    if (!sprite->m_texture) context.Fail("is no SVG that states its size");
    sprite->m_border = ReadBorder(*svg, context.Member("data-slice"));
    return sprite;
}

Asset<Sprite> Sprite::LoadPortrait(const std::string& path) {
    const std::optional<Value> document = Assets::ReadJson(path);
    // With neither file present the result is null, not a failure.
    if (!document) return nullptr;

    const std::string file = path + ".json";
    const LoadContext context(file);
    auto sprite = std::make_shared<Sprite>();
    sprite->m_path = path;
    sprite->m_portrait = Assets::FromDocument<Portrait>(*document, context);
    if (!sprite->m_portrait->model) context.Fail("expected a \"model\"");
    return sprite;
}

Vec2 Sprite::Size() const {
    // A portrait's size is fixed, so layout can ask for it without painting.
    return m_portrait ? Vec2(Portrait::kSide) : m_texture->Size();
}

const Texture& Sprite::TextureAt(float scale) const {
    // Painted once and kept, which is why the texture is mutable in a const method.
    if (!m_texture) m_texture = Texture::FromBitmap(m_portrait->Paint());
    return m_texture->AtScale(scale);
}

}  // namespace engine
