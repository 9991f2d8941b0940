// Values that a template gives for a few shapes of screen, and the value for any shape between them. An aspect is
// width over height.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

constexpr float NARROWEST_ASPECT = 0.462f;
constexpr float BASE_ASPECT = 0.5625f;
constexpr float WIDEST_ASPECT = 0.75f;

// "iPhoneX", "Base", "iPad Mini 6" or "iPad".
std::optional<float> presetAspect(std::string_view name);

template <class Vector>
struct AspectValue {
    static constexpr float UNSET_ASPECT = 1.7778f;

    std::string name;
    // When it is 0 or left out, the name of a preset gives it.
    float aspectRatio = UNSET_ASPECT;
    Vector value{0};
};

// Beyond the outermost entries the value stays at theirs. With no entries it is all ones.
template <class Vector>
Vector valueAtAspect(std::vector<AspectValue<Vector>> entries, float aspect) {
    if (entries.empty()) {
        return Vector(1);
    }
    for (auto& entry : entries) {
        if (entry.aspectRatio == 0 || entry.aspectRatio == entry.UNSET_ASPECT) {
            entry.aspectRatio = presetAspect(entry.name).value_or(entry.aspectRatio);
        }
    }
    std::ranges::sort(entries, {}, &AspectValue<Vector>::aspectRatio);
    const auto above = std::ranges::lower_bound(entries, aspect, {}, &AspectValue<Vector>::aspectRatio);
    if (above == entries.begin() || above == entries.end()) {
        return above == entries.begin() ? entries.front().value : entries.back().value;
    }
    const auto below = above - 1;
    const float t = (aspect - below->aspectRatio) / (above->aspectRatio - below->aspectRatio);
    return below->value + t * (above->value - below->value);
}

} // namespace brackwell
