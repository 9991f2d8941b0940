/*
 * Parses version texts into a float for major and minor and an int for the build, and compares
 * them in that order. The operators all rest on Equals() or on the one below, so a change to
 * either reaches the others.
 */
#include "common/text/VersionNumber.h"

#include "common/json/NumberSyntax.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "platform/OperatingSystem.h"

#include <algorithm>
#include <cmath>

namespace brackwell {

namespace {

constexpr float RELATIVE_TOLERANCE = 0.000001F;

bool isApproximately(float first, float second) {
    // Two zeros have a tolerance of 0, which no difference is below, so the exact test must come
    // first.
    return first == second ||
           std::abs(first - second) < RELATIVE_TOLERANCE * std::max(std::abs(first), std::abs(second));
}

} // namespace

VersionNumber::VersionNumber(std::string_view text) : originalString(text.empty() ? "0.0.0" : text) {
    std::vector<std::string> parts = Common::split(originalString, ".");
    // Fills up or cuts to three parts: "2" becomes 2, 0, 0, and a fourth part is dropped.
    parts.resize(3, "0");
    const std::optional<int> buildNumber = NumberSyntax::parseInt(parts[2]);
    // "1.10.7" gives version 1.1 and build 7.
    if (Common::tryParse(parts[0] + "." + parts[1], version) && buildNumber) {
        build = *buildNumber;
    } else {
        Log::error("VersionNumber string couldn't parse major.minor.build values: {0}", originalString);
    }
}

VersionNumber VersionNumber::getOSVersion() {
    const std::string description = Platform::operatingSystem();
    // Takes what follows the last space or hyphen. When there is neither, npos + 1 wraps to 0 and
    // the whole text is used.
    return VersionNumber(description.substr(description.find_last_of(" -") + 1));
}

bool VersionNumber::Equals(const VersionNumber& other) const {
    return isApproximately(version, other.version) && build == other.build;
}

bool operator==(const VersionNumber& first, const VersionNumber& second) {
    return first.Equals(second);
}

bool operator<(const VersionNumber& first, const VersionNumber& second) {
    return isApproximately(first.version, second.version) ? first.build < second.build : first.version < second.version;
}

bool operator>(const VersionNumber& first, const VersionNumber& second) {
    return second < first;
}

bool operator<=(const VersionNumber& first, const VersionNumber& second) {
    return !(second < first);
}

bool operator>=(const VersionNumber& first, const VersionNumber& second) {
    return !(first < second);
}

} // namespace brackwell
