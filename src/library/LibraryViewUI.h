// The library screen, which opens over the main menu and shows one subject's room at a time. It puts the books that
// the player has earned onto the shelves: they fly in at once, and the server's count is applied when all have landed.
#pragma once

#include "common/json/JSON.h"
#include "common/time/GameTimer.h"
#include "engine/scene/Component.h"

namespace brackwell {

class CanvasGroup;
class Label;
class LibraryBook;
class LibraryBookshelf;
class LibrarySubject;
class LibraryView3D;
class LibraryViewForegroundUI;

class LibraryViewUI : public Component {
public:
    enum class ServerCallStatus { PENDING, SUCCESS, FAILURE };

    // A room that a placing filled while the screen couldn't celebrate it, to be celebrated when it next opens.
    static constexpr const char* FILLED_ROOM_PREFERENCE = "library_filled_room";

    // Once at start-up: a placing sent again then may bring news of a filled room.
    static void init();

    Ref<LibraryView3D> view3D;
    // Null while the screen is hidden.
    const LibrarySubject* subject = nullptr;

    // === Opening, closing and looking round: LibraryViewUI.cpp

    void show(const LibrarySubject* newSubject);
    void hide();
    void closeClicked() { hide(); }
    void bookIconClicked();
    void bookshelfClicked(LibraryBookshelf& bookshelf);
    void refreshInteractibleUI();
    // Whether a room is still to be shown, rooms are changing, or a placing has yet to give the buttons back.
    bool isBusy() const;

    // === Placing books: LibraryViewPlacing.cpp

    void placeBookClicked();
    bool placeLibraryBooksCallback(const std::string& request, const JSON& reply, bool isAnswered);
    bool isPlacingBooks() const { return placeAllBooksRoutine.has_value(); }

private:
    DESCRIBED;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    Task<> showRoutine(const LibrarySubject* newSubject);
    void destroyRoom();
    void pipkinDialogClosed(const Dictionary& args);

    Task<> placeAllBooks();
    void followBookshelf(int index);
    void stopPlaceAllBooksRoutine();
    static void takeBalances(const JSON& reply);
    void applyUnshownReply();
    static void rememberFilledRoom(const JSON& reply);
    // Whether the page for a room filled while the screen was away is shown, in place of opening a room.
    bool congratulateOnFilledRoom();
    void congratulate(const LibrarySubject& finished);
    Task<> waitToFinishPlacingBooks(JSON reply);
    void matchShelvesTo(std::int64_t booksPlaced);
    Task<> finishAnimatingAllBooks();
    Task<> rampAnimatedBookGlowAlpha(bool isRampingUp);
    Task<> finishedSubject();
    void finishSubjectPipkinCallback(const Dictionary& args);

    Ref<Node> placeBookButton, bookIcon;
    Ref<Label> booksToPlaceLabel;
    Ref<Node> noBooksMessage, subjectFullMessage, pipkinPuppet;
    Ref<LibraryViewForegroundUI> foregroundUI;
    Ref<Node> closeButton, library3DAnchor;
    // What lies wholly behind the screen, and need not be drawn meanwhile.
    Ref<CanvasGroup> covered;

    Task<> showing;
    std::optional<Task<>> placeAllBooksRoutine;
    int placedBookshelfIndex = -1;
    std::optional<GameTimer> placedBookTimer;
    ServerCallStatus serverCallStatus = ServerCallStatus::PENDING;
    // A placing's answer whose balances wait for its books to land.
    std::optional<JSON> unappliedReply;
    std::vector<Ref<LibraryBook>> animatedBooks;
    const LibrarySubject* previousSubject = nullptr;
};

} // namespace brackwell
