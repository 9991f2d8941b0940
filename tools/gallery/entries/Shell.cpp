#include "gallery/GalleryEntry.h"

namespace brackwell {
namespace {

void offline(Scenario& app) {
    app.launchOffline();
    app.settle();
}

const GalleryEntry OFFLINE{"shell-offline", offline};

} // namespace
} // namespace brackwell
