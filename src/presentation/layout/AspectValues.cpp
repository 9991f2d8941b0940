/*
 * Finds a preset's aspect by exact, case-sensitive name. An unknown name gives nullopt, on which
 * valueAtAspect keeps the entry's own ratio.
 */
#include "presentation/layout/AspectValues.h"

namespace brackwell {

std::optional<float> presetAspect(std::string_view name) {
    static constexpr std::pair<std::string_view, float> PRESETS[] = {
        {"iPhoneX", NARROWEST_ASPECT}, {"Base", BASE_ASPECT}, {"iPad Mini 6", 0.6567f}, {"iPad", WIDEST_ASPECT}};
    for (const auto& [preset, aspect] : PRESETS) {
        if (preset == name) {
            return aspect;
        }
    }
    return std::nullopt;
}

} // namespace brackwell
