/*
 * Decodes, encodes and edits pictures by lending their pixels to SDL. Decoding first reads the
 * size from the raw header, and only a picture within the limit reaches SDL_image, whose result is
 * converted to RGBA and copied out. Encoding, resizing and pasting work the other way, through a
 * temporary surface laid over the bitmap's own memory. Failures come back as an empty optional, an
 * empty string or false.
 */
#include "platform/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>

namespace brackwell {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

struct Header {
    const char* type;
    std::size_t width;
    std::size_t height;
};

std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, count)) {
        // The cast matters where char is signed, since a byte from 0x80 up would otherwise fill
        // the higher bits with ones. The bytes 01 2C give 300.
        value = value << CHAR_BIT | static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<Header> readJpegHeader(std::string_view bytes) {
    constexpr std::size_t FRAME_HEADER_SIZE = 9;
    // Starts behind the two-byte start marker and steps from segment to segment until a frame
    // header turns up.
    for (std::size_t at = 2; at + FRAME_HEADER_SIZE <= bytes.size() && bytes[at] == '\xFF';) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        if (marker == 0xFF) { // padding
            ++at;
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // A frame header is FF, the marker, two bytes of length, one of precision, two of
            // height and two of width, nine in all. C4, C8 and CC lie in the same range but start
            // no frame.
            return Header{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) { // none of these comes before the frame
            break;
        } else {
            // The length counts its own two bytes but not the marker's: a segment at 2 with length
            // 16 is followed by one at 20. Even a length of 0 moves on by 2, so the loop ends.
            at += 2 + bigEndian(bytes, at + 2, 2);
        }
    }
    return std::nullopt;
}

// The decoder can't be asked for a picture's size without unpacking it, and a tiny file can claim gigabytes.
std::optional<Header> readHeader(std::string_view bytes) {
    // Eight bytes of signature, four of chunk length, "IHDR", then four each of width and height.
    constexpr std::size_t PNG_HEADER_SIZE = 24;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() >= PNG_HEADER_SIZE && bytes.substr(12, 4) == "IHDR") {
        return Header{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    return bytes.starts_with("\xFF\xD8") ? readJpegHeader(bytes) : std::nullopt;
}

// A surface over the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
    // The surface borrows the pixels and frees only itself, so the bitmap must outlive it and its
    // vector must not be reallocated meanwhile. Drawing on the surface changes the bitmap, despite
    // the const parameter.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, Bitmap::BYTES_PER_PIXEL * CHAR_BIT,
                                                      bitmap.width * Bitmap::BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    if (bitmap.isEmpty()) {
        return {};
    }
    std::string bytes;
    // Only writing is provided, and each write appends to the string.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // What was written before a failure is thrown away.
    return save(viewOf(bitmap).get(), &sink) == 0 ? bytes : std::string();
}

} // namespace

Bitmap Bitmap::blank(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Widened before multiplying, because 30000 x 30000 x 4 is 3,600,000,000 and overflows an int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes, int maxSide) {
    const std::optional<Header> header = readHeader(bytes);
    if (!header || std::max(header->width, header->height) > static_cast<std::size_t>(maxSide) ||
        bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    // The 1 has SDL_image close the memory stream, whether or not decoding succeeds.
    const Surface decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, header->type));
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        return std::nullopt;
    }
    Bitmap bitmap = blank(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so a row starts at a multiple of pitch, while the bitmap's rows
        // are packed.
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    bitmap.width * BYTES_PER_PIXEL, bitmap.pixel(0, y));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::load(const std::string& path, int maxSide) {
    std::size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(path.c_str(), &size), SDL_free);
    return bytes ? decode({static_cast<const char*>(bytes.get()), size}, maxSide) : std::nullopt;
}

std::string Bitmap::encodePng() const {
    // The 0 leaves the sink open, as it lives on encode's stack and has no close function.
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(
        *this, [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

bool Bitmap::savePng(const std::string& path) const {
    const std::string bytes = encodePng();
    // Encoding comes first, so a picture that can't be encoded doesn't truncate an existing file.
    // Flushing before the check brings late write errors to light.
    return !bytes.empty() && (std::ofstream(path, std::ios::binary) << bytes).flush().good();
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    Bitmap result = blank(newWidth, newHeight);
    if (!isEmpty() && !result.isEmpty()) {
        SDL_SoftStretchLinear(viewOf(*this).get(), nullptr, viewOf(result).get(), nullptr);
    }
    return result;
}

void Bitmap::flipRows() {
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixel(0, y), pixel(0, y + 1), pixel(0, height - 1 - y));
    }
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    if (isEmpty() || source.isEmpty()) {
        return;
    }
    const Surface from = viewOf(source);
    // Without this, SDL would blend by alpha, and transparent source pixels would leave the old
    // ones showing.
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    SDL_Rect place{x, y, source.width, source.height};
    // SDL clips to the target: at x = -10 the source's first 10 columns are dropped. It also
    // writes the clipped rectangle back into `place`.
    SDL_BlitSurface(from.get(), nullptr, viewOf(*this).get(), &place);
}

} // namespace brackwell
