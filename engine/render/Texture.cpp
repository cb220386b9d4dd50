/*
 * Makes textures from image files, SVG text, bitmaps and JSON descriptions, and produces their
 * pixels on demand. An SVG keeps only its text and stated size when loaded; `Pixels` rasterises it
 * on first use, and `AtScale` keeps further textures of the same text at other sizes. Asset files,
 * JSON maps and patterns all end in the same few factory functions. `Update` advances the
 * revision, by which a copy held elsewhere can tell that it is out of date.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <sstream>

namespace engine {
namespace {

/// An SVG is rasterised at scales that are this many to each doubling.
constexpr float kScaleStepsPerOctave = 4;
constexpr int kLargestRasterSide = 4096;

/// The numbers that an attribute of `tag` starts with.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
    // A match counts only after white space, so "stroke-width=" is not taken for "width=". The
    // caller's `tag` begins with "<svg", so no match is at 0 and `at - 1` stays in range.
    const std::string key = std::string(name) + "=";
    std::size_t at = tag.find(key);
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(key, at + 1);
    }
    if (at == std::string_view::npos) return {};

    // Skips the name, the equals sign and the opening quote. The `min` keeps `substr` from
    // throwing when the tag ends right there.
    std::string text(tag.substr(std::min(at + key.size() + 1, tag.size())));
    // "0,0,64,32" becomes four numbers; the closing quote ends the reading.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

/// Read from the text, since rasterising would cost every run that never draws.
std::optional<Vec2> StatedSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    // Without a '>' the count is huge, and `substr` cuts it to the rest of the text.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);

    const std::vector<float> width = AttributeNumbers(tag, "width");
    const std::vector<float> height = AttributeNumbers(tag, "height");
    // Both are needed; with only one of them the size comes from the view box, whose third and
    // fourth numbers are its width and height.
    if (!width.empty() && !height.empty()) return Vec2(width[0], height[0]);
    const std::vector<float> box = AttributeNumbers(tag, "viewBox");
    if (box.size() == 4) return Vec2(box[2], box[3]);
    return std::nullopt;
}

// Checked before the sizes are turned into whole numbers, so that neither side becomes 0 or goes
// beyond what a bitmap allows.
bool IsUsableSize(Vec2 size) {
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Bitmap::kMaxSide;
}

Asset<Texture> RenderTargetFrom(const Value& document, const LoadContext& context) {
    const auto size = FromValue<Vec2>(document["renderTarget"], context.Member("renderTarget"));
    if (!IsUsableSize(size)) context.Fail("a render target cannot have that size");
    return Texture::CreateRenderTarget(static_cast<int>(size.x), static_cast<int>(size.y));
}

Asset<Texture> PatternFrom(const Value& document, const LoadContext& context) {
    std::optional<std::string> svg = Assets::ReadBytes(document["pattern"].AsString() + ".svg.in");
    if (!svg) context.Member("pattern").Fail("no such pattern");
    using Colors = std::map<std::string, std::string>;
    for (const auto& [name, color] : FromValue<Colors>(document["colors"], context.Member("colors"))) {
        svg = ReplaceAll(*svg, "{" + name + "}", color);
    }
    // Any brace left over counts as a colour that was not given, so a pattern cannot use braces
    // for anything else, such as a style sheet.
    if (svg->find('{') != std::string::npos) context.Member("colors").Fail("the pattern has more colours");
    Asset<Texture> texture = Texture::FromSvg(std::move(*svg));
    if (!texture) context.Member("pattern").Fail("expected an SVG document with a size or a viewBox");
    return texture;
}

// "pattern" decides: when it is there, a "renderTarget" beside it is not read.
Asset<Texture> DescribedBy(const Value& document, const LoadContext& context) {
    return document["pattern"].IsNone() ? RenderTargetFrom(document, context) : PatternFrom(document, context);
}

}  // namespace

// The first file found wins, in the order SVG, PNG, JPG, JSON. One that exists but cannot be read
// fails instead of giving way to the next, and null means that there was none. The lines after
// each `Fail` rely on it not returning.
Asset<Texture> Texture::LoadAsset(const std::string& path) {
    if (std::optional<std::string> svg = Assets::ReadBytes(path + ".svg")) {
        Asset<Texture> texture = FromSvg(std::move(*svg));
        if (!texture) LoadContext(path + ".svg").Fail("expected an SVG document with a size or a viewBox");
        return texture;
    }
    for (const char* extension : {".png", ".jpg"}) {
        const std::optional<std::string> encoded = Assets::ReadBytes(path + extension);
        if (!encoded) continue;
        std::optional<Bitmap> image = Bitmap::Decode(*encoded);
        if (!image) LoadContext(path + extension).Fail("the image cannot be decoded");
        return FromBitmap(std::move(*image));
    }
    const std::optional<Value> document = Assets::ReadJson(path);
    return document ? DescribedBy(*document, LoadContext(path + ".json")) : nullptr;
}

Asset<Texture> Texture::FromBytes(std::string_view encoded) {
    if (std::optional<Bitmap> image = Bitmap::Decode(encoded)) return FromBitmap(std::move(*image));
    Log::Error("An image cannot be decoded");
    return nullptr;
}

Asset<Texture> Texture::FromSvg(std::string svg) {
    const std::optional<Vec2> size = StatedSize(svg);
    if (!size || !IsUsableSize(*size)) return nullptr;
    Asset<Texture> texture(new Texture(RoundToInt(size->x), RoundToInt(size->y)));
    texture->m_svg = std::move(svg);
    return texture;
}

Asset<Texture> Texture::FromBitmap(Bitmap image) {
    Asset<Texture> texture(new Texture(image.width, image.height));
    texture->m_pixels = std::move(image);
    return texture;
}

Asset<Texture> Texture::Create(int width, int height, PixelFormat format) {
    return FromBitmap(Bitmap::Blank(width, height, format));
}

Asset<Texture> Texture::CreateRenderTarget(int width, int height) {
    Asset<Texture> texture(new Texture(width, height));
    texture->m_isRenderTarget = true;
    return texture;
}

// Steps are quarters of a doubling. A scale of 3 gives log2(3) * 4 = 6.34, rounded up to step 7,
// which is 3.36 times the size: a 100 by 50 image becomes 336 by 168. Step 0 is this texture
// itself.
const Texture& Texture::AtScale(float scale) const {
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!IsVector() || !(scale > 0)) return *this;
    const float longSide = static_cast<float>(std::max(m_width, m_height));
    const float wanted = std::clamp(scale, 1 / longSide, kLargestRasterSide / longSide);
    // Keeps a tiny rounding error from costing a whole step: a scale of 1.001 still gives step 0.
    constexpr float kRoundingAllowance = 0.01f;
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * kScaleStepsPerOctave - kRoundingAllowance));
    if (step == 0) return *this;

    Asset<Texture>& scaled = m_scaled[step];
    if (!scaled) {
        // The short side of a thin image could round to 0, so each side is held at 1 or more.
        const Vec2 size = glm::max(glm::round(Size() * std::exp2(step / kScaleStepsPerOctave)), Vec2(1));
        scaled.reset(new Texture(static_cast<int>(size.x), static_cast<int>(size.y)));
        scaled->m_svg = m_svg;
    }
    return *scaled;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const Bitmap block{width, height, Pixels().format, {pixels.begin(), pixels.end()}};
    // `Pixels()` above has already rasterised an SVG, so the block lands on the picture. When
    // `Paste` throws, the revision stays as it was.
    m_pixels.Paste(block, x, y);
    m_revision.Advance();
}

const Bitmap& Texture::Pixels() const {
    if (IsVector() && m_pixels.bytes.empty()) {
        std::optional<Bitmap> image = Bitmap::Rasterize(m_svg, m_width, m_height);
        if (!image) Log::Error("An SVG image cannot be drawn");
        // The blank pixel fills the cache, so a broken SVG is reported once and not at every call.
        m_pixels = image ? std::move(*image) : Bitmap::Blank(1, 1);
    }
    return m_pixels;
}

// A map builds a new texture for each field that holds it, while a string is looked up by path.
void Codec<Asset<Texture>>::Load(Asset<Texture>& target, const Value& value, const LoadContext& context) {
    if (value.IsNone()) {
        target = nullptr;
    } else if (value.IsMap()) {
        target = DescribedBy(value, context);
    } else {
        target = Assets::Find<Texture>(value.AsString());
        if (!target) context.Fail("no such image: \"" + value.AsString() + "\"");
    }
}

}  // namespace engine
