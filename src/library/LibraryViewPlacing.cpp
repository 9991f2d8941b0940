// Placing books: their flight while the server is asked, the reply, the glow, and the end of a subject. All of these
// are routines of the screen, and end when it is hidden.
#include "common/text/Formatting.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "library/LibraryViewUI.h"
#include "library/room/LibraryBook.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "online/AnalyticsEvent.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/sound/Sound.h"
#include "shell/menu/MainMenu.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr float FIRST_BOOK_PAUSE_SECONDS = 1;
// At most eight books a second take off.
constexpr float BOOK_PAUSE_SECONDS = 0.125f;
// Counted anew from each book. The pauses of 1 and 0.125 seconds are both shorter, so the view
// stays on the shelves until two seconds after the last book.
constexpr float ZOOM_OUT_SECONDS = 2;
constexpr float GLOW_RAMP_SECONDS = 0.5f;
constexpr float GLOW_HOLD_SECONDS = 0.25f;
constexpr float FINISHED_PAUSE_SECONDS = 1;
constexpr const char* COMMAND = "placeLibraryBooks";

std::string congratulations(const LibrarySubject& finished, const LibrarySubject& next) {
    const std::string outlook = next.index == LibrarySubject::enumIndex::NO_MORE
                                    ? "Watch for new areas to fill in the future."
                                    : fmt::format("The {0} area is now unlocked.", next.displayName);
    return fmt::format("Congratulations!\nYou have finished filling the {0} area with books.\n\n{1}",
                       finished.displayName, outlook);
}

} // namespace

// Does nothing while a placing runs, so that there is one call and one flight of books at a time.
void LibraryViewUI::placeBookClicked() {
    if (isPlacingBooks()) {
        return;
    }
    if (!GameEnv::shouldBeAbleToReachServer()) {
        MainMenu::instance->noConnectionFound("");
        return;
    }
    // The routine's first step runs before there is a task to store, and already counts as placing.
    placeAllBooksRoutine.emplace();
    placeAllBooksRoutine = startRoutine(placeAllBooks());
}

// The call goes out first and the books fly without waiting for it. Only the label counts down
// here; the balances stay as they were until waitToFinishPlacingBooks() or applyUnshownReply()
// takes them from the reply.
Task<> LibraryViewUI::placeAllBooks() {
    animatedBooks.clear();
    // Set before the call, because the callback overwrites it and both the loop and the wait below
    // read it.
    serverCallStatus = ServerCallStatus::PENDING;
    refreshInteractibleUI();
    // One whose answer went astray is sent again as it was, so that the server's first answer settles it.
    APIManager::call(COMMAND, {this, &LibraryViewUI::placeLibraryBooksCallback});
    std::int64_t booksLeft = PlayerData::getBalance(PlayerStat::books);
    placedBookTimer.emplace(ZOOM_OUT_SECONDS);
    // No shelf has this index, so the first followBookshelf() zooms in even on the shelf that the
    // last placing ended at.
    placedBookshelfIndex = -1;
    followBookshelf(view3D->getFirstBookshelfWithSpace());
    co_await waitSeconds(FIRST_BOOK_PAUSE_SECONDS);

    // With three books the label shows 2, 1, 0 and the loop ends. A failure that arrives in
    // mid-flight stops further books, and a negative index means that no book was placed.
    while (subject->isCurrent() && booksLeft > 0 && serverCallStatus != ServerCallStatus::FAILURE) {
        const int index = view3D->animatePlacedBook(*subject, animatedBooks);
        if (index < 0) {
            break;
        }
        booksToPlaceLabel->setText(Common::formatNumber(--booksLeft));
        placedBookTimer.emplace(ZOOM_OUT_SECONDS);
        followBookshelf(index);
        co_await waitSeconds(BOOK_PAUSE_SECONDS);
    }
    // The books may run out before the server answers. If the answer is already in, this lets the
    // routine straight through.
    co_await waitUntil([this] { return serverCallStatus != ServerCallStatus::PENDING; });

    // From here on isPlacingBooks() is false, which lets waitToFinishPlacingBooks() go on. It also
    // keeps hide() below from cancelling the very routine that calls it.
    placeAllBooksRoutine.reset();
    // After a success the buttons are not given back here: waitToFinishPlacingBooks() does that
    // once the glow is over.
    if (serverCallStatus == ServerCallStatus::FAILURE) {
        refreshInteractibleUI();
        co_await nextFrame();
        // No co_await may come between this and the dialog. Hiding the screen ends its routines,
        // so one that paused here would never get to show the message.
        hide();
        PipkinDialog::show(
            "Oops! Something went wrong while trying to report this to the server, so I had to take your "
            "books back off the shelves for now.\n\nPlease try again.",
            "Negative");
    }
}

void LibraryViewUI::followBookshelf(int index) {
    // Stores the new index and compares the old one, so the camera moves only on a change: from
    // -1, the shelves 2, 2, 3 give two zooms, to 2 and to 3.
    if (std::exchange(placedBookshelfIndex, index) != index) {
        view3D->zoomToBookshelf(index);
    }
}

// Stops the flight of further books but not the call to the server, whose answer still reaches
// placeLibraryBooksCallback().
void LibraryViewUI::stopPlaceAllBooksRoutine() {
    if (placeAllBooksRoutine) {
        placeAllBooksRoutine->cancel();
    }
    placeAllBooksRoutine.reset();
    placedBookshelfIndex = -1;
}

bool LibraryViewUI::placeLibraryBooksCallback(const std::string& /*request*/, const JSON& reply, bool isAnswered) {
    // A refusal was undone on the server, so the books go back as after a failure.
    const bool success = isAnswered && !(reply && reply.hasKey("failedReason"));
    serverCallStatus = success ? ServerCallStatus::SUCCESS : ServerCallStatus::FAILURE;
    if (success && reply) {
        // Kept before the routine below starts, because closing the screen ends that routine, and
        // hide() then applies the reply from here.
        unappliedReply = reply;
    }
    if (success && isActive()) {
        startRoutine(waitToFinishPlacingBooks(reply));
    } else {
        applyUnshownReply();
    }
    return true;
}

void LibraryViewUI::applyUnshownReply() {
    // The screen closed before the books were done flying, and the top bar is to show what the server holds.
    if (unappliedReply) {
        takeBalances(*unappliedReply);
        rememberFilledRoom(*unappliedReply);
        // Emptied so that the same balances are not applied again by a later call.
        unappliedReply.reset();
    }
}

void LibraryViewUI::init() {
    UnsettledCalls::hearLateAnswers(COMMAND, [](const JSON& reply) {
        takeBalances(reply);
        rememberFilledRoom(reply);
        LibraryViewUI* view = MainMenu::instance ? MainMenu::instance->libraryView.get() : nullptr;
        // A refresh during a placing would put the full balance back on the label that is counting
        // down. A hidden screen has no subject, which refreshInteractibleUI() needs.
        if (view && view->isActive() && !view->isPlacingBooks()) {
            view->refreshInteractibleUI();
        }
    });
}

// The reply names the subject that is now current, so the filled room is the one before it.
// Nothing is stored if there is no such subject.
void LibraryViewUI::rememberFilledRoom(const JSON& reply) {
    const LibrarySubject* next = LibrarySubject::find(reply.getValue("librarySubject", std::int64_t{-1}));
    if (reply.getValue("didFinishSubject", false) && next && next->getPrevious()) {
        Preferences& preferences = Platform::preferences();
        preferences.setInt(FILLED_ROOM_PREFERENCE, static_cast<int>(next->getPrevious()->index));
        preferences.save();
    }
}

bool LibraryViewUI::congratulateOnFilledRoom() {
    Preferences& preferences = Platform::preferences();
    if (!preferences.hasKey(FILLED_ROOM_PREFERENCE)) {
        return false;
    }
    const LibrarySubject* filled =
        LibrarySubject::find(static_cast<std::int64_t>(preferences.getInt(FILLED_ROOM_PREFERENCE)));
    // Deleted before the check below, so that a room is celebrated at most once and a note that
    // doesn't apply is not looked at again.
    preferences.deleteKey(FILLED_ROOM_PREFERENCE);
    preferences.save();
    // Another player's, who has since signed out, may not be full for this one.
    if (!filled || !filled->isFilled()) {
        return false;
    }
    congratulate(*filled);
    return true;
}

// A key that the reply lacks counts as 0, so a reply passed here should carry all three.
void LibraryViewUI::takeBalances(const JSON& reply) {
    const std::pair<const char*, PlayerStat> stats[] = {{"books", PlayerStat::books},
                                                        {"booksPlaced", PlayerStat::booksPlaced},
                                                        {"librarySubject", PlayerStat::librarySubject}};
    for (const auto& [key, stat] : stats) {
        PlayerData::setStatBalance(stat, reply.getValue(key, std::int64_t{0}), true);
    }
}

// Takes the reply by value, because the routine outlives the callback whose reference it came
// from.
Task<> LibraryViewUI::waitToFinishPlacingBooks(JSON reply) {
    co_await waitUntil([this] { return !isPlacingBooks() && !view3D->isFlyingBooks(); });
    // Read before takeBalances() replaces it: the count sent to analytics is the difference
    // between the two.
    const std::int64_t oldBooksPlaced = PlayerData::getBalance(PlayerStat::booksPlaced);
    if (!reply) {
        // The server gave no count, so the shelves go back to the last one known.
        matchShelvesTo(oldBooksPlaced);
        refreshInteractibleUI();
        co_return;
    }
    const auto balance = [&](const char* key) { return reply.getValue(key, std::int64_t{0}); };
    // A placing whose answer never came may have filled this room already; then the count is the next room's.
    const bool hasMovedOn = reply.hasKey("librarySubject") && subject->isCurrent() &&
                            balance("librarySubject") != static_cast<std::int64_t>(subject->index);
    const bool didFinishSubject = reply.getValue("didFinishSubject", false) || hasMovedOn;
    // In a room for 200 that held 150, a reply of 170 reports 20 books. If the room was finished,
    // booksPlaced belongs to the next room, so the capacity is used and 50 are reported.
    const std::int64_t booksInRoom = didFinishSubject ? view3D->BOOK_CAPACITY() : balance("booksPlaced");
    AnalyticsEvent::send("libraryBooksPlaced", {{"count", booksInRoom - oldBooksPlaced}});
    if (!didFinishSubject) {
        matchShelvesTo(booksInRoom);
    }
    takeBalances(reply);
    // The reply has been dealt with. Were it still held, the hide() in finishedSubject() would
    // note the room as filled, and it would be celebrated again at the next opening.
    unappliedReply.reset();

    co_await finishAnimatingAllBooks();
    if (didFinishSubject) {
        startRoutine(finishedSubject());
    } else {
        refreshInteractibleUI();
    }
}

// Rebuilds the shelves only if they disagree with the count, such as 12 books shown where the
// server counted 10. The list of animated books is emptied too, so the glow that follows touches
// none from before the rebuild.
void LibraryViewUI::matchShelvesTo(std::int64_t booksPlaced) {
    if (subject->isCurrent() && booksPlaced != view3D->booksOnShelves()) {
        animatedBooks.clear();
        view3D->cleanupBooks();
        view3D->placeBooks(*subject, booksPlaced);
    }
}

Task<> LibraryViewUI::finishAnimatingAllBooks() {
    Sound::play("Animated Books Glow");
    co_await rampAnimatedBookGlowAlpha(true);
    co_await waitSeconds(GLOW_HOLD_SECONDS);
    co_await rampAnimatedBookGlowAlpha(false);
    Sound::play("Positive");
}

Task<> LibraryViewUI::rampAnimatedBookGlowAlpha(bool isRampingUp) {
    for (float elapsed = 0; elapsed < GLOW_RAMP_SECONDS; elapsed += Time::deltaTime()) {
        // At 0.125 seconds progress is 0.25, so the alpha is 0.25 on the way up and 0.75 on the
        // way down.
        const float progress = elapsed / GLOW_RAMP_SECONDS;
        for (const LibraryBook* book : animatedBooks) {
            if (book) {
                book->glowSprite->setAlpha(isRampingUp ? progress : 1 - progress);
            }
        }
        co_await nextFrame();
    }
}

Task<> LibraryViewUI::finishedSubject() {
    // The balances have been taken by now, so the current subject is already the next one and the
    // filled room is its predecessor. Without a predecessor, the room on display is used.
    const LibrarySubject& next = LibrarySubject::current();
    const LibrarySubject& finished = next.getPrevious() ? *next.getPrevious() : *subject;
    co_await waitUntil([this] { return !view3D->isFlyingBooks(); });
    co_await waitSeconds(FINISHED_PAUSE_SECONDS);
    placeAllBooksRoutine.reset();
    refreshInteractibleUI();
    co_await nextFrame();

    // This clears the subject pointer, but the reference taken above refers to the subject itself
    // and still holds. As after a failed placing, nothing may be awaited before the dialog.
    hide();
    congratulate(finished);
}

// Needs the new balances in place, since the text and the last sound come from the current
// subject. It opens no room: that waits for finishSubjectPipkinCallback().
void LibraryViewUI::congratulate(const LibrarySubject& finished) {
    const LibrarySubject& next = LibrarySubject::current();
    previousSubject = &finished;
    AnalyticsEvent::send("librarySubjectFinished", {{"userLevel", static_cast<int>(finished.index)}});
    PipkinDialog::show(congratulations(finished, next), "", {this, &LibraryViewUI::finishSubjectPipkinCallback});
    std::vector<Sound::NameOrAsset> series{"Congratulations"};
    for (const std::string& line : {finished.finishedSound, next.unlockedSound}) {
        // A subject may have no line of its own, and the series then goes on without it.
        if (!line.empty()) {
            series.emplace_back(line);
        }
    }
    Sound::playDynamicSeries(series);
}

void LibraryViewUI::finishSubjectPipkinCallback(const Dictionary& /*args*/) {
    show(&LibrarySubject::latestWithRoom());
}

} // namespace brackwell
