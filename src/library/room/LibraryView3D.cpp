/*
 * Runs one room: it fills the bookcases in list order, adds up their books and switches between
 * camera rigs. init connects the UI camera, restores the books, then gives each bookcase its
 * callback and index. Restored books go through placeBooks, which passes what is left on to the
 * next bookcase; a newly won place goes through animatePlacedBook, which takes the first bookcase
 * with space. The bookcases themselves hold the record of how full the room is.
 */
#include "library/room/LibraryView3D.h"

#include "common/pictures/UICameraViewport.h"
#include "engine/mesh/MeshGroup.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "library/room/LibraryBook.h"
#include "library/room/LibraryBookshelf.h"
#include "library/subjects/LibrarySubject.h"
#include "online/player/PlayerData.h"
#include "presentation/sound/Sound.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(LibraryView3D) {
    FIELDS(vCamWide, vCamShelves, uiCameraViewport, bookshelves);
}

LibraryView3D& LibraryView3D::create(const LibrarySubject& subject, Node& parent) {
    return *Templates::instantiate<LibraryView3D>(subject.roomTemplate, parent);
}

void LibraryView3D::init(const LibrarySubject& subject, Camera* uiCamera, Node* cameraTopLeft, Node* cameraBottomRight,
                         const Callback<void(LibraryBookshelf&)>& bookShelfClickedCallback) {
    uiCameraViewport->uiCamera = uiCamera;
    uiCameraViewport->topLeft = cameraTopLeft;
    uiCameraViewport->bottomRight = cameraBottomRight;
    // The balance counts only for the current subject. A filled one takes every place, and a
    // locked one stays empty.
    if (subject.isFilled()) {
        placeBooks(subject, BOOK_CAPACITY());
    } else if (subject.isCurrent()) {
        placeBooks(subject, PlayerData::getBalance(PlayerStat::booksPlaced));
    }
    int index = 0;
    for (LibraryBookshelf* bookshelf : bookshelves) {
        bookshelf->clickedCallback = bookShelfClickedCallback;
        bookshelf->bookshelfIndex = index++;
    }
    chooseVCam(vCamWide, false);
}

int LibraryView3D::BOOK_CAPACITY() const {
    // Takes the first bookcase's capacity for all of them, so there must be at least one and each
    // needs the same number of rows. Four bookcases of five rows would hold 4 * 75 = 300.
    return bookshelves.front()->BOOKSHELF_CAPACITY() * static_cast<int>(bookshelves.size());
}

int LibraryView3D::booksOnShelves() const {
    int count = 0;
    for (const LibraryBookshelf* bookshelf : bookshelves) {
        count += bookshelf->booksOnShelf();
    }
    return count;
}

bool LibraryView3D::isFlyingBooks() const {
    return std::ranges::any_of(bookshelves, [](const LibraryBookshelf* shelf) { return shelf->flyingBooksCount > 0; });
}

void LibraryView3D::placeBooks(const LibrarySubject& subject, std::int64_t booksToPlace) {
    // Clamped while still 64 bits wide, so a huge number can't wrap in the cast and a negative one
    // places nothing.
    int remaining = static_cast<int>(std::clamp<std::int64_t>(booksToPlace, 0, BOOK_CAPACITY()));
    for (LibraryBookshelf* bookshelf : bookshelves) {
        if (remaining > 0 && !bookshelf->isFull()) {
            // Subtracts what was really placed: of 100 books, a bookcase with 75 free places takes
            // 75 and leaves 25 for the next.
            remaining -= static_cast<int>(bookshelf->placeBooks(subject, remaining, false).size());
        }
    }
}

int LibraryView3D::animatePlacedBook(const LibrarySubject& subject, std::vector<Ref<LibraryBook>>& bookList) {
    const int index = getFirstBookshelfWithSpace();
    if (index >= 0) {
        // front() relies on the search above: a bookcase that isn't full places the one book asked
        // for, so the list isn't empty.
        bookList.push_back(bookshelves[static_cast<size_t>(index)]->placeBooks(subject, 1, true).front());
    }
    return index;
}

int LibraryView3D::getFirstBookshelfWithSpace() const {
    const auto found =
        std::ranges::find_if(bookshelves, [](const LibraryBookshelf* shelf) { return !shelf->isFull(); });
    return found == bookshelves.end() ? -1 : static_cast<int>(found - bookshelves.begin());
}

void LibraryView3D::cleanupBooks() {
    for (LibraryBookshelf* bookshelf : bookshelves) {
        bookshelf->cleanup();
    }
}

void LibraryView3D::preparePages() {
    for (MeshGroup* group : node().getComponentsInChildren<MeshGroup>()) {
        group->preparePages();
    }
}

void LibraryView3D::prepareFirstPicture() {
    for (MeshGroup* group : node().getComponentsInChildren<MeshGroup>()) {
        group->prepare();
    }
}

void LibraryView3D::chooseVCam(Node* newVCam, bool playSound) {
    // Choosing the current rig again does nothing, and makes no sound either.
    if (newVCam == currentVCam.get()) {
        return;
    }
    if (currentVCam) {
        currentVCam->setActive(false);
    }
    currentVCam = newVCam;
    currentVCam->setActive(true);
    if (playSound) {
        Sound::play("Library Camera Move");
    }
}

} // namespace brackwell
