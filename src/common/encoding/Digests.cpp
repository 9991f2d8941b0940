/*
 * Hashes a whole text with OpenSSL in one call and writes the raw digest as two hexadecimal digits
 * a byte, so SHA-256 gives 64 characters and MD5 gives 32.
 */
#include "common/encoding/Digests.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace brackwell::Common {

namespace {

std::string hexDigest(std::string_view text, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest algorithm is not available.");
    }
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The zero padding keeps both digits of a small byte: 10 becomes "0a", not "a".
        hex += fmt::format("{0:02x}", digest[i]);
    }
    return hex;
}

} // namespace

std::string sha256(std::string_view text) {
    return hexDigest(text, EVP_sha256());
}

std::string md5(std::string_view text) {
    return hexDigest(text, EVP_md5());
}

} // namespace brackwell::Common
