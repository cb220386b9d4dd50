/*
 * Turns the bytes of a typeface into shaped runs of glyphs, through HarfBuzz, and into one
 * distance field per glyph, through FreeType. Both libraries read the same buffer, which Face
 * owns. Shape gives glyph indices and advances; PictureOf takes such an index, renders it on the
 * first request and keeps the result in an atlas page. EdgeAt tells a drawer at which field value
 * to cut for an outline of a given width.
 */
#include "engine/ui/text/Font.h"

#include "engine/render/Texture.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <map>

namespace engine {

namespace {

/// The distance fields are made at this font size, and reach this far beyond the outlines.
constexpr int kFieldPixels = 64;
constexpr int kSpreadPixels = 11;
constexpr int kPageSide = 1024;

template <auto kRelease>
struct Releaser {
    void operator()(auto* handle) const { kRelease(handle); }
};

template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;

/// Packs glyphs into textures, row by row.
class GlyphAtlas {
public:
    // Gives an empty picture for a bitmap without area or larger than a page. The cursor moves one
    // pixel past the glyph, so that neighbours do not touch.
    Font::Picture Add(const FT_Bitmap& bitmap) {
        const glm::ivec2 size(bitmap.width, bitmap.rows);
        if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) > kPageSide) return {};
        MakeRoom(size);
        m_pages.back()->Update(m_cursor.x, m_cursor.y, size.x, size.y, {bitmap.buffer, bitmap.width * bitmap.rows});
        const Rect uv = Rect::FromCorners(Vec2(m_cursor) / Vec2(kPageSide), Vec2(m_cursor + size) / Vec2(kPageSide));
        m_cursor.x += size.x + 1;
        m_rowHeight = std::max(m_rowHeight, size.y + 1);
        return {m_pages.back().get(), uv};
    }

private:
    // Expects a size that fits a page, which Add has checked. With the cursor at x 1000, a glyph
    // 60 wide would end at 1060, so it starts a new row below the tallest glyph of this one. Full
    // pages are kept, because pictures point at their textures.
    void MakeRoom(glm::ivec2 size) {
        if (m_cursor.x + size.x > kPageSide) m_cursor = {0, m_cursor.y + std::exchange(m_rowHeight, 0)};
        if (!m_pages.empty() && m_cursor.y + size.y <= kPageSide) return;
        m_pages.push_back(Texture::Create(kPageSide, kPageSide, PixelFormat::Alpha));
        m_cursor = {0, 0};
        m_rowHeight = 0;
    }

    std::vector<Asset<Texture>> m_pages;
    glm::ivec2 m_cursor{0};
    int m_rowHeight = 0;
};

}  // namespace

struct Font::Face {
    // Neither library copies the bytes, so they must stay unchanged while the handles live.
    // Members are destroyed in reverse order, which releases shaper, face and library before the
    // bytes.
    std::string bytes;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    float capHeight = 0;
    GlyphAtlas atlas;
    std::map<std::uint32_t, Picture> pictures;

    bool OpenOutlines();
    void OpenShaper();
    Picture Render(std::uint32_t glyph);
    // HarfBuzz scales to font units by default: 700 units of a 1000-unit em become 0.7.
    float ToShare(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

bool Font::Face::OpenOutlines() {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) return false;
    library.reset(newLibrary);
    FT_Property_Set(newLibrary, "bsdf", "spread", &kSpreadPixels);

    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(newLibrary, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0) return false;
    outlines.reset(face);
    return FT_IS_SCALABLE(face) && FT_Set_Pixel_Sizes(face, 0, kFieldPixels) == 0;
}

void Font::Face::OpenShaper() {
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // The font keeps its own reference to the face, and the face to the blob, so both handles may
    // go when the function ends.
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(face.get()));

    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(shaper.get(), 'H', &capital);
    hb_font_get_glyph_extents(shaper.get(), capital, &extents);
    capHeight = ToShare(extents.y_bearing);
}

Font::Picture Font::Face::Render(std::uint32_t glyph) {
    // A field made from the rendered glyph is quicker than one from its curves, and untroubled by overlapping contours.
    const FT_GlyphSlot slot = outlines->glyph;
    if (FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    // The slot already holds a rendered bitmap, so this call derives the field from that, with the
    // spread set in OpenOutlines.
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    Picture picture = atlas.Add(slot->bitmap);
    const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    // A capital 46 pixels high gets 11 pixels of spread on each side: top 57, 68 rows, hence a
    // bottom of -11, or -0.17 of the font size.
    const Vec2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
    picture.bounds = Rect::FromCorners(corner / Vec2(kFieldPixels), (corner + size) / Vec2(kFieldPixels));
    return picture;
}

Asset<Font> Font::LoadAsset(const std::string& path) {
    std::optional<std::string> bytes = Assets::ReadBytes(path + ".otf");
    return bytes ? std::make_shared<Font>(path, std::move(*bytes)) : nullptr;
}

Asset<Font> Font::Default() {
    // Held for the run, so that releasing unused assets does not cost its glyphs.
    struct DefaultFont {
        Asset<Font> font = Assets::Load<Font>("Fonts/Display");
    };
    return PerRun<DefaultFont>::Get().font;
}

Font::Font(const std::string& path, std::string bytes) : m_path(path), m_face(std::make_unique<Face>()) {
    m_face->bytes = std::move(bytes);
    if (!m_face->OpenOutlines()) LoadContext(path).Fail("is no scalable font");
    m_face->OpenShaper();
}

Font::~Font() = default;

float Font::CapHeight() const {
    return m_face->capHeight;
}

std::vector<Font::Glyph> Font::Shape(std::string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset, here the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_face->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(m_face->ToShare(places[i].x_offset), m_face->ToShare(places[i].y_offset));
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, m_face->ToShare(places[i].x_advance), offset});
    }
    return glyphs;
}

const Font::Picture& Font::PictureOf(std::uint32_t glyph) const {
    // A glyph that cannot be rendered is remembered as blank too. Map nodes stay put, so the
    // returned reference survives later insertions.
    const auto [entry, isNew] = m_face->pictures.try_emplace(glyph);
    if (isNew) entry->second = m_face->Render(glyph);
    return entry->second;
}

// The outline lies at 0.5, and the field reaches 0 at 11 of 64 pixels, about 0.17 of the font
// size. A distance of 0.1 gives 0.5 - 6.4 / 22, about 0.21. From about 0.14 on the floor holds,
// and wider outlines stop growing.
float Font::EdgeAt(float distance) {
    constexpr float kLowestEdge = 0.1f;
    return std::max(0.5f - distance * kFieldPixels / (2 * kSpreadPixels), kLowestEdge);
}

}  // namespace engine
