/*
 * Turns the members of a request's JSON into checked values. Each reader builds on a simpler one:
 * a number is first read as text, and text first as optional text, so the length limit and the
 * complaint about a missing member hold for numbers too. Nested objects come back wrapped in the
 * same class, so their members pass the same checks.
 */
#include "core/Arguments.h"

#include "common/json/NumberSyntax.h"
#include "core/Failures.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell::server {

std::string Arguments::text(std::string_view key, size_t maxBytes) const {
    std::string value = optionalText(key, maxBytes);
    // An empty string counts as missing, just like an absent member.
    if (value.empty()) {
        throw BadRequest(fmt::format("\"{}\" is missing.", key));
    }
    return value;
}

std::string Arguments::optionalText(std::string_view key, size_t maxBytes) const {
    std::string value = members.getValue(key, "");
    if (value.size() > maxBytes) {
        throw BadRequest(fmt::format("\"{}\" is longer than {} bytes.", key, maxBytes));
    }
    return value;
}

int64_t Arguments::number(std::string_view key, int64_t min, int64_t max) const {
    const std::optional<int64_t> value = NumberSyntax::parseLong(text(key));
    if (!value || *value < min || *value > max) {
        throw BadRequest(fmt::format("\"{}\" must be a whole number from {} to {}.", key, min, max));
    }
    return *value;
}

std::vector<Arguments> Arguments::objects(std::string_view key, size_t maxCount) const {
    const std::vector<JSON> elements = members.getJsonArray(key);
    if (elements.size() > maxCount) {
        throw BadRequest(fmt::format("\"{}\" has more than {} elements.", key, maxCount));
    }
    // The range constructor of the vector wraps each element, which the explicit constructor of
    // Arguments allows.
    return {elements.begin(), elements.end()};
}

size_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, Strings::startsCharacter);
}

} // namespace brackwell::server
