// One picture of the gallery. Define each as a constant in the file of its family under entries/.
#pragma once

#include "driver/Registered.h"
#include "driver/Scenario.h"

#include <functional>

namespace brackwell {

struct GalleryEntry : Registered<GalleryEntry> {
    // Launches the app and brings it to the very moment to be pictured, which usually means ending with settle().
    using Stage = std::function<void(Scenario& app)>;

    // The name is that of its files too, and starts with its family: "dialogs-alert".
    GalleryEntry(const char* name, Stage stage) : Registered(this), name(name), stage(std::move(stage)) {}

    // A walk through many moments, where reaching each from the start would be slow. Its pictures are numbered.
    using Tour = void (*)(Scenario& app, const std::function<void()>& takePicture);
    GalleryEntry(const char* name, Tour tour) : Registered(this), name(name), tour(tour) {}

    std::string name;
    Stage stage = nullptr;
    Tour tour = nullptr;
};

} // namespace brackwell
