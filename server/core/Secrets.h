// Everything that must be hard to guess: ids, draws and password hashes, all from libsodium.
#pragma once

#include <cstdint>
#include <string>

namespace brackwell::server::Secrets {

enum class HashCost { FULL, CHEAP_FOR_TESTS };

// Lower-case hexadecimal digits.
std::string randomHex(size_t length);

// From 0 up to, but not including, the limit.
uint32_t randomBelow(uint32_t limit);

// Makes the ids and draws from here on follow from the seed. Only a control of the test mode calls it.
void seedForTests(uint32_t seed);

// An Argon2id hash that carries its own salt and cost.
std::string hashPassword(const std::string& password, HashCost cost);
bool isPassword(const std::string& password, const std::string& hash);

} // namespace brackwell::server::Secrets
