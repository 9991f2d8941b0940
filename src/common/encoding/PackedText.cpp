/*
 * Compresses a text with zlib and encodes the stream as Base64, and undoes the two steps in
 * reverse order. Input that cannot be decoded or inflated comes back as nullopt, while a failure
 * to compress throws. Inflating proceeds in chunks, because the packed form does not tell how
 * large the text will be.
 */
#include "common/encoding/PackedText.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <new>

namespace brackwell::PackedText {

namespace {

constexpr std::size_t CHUNK_SIZE = 16384;

const unsigned char* readable(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::optional<std::string> inflateUpTo(std::string_view compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    // Made only after inflateInit succeeded, so that zlib's state is freed on each later way out,
    // an exception from a growing string included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);
    stream.next_in = readable(compressed);
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::string text;
    std::string chunk(CHUNK_SIZE, '\0');
    int status = Z_OK;
    // The size is checked between chunks, so the text passes the limit by at most one chunk. When
    // the input is cut short, inflate can make no progress and reports Z_BUF_ERROR, which ends the
    // loop too.
    while (status == Z_OK && text.size() <= maxSize) {
        stream.next_out = writable(chunk);
        stream.avail_out = CHUNK_SIZE;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, 0, CHUNK_SIZE - stream.avail_out);
    }
    // Z_STREAM_END also means that the stream's checksum matched.
    return status == Z_STREAM_END && text.size() <= maxSize ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace

std::string pack(std::string_view text) {
    // The worst case for the buffer; compress then sets it to the bytes really written.
    uLongf size = compressBound(text.size());
    std::string compressed(size, '\0');
    if (compress(writable(compressed), &size, readable(text), text.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    compressed.resize(size);
    return toBase64(compressed);
}

std::optional<std::string> unpack(std::string_view packed, std::size_t maxSize) {
    const std::optional<std::string> compressed = fromBase64(packed);
    return compressed ? inflateUpTo(*compressed, maxSize) : std::nullopt;
}

std::string toBase64(std::string_view bytes) {
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(EVP_EncodeBlock(writable(text), readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
    int length = 0;
    int lastLength = 0;
    EVP_DecodeInit(decoder.get());
    // A result of 0 is no error: it means that the end of the Base64 data was reached, as after
    // padding. Only negative results are failures.
    if (EVP_DecodeUpdate(decoder.get(), writable(bytes), &length, readable(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), writable(bytes) + length, &lastLength) < 0) {
        return std::nullopt;
    }
    bytes.resize(length + lastLength);
    return bytes;
}

} // namespace brackwell::PackedText
