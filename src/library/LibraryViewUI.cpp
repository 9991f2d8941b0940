/*
 * Opens, switches and closes the rooms of the library and keeps the buttons in step with the
 * player's books. show() starts showRoutine(), which builds a room out of sight over several
 * frames and only then activates the screen; hide() can break in at any of its pauses. Both stop a
 * placing that is under way. The subject pointer tells the states apart: null means that the next
 * show() is an opening, and anything else makes it a switch of rooms.
 */
#include "library/LibraryViewUI.h"

#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "library/LibraryViewForegroundUI.h"
#include "library/room/LibraryBookshelf.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/FadingUI.h"

namespace brackwell {
namespace {

// Also how long showRoutine() waits before it destroys the old room, so that the room goes only
// once the screen is black.
constexpr float FADE_OUT_SECONDS = 0.25f;
constexpr float FADE_IN_SECONDS = 0.5f;

} // namespace

DESCRIBE(LibraryViewUI) {
    FIELDS(placeBookButton, bookIcon, booksToPlaceLabel, noBooksMessage, subjectFullMessage, pipkinPuppet);
    FIELDS(foregroundUI, closeButton, library3DAnchor, covered);
    HANDLERS(closeClicked, bookIconClicked, placeBookClicked);
}

void LibraryViewUI::onEnable() {
    foregroundUI->subjectChosenCallback = {this, &LibraryViewUI::show};
    if (covered) {
        // Hides what lies behind while the screen is active. onDisable() brings it back.
        covered->alpha = 0;
    }
}

void LibraryViewUI::onDisable() {
    if (covered) {
        covered->alpha = 1;
        covered->interactable = true;
    }
}

void LibraryViewUI::update() {
    if (placedBookTimer && placedBookTimer->isExpired()) {
        view3D->zoomWide();
        // Cleared so that the view zooms out once, and the player can then zoom in on a shelf
        // undisturbed.
        placedBookTimer.reset();
    }
}

void LibraryViewUI::show(const LibrarySubject* newSubject) {
    // The order matters: congratulateOnFilledRoom() deletes its note and opens a dialog, so it is
    // asked last, and only on an opening. If it celebrates, no room opens now, and the dialog's
    // callback calls show() again.
    if (!newSubject || newSubject == subject || (!subject && congratulateOnFilledRoom())) {
        return;
    }
    if (!PlayerData::didVisitLibrary()) {
        bookIconClicked();
    }
    PlayerData::setDidVisitLibrary(true);
    // A newer choice replaces a room still being prepared.
    showing.cancel();
    showing = showRoutine(newSubject);
}

Task<> LibraryViewUI::showRoutine(const LibrarySubject* newSubject) {
    LibraryViewForegroundUI& foreground = *foregroundUI;
    // Read before subject is overwritten below, as it decides on the fades at both ends of the
    // routine.
    const bool isSwitchingRooms = subject != nullptr;
    // The menu is still seen until the room shows, frames later, but a touch meant for it then would open its screen
    // together with the library.
    if (covered) {
        covered->interactable = false;
    }
    if (isSwitchingRooms) {
        foreground.blackFader->fadeTo(1, FADE_OUT_SECONDS);
        co_await waitSeconds(FADE_OUT_SECONDS);
    }
    subject = newSubject;
    foreground.subjectButtonLabel->setLiteralText(subject->displayName);
    foreground.subjectButtonIcon->sprite = subject->sprite;

    destroyRoom();
    // Keeps the new room from being drawn until it has been prepared.
    library3DAnchor->setActive(false);
    view3D = foreground.view3D = &LibraryView3D::create(*subject, *library3DAnchor);
    view3D->init(*subject, foreground.uiCamera, foreground.cameraTopLeft, foreground.cameraBottomRight,
                 {this, &LibraryViewUI::bookshelfClicked});
    // A placing belongs to the room it began in. This also makes isPlacingBooks() false before the
    // refresh below, which gives the buttons back.
    stopPlaceAllBooksRoutine();
    // Building a room, uploading its pages, the rest of it, and drawing it each take a good part of a frame without a
    // GPU, so each has a frame of its own: the uploads begin in the first frame to begin after this one, wherever the
    // call came from, and the room is shown in the frame after them.
    co_await endOfFrame();
    co_await nextFrame();
    view3D->preparePages();
    co_await endOfFrame();
    co_await nextFrame();
    view3D->prepareFirstPicture();
    co_await endOfFrame();
    co_await nextFrame();
    library3DAnchor->setActive(true);
    setActive(true);
    foreground.setActive(true);
    refreshInteractibleUI();
    if (isSwitchingRooms) {
        foreground.blackFader->fadeTo(0, FADE_IN_SECONDS);
    }
}

void LibraryViewUI::hide() {
    // A switch of rooms that is under way would open the screen again.
    if (!showing.isDone()) {
        showing.cancel();
        foregroundUI->blackFader->fadeTo(0, FADE_IN_SECONDS);
    }
    stopPlaceAllBooksRoutine();
    setActive(false);
    // onDisable() does this as well, but it doesn't run if the opening was cancelled before the
    // screen became active, and the menu would then stay dead to touch.
    if (covered) {
        covered->interactable = true;
    }
    // Comes after setActive(false), which ends the routine waiting for the books to land, so that
    // only one of the two applies the reply.
    applyUnshownReply();
    foregroundUI->setActive(false);
    pipkinPuppet->setActive(true);
    destroyRoom();
    subject = nullptr;
}

void LibraryViewUI::destroyRoom() {
    if (view3D) {
        view3D->node().destroy();
    }
}

bool LibraryViewUI::isBusy() const {
    // The close button is gone from the start of a placing until the last refresh after it, so it
    // also covers the glow, when isPlacingBooks() is already false.
    return !showing.isDone() || (isActive() && (!closeButton->isActive() || foregroundUI->blackFader->isActive()));
}

// Also called by show() on the first visit. The puppet stays away until pipkinDialogClosed().
void LibraryViewUI::bookIconClicked() {
    pipkinPuppet->setActive(false);
    PipkinDialog::show(
        "Books are collected by spelling words in <nobr>multiplayer games.</nobr>\n\nFill your library's "
        "bookshelves with the books <nobr>you collect.</nobr>",
        "Library Intro 2", {this, &LibraryViewUI::pipkinDialogClosed});
}

void LibraryViewUI::pipkinDialogClosed(const Dictionary& /*args*/) {
    pipkinPuppet->setActive(true);
}

void LibraryViewUI::bookshelfClicked(LibraryBookshelf& bookshelf) {
    // The camera follows the books during a placing, and a click would pull it away.
    if (isPlacingBooks() || Dialog::isShowing()) {
        return;
    }
    Sound::play("Button Click Minor");
    // A click on the shelf already in view zooms back out.
    if (view3D->currentVCam.get() == view3D->vCamShelves[static_cast<size_t>(bookshelf.bookshelfIndex)].get()) {
        view3D->zoomWide();
    } else {
        view3D->zoomToBookshelf(bookshelf.bookshelfIndex);
    }
}

// Needs a subject, and has to be called after a change to the balances or to placeAllBooksRoutine.
// With 5 books in the current room the icon and the place button show; once placing starts, the
// place and close buttons go and the icon stays. A room that isn't current shows neither the icon
// nor the message about having no books.
void LibraryViewUI::refreshInteractibleUI() {
    const std::int64_t books = PlayerData::getBalance(PlayerStat::books);
    const bool hasBooksForRoom = subject->isCurrent() && books > 0;
    subjectFullMessage->setActive(subject->isFilled());
    noBooksMessage->setActive(subject->isCurrent() && books == 0);
    bookIcon->setActive(hasBooksForRoom);
    booksToPlaceLabel->setText(Common::formatNumber(books));
    placeBookButton->setActive(hasBooksForRoom && !isPlacingBooks());
    closeButton->setActive(!isPlacingBooks());
    foregroundUI->subjectButton->setInteractable(!isPlacingBooks());
    Log::info("refreshInteractibleUI: {0}", subjectFullMessage->isActive());
}

} // namespace brackwell
