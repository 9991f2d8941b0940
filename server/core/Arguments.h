// Strict reads of a request's members. One that is missing or out of bounds throws a BadRequest that names it.
#pragma once

#include "common/json/JSON.h"

namespace brackwell::server {

class Arguments {
public:
    static constexpr size_t SHORT_TEXT_BYTES = 256;

    explicit Arguments(JSON request) : members(std::move(request)) {}

    // Never empty.
    std::string text(std::string_view key, size_t maxBytes = SHORT_TEXT_BYTES) const;
    std::string optionalText(std::string_view key, size_t maxBytes = SHORT_TEXT_BYTES) const;
    // Both bounds are allowed.
    int64_t number(std::string_view key, int64_t min, int64_t max) const;
    bool flag(std::string_view key, bool whenAbsent = false) const { return members.getValue(key, whenAbsent); }
    std::vector<Arguments> objects(std::string_view key, size_t maxCount) const;

    const JSON& json() const { return members; }

private:
    JSON members;
};

// Counts UTF-8 characters, not bytes.
size_t characterCount(std::string_view text);

} // namespace brackwell::server
