// Takes the gallery's pictures, each in a process of its own, since the app starts only once in a process.
#pragma once

#include "gallery/GalleryEntry.h"

namespace brackwell {

struct GalleryScreen {
    int width;
    int height;
    int notchHeight;
};

struct Shot {
    const GalleryEntry* entry;
    GalleryScreen screen;
    std::string folder;

    // A tour's pictures count from 1, and any other entry's only one is 0.
    std::string nameOf(int picture) const;
    std::string fileOf(int picture) const;
};

// Gives the number of shots that failed or logged a warning. Call it before this process has started GL or a thread.
int shootAll(const std::vector<Shot>& shots, int jobs);

} // namespace brackwell
