// A version of the form "major.minor.build". Major and minor compare as one decimal number, so 1.10 equals 1.1 and
// lies below 1.9; the server's version gate may rely on that.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwell {

class VersionNumber {
public:
    VersionNumber() = default;
    // Missing parts are 0. A part that is no number is logged, and stays 0 with everything after it.
    explicit VersionNumber(std::string_view text);

    static VersionNumber getOSVersion();

    bool Equals(const VersionNumber& other) const;
    std::size_t GetHashCode() const { return std::hash<std::string>()(originalString); }
    const std::string& ToString() const { return originalString; }

    float version = 0;
    int build = 0;
    std::string originalString;
};

bool operator==(const VersionNumber& first, const VersionNumber& second);
bool operator<(const VersionNumber& first, const VersionNumber& second);
bool operator>(const VersionNumber& first, const VersionNumber& second);
bool operator<=(const VersionNumber& first, const VersionNumber& second);
bool operator>=(const VersionNumber& first, const VersionNumber& second);

// A version that may be absent. Unlike an empty std::optional, an absent one is neither below nor above any other.
class OptionalVersion {
public:
    OptionalVersion() = default;
    OptionalVersion(VersionNumber version) : present(std::move(version)) {}

    explicit operator bool() const { return present.has_value(); }
    const VersionNumber& operator*() const { return present.value(); }
    const VersionNumber* operator->() const { return &**this; }

    friend bool operator==(const OptionalVersion& first, const OptionalVersion& second) {
        return first.present == second.present;
    }
    friend bool operator<(const OptionalVersion& first, const OptionalVersion& second) {
        return first && second && *first < *second;
    }
    friend bool operator>(const OptionalVersion& first, const OptionalVersion& second) { return second < first; }
    friend bool operator<=(const OptionalVersion& first, const OptionalVersion& second) {
        return first < second || first == second;
    }
    friend bool operator>=(const OptionalVersion& first, const OptionalVersion& second) { return second <= first; }

private:
    std::optional<VersionNumber> present;
};

} // namespace brackwell
