// The library as the driver sees it: its bookcases as targets, the books on them, and its animations.
#include "driver/Extensions.h"
#include "engine/mesh/CameraRig.h"
#include "engine/render/Camera.h"
#include "library/LibraryViewUI.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "shell/menu/MainMenu.h"

namespace brackwell {
namespace {

// Null while the library is closed.
LibraryView3D* room() {
    return MainMenu::instance ? MainMenu::instance->libraryView->view3D.get() : nullptr;
}

const CameraBlender& blender() {
    return *room()->node().getComponentInChildren<CameraBlender>();
}

Vec2 locateBookshelf(const std::string& argument) {
    const auto index = static_cast<size_t>(parseInteger(argument));
    if (!room() || index >= room()->vCamShelves.size()) {
        throw DriverError("there is no bookshelf " + argument);
    }
    return blender().camera->worldToScreen(room()->vCamShelves[index]->worldPosition());
}

void report(Dictionary& state) {
    if (room()) {
        state["librarySubject"] = MainMenu::instance->libraryView->subject->displayName;
        state["booksOnShelves"] = room()->booksOnShelves();
    }
}

const DriverTarget BOOKSHELF{"bookshelf:N", locateBookshelf};
const StateReporter STATE{report};
const SettleCondition LIBRARY{
    "the library", [] { return room() && (MainMenu::instance->libraryView->isBusy() || blender().isBlending()); }};

} // namespace
} // namespace brackwell
