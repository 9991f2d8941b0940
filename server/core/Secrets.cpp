/*
 * Supplies random draws and password hashes. Hexadecimal ids are made digit by digit from the same
 * draws as everything else, so seeding the generator makes both repeatable. The functions that
 * need libsodium start it themselves, so callers have no set-up to do.
 */
#include "core/Secrets.h"

#include <sodium.h>

#include <optional>
#include <random>
#include <stdexcept>

namespace brackwell::server::Secrets {
namespace {

// Empty in normal running; once it holds a generator, draws come from that instead of libsodium.
std::optional<std::mt19937> testDraws;

void startSodium() {
    // The static is initialised once, even when several threads arrive together, and a failure is
    // remembered for later calls. `sodium_init` gives 1 when it had already run, so that counts as
    // success.
    static const bool didStart = sodium_init() >= 0;
    if (!didStart) {
        throw std::runtime_error("libsodium could not start.");
    }
}

} // namespace

std::string randomHex(size_t length) {
    std::string text(length, '0');
    for (char& digit : text) {
        digit = "0123456789abcdef"[randomBelow(16)];
    }
    return text;
}

void seedForTests(uint32_t seed) {
    testDraws.emplace(seed);
}

uint32_t randomBelow(uint32_t limit) {
    // A limit of 0 would divide by zero here, so it goes on to libsodium, which answers 0.
    if (testDraws && limit > 0) {
        return static_cast<uint32_t>((*testDraws)() % limit);
    }
    startSodium();
    return randombytes_uniform(limit);
}

std::string hashPassword(const std::string& password, HashCost cost) {
    startSodium();
    const bool isFull = cost == HashCost::FULL;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(),
                              isFull ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                              isFull ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Not enough memory to hash a password.");
    }
    return hash;
}

bool isPassword(const std::string& password, const std::string& hash) {
    startSodium();
    // The hash text names its own cost, so full and cheap hashes are both checked here without
    // being told which is which.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace brackwell::server::Secrets
