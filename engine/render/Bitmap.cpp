/*
 * Moves pictures between encoded bytes and tightly packed rows, with SDL doing the decoding and
 * encoding. Both decoders go through the same conversion, which checks the size and brings what
 * SDL returns into RGBA. Owning pointers close the streams and free the surfaces on each way out,
 * exceptions included. Input that cannot be decoded gives an empty result, while a bad size, a
 * paste that does not fit or a failed save throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes without copying them, so they must outlive it.
StreamPointer OpenForReading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

SurfacePointer Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

std::optional<Bitmap> ToBitmap(const SurfacePointer& decoded) {
    if (!decoded || decoded->w > Bitmap::kMaxSide || decoded->h > Bitmap::kMaxSide) return std::nullopt;
    const SurfacePointer surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap image = Bitmap::Blank(surface->w, surface->h);
    // SDL may pad its rows, so the copy goes from the surface's pitch to one of exactly width * 4.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.bytes.data(), image.width * image.BytesPerPixel());
    return image;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height, PixelFormat format) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw std::out_of_range("an image cannot have that size");
    }
    Bitmap image{width, height, format};
    image.bytes.resize(static_cast<std::size_t>(width) * height * image.BytesPerPixel());
    return image;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    const StreamPointer stream = OpenForReading(encoded);
    if (!stream) return std::nullopt;
    // The format checks put the stream back where it was, so the loader starts from the first
    // byte.
    if (IMG_isPNG(stream.get())) return ToBitmap(Own(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isJPG(stream.get())) return ToBitmap(Own(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Rasterize(std::string_view svg, int width, int height) {
    const StreamPointer stream = OpenForReading(svg);
    if (!stream) return std::nullopt;
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}

Color Bitmap::At(int x, int y) const {
    // In an RGBA image 100 wide, pixel (2, 1) starts at byte (100 + 2) * 4 = 408.
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
    const auto channel = [&](std::size_t index) { return bytes.at(first + index) / 255.0f; };
    if (format == PixelFormat::Alpha) return kWhite.WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const std::size_t rowBytes = static_cast<std::size_t>(source.width) * BytesPerPixel();
    // Everything is checked before the first row is copied, as the copy itself checks nothing; a
    // refused paste changes no pixel.
    if (source.format != format || source.bytes.size() < rowBytes * source.height || x < 0 || y < 0 ||
        x + source.width > width || y + source.height > height) {
        throw std::out_of_range("the pixels do not fit the image");
    }
    for (int row = 0; row < source.height; ++row) {
        const std::size_t target = (static_cast<std::size_t>(y + row) * width + x) * BytesPerPixel();
        std::copy_n(source.bytes.data() + row * rowBytes, rowBytes, bytes.data() + target);
    }
}

std::string Bitmap::EncodePng() const {
    if (format != PixelFormat::Rgba) throw std::logic_error("only a colour image can be saved");
    const SurfacePointer surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bytes.data()), width, height, 32, width * BytesPerPixel(), SDL_PIXELFORMAT_RGBA32));

    constexpr std::size_t kRoomForHeaders = 1024;
    // The stream cannot grow, so the buffer is sized ahead: 100 by 100 pixels get 40000 * 2 + 1024
    // = 81024 bytes. Running out of room fails the save.
    std::string encoded(bytes.size() * 2 + kRoomForHeaders, '\0');
    const StreamPointer stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())), &SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    encoded.resize(SDL_RWtell(stream.get()));
    return encoded;
}

}  // namespace engine
