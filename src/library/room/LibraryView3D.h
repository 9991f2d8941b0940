// The room of one subject: its bookcases, which fill one after the other, and the camera rigs that frame the whole
// room or one bookcase.
#pragma once

#include "engine/scene/Component.h"

class UICameraViewport;

namespace brackwell {

class Camera;
class LibraryBook;
class LibraryBookshelf;
class LibrarySubject;

class LibraryView3D : public Component {
public:
    Ref<Node> vCamWide;
    std::vector<Ref<Node>> vCamShelves;
    Ref<UICameraViewport> uiCameraViewport;
    std::vector<Ref<LibraryBookshelf>> bookshelves;
    Ref<Node> currentVCam;

    // An empty room, to be given to init, or straight to placeBooks where there is no player.
    static LibraryView3D& create(const LibrarySubject& subject, Node& parent);
    // Puts in the books that the player has placed here.
    void init(const LibrarySubject& subject, Camera* uiCamera, Node* cameraTopLeft, Node* cameraBottomRight,
              const Callback<void(LibraryBookshelf&)>& bookShelfClickedCallback);

    // The server's "libraryRoomCapacity" must be the same.
    int BOOK_CAPACITY() const;
    int booksOnShelves() const;
    bool isFlyingBooks() const;

    // Without animation. What doesn't fit is left out.
    void placeBooks(const LibrarySubject& subject, std::int64_t booksToPlace);
    // Both give the index of a bookcase, or -1 when all are full.
    int animatePlacedBook(const LibrarySubject& subject, std::vector<Ref<LibraryBook>>& bookList);
    int getFirstBookshelfWithSpace() const;
    void cleanupBooks();

    // Uploads what the room's first picture will draw with, so that the frame which shows it need only draw: its pages
    // of sprites first, in a frame of their own, and then the rest.
    void preparePages();
    void prepareFirstPicture();

    void chooseVCam(Node* newVCam, bool playSound);
    void zoomToBookshelf(int bookshelfIndex) { chooseVCam(vCamShelves.at(static_cast<size_t>(bookshelfIndex)), true); }
    void zoomWide() { chooseVCam(vCamWide, true); }
};

} // namespace brackwell
