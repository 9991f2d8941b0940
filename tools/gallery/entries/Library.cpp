// The library: every room from afar and close up, and the screen in each of its states.
#include "gallery/GalleryEntry.h"
#include "presentation/dialogs/Message.h"

#include <array>
#include <list>

namespace brackwell {
namespace {

// The position of a name is the subject number that the server is given, so the order matters:
// putting a name in the middle would give every later room the wrong picture name.
constexpr std::array ROOMS{"mystery",  "young-adult", "fantasy",         "computers", "romance",
                           "thriller", "arts-crafts", "science-fiction", "biography", "history",
                           "cooking",  "adventure",   "gardening"};

// The balances belong to the new player before the app launches, so the library opens with them
// already counted.
void openLibrary(Scenario& app, int subject, int booksPlaced, int books) {
    app.launchToMenu(
        {{"balances", Dictionary{{"librarySubject", subject}, {"booksPlaced", booksPlaced}, {"books", books}}}});
    app.choose("node:Library Button");
}

// The subject and the zoom are template arguments, so that every room gets a plain function of its
// own. The 172 books placed and the 8 in hand make 180, the number at which finished completes a
// subject, so the room is nearly full.
template <int Subject, bool IsZoomed>
void room(Scenario& app) {
    openLibrary(app, Subject, 172, 8);
    if (IsZoomed) {
        // Goes through shelves 0, 1 and 2 in turn from room to room; subject 7, for example, is
        // seen at shelf 1.
        app.choose("bookshelf:" + std::to_string(Subject % 3));
    }
    app.wait(2);
}

template <int... Subjects>
std::list<GalleryEntry> roomEntries(std::integer_sequence<int, Subjects...>) {
    // A list never moves its elements as it grows, and returning it hands over the same nodes, so
    // each entry stays at the address where it was constructed. A vector would not keep to that.
    std::list<GalleryEntry> entries;
    (entries.emplace_back((std::string("library-room-") + ROOMS[Subjects]).c_str(), room<Subjects, false>), ...);
    (entries.emplace_back((std::string("library-zoomed-") + ROOMS[Subjects]).c_str(), room<Subjects, true>), ...);
    return entries;
}

// The seconds count from the tap and choose what is seen, such as 2.4 seconds into the placing of
// 1234 books.
void placeFor(Scenario& app, int books, double seconds) {
    openLibrary(app, 0, 17, books);
    app.tap("text:Place Books");
    app.wait(seconds);
}

void firstVisit(Scenario& app) {
    app.signUp();
    // Has to come between the sign-up and the launch, which is why launchToMenu is not used here.
    app.preferences().setInt("did_visit_library", 0);
    app.launch();
    app.choose("node:Library Button");
}

void subjects(Scenario& app) {
    openLibrary(app, 7, 64, 0);
    app.choose("node:Subject Button");
    app.wait(1);
}

void finished(Scenario& app) {
    openLibrary(app, 6, 179, 1);
    // The one book in hand is the last of 180, so placing it brings up the congratulations. They
    // come only after the book has been placed, hence the wait for their text.
    app.tap("text:Place Books");
    app.waitFor("text:Congratulations");
    app.settle();
}

// Makes two entries for each name in ROOMS, 26 for the 13 names, so a name added there gets its
// pictures without further work.
const auto ROOM_ENTRIES = roomEntries(std::make_integer_sequence<int, ROOMS.size()>());
const GalleryEntry FIRST_VISIT{"library-first-visit", firstVisit};
const GalleryEntry EMPTY{"library-empty", [](Scenario& app) { openLibrary(app, 0, 0, 0); }};
// Subject 13 is one past the last position in ROOMS, which stands for having no room left to fill.
// It would have to grow along with ROOMS.
const GalleryEntry FULL{"library-full", [](Scenario& app) { openLibrary(app, 13, 0, 40); }};
const GalleryEntry FLYING{"library-flying", [](Scenario& app) { placeFor(app, 1234, 2.4); }};
const GalleryEntry GLOWING{"library-glowing", [](Scenario& app) { placeFor(app, 9, 3.1); }};
const GalleryEntry SUBJECTS{"library-subjects", subjects};
const GalleryEntry FINISHED{"library-finished", finished};
const GalleryEntry WITH_TOAST{"library-toast", [](Scenario& app) {
                                  openLibrary(app, 0, 0, 0);
                                  Message::show("A badge was earned!");
                                  app.wait(0.5);
                              }};

} // namespace
} // namespace brackwell
