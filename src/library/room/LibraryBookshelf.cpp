/*
 * Places books from left to right and row by row, drawing template, height and width from one
 * seeded generator. placeBooks loops over placeNextBook, which refills two shuffled lists as they
 * run out and has createBook make the copy under the current row's anchor. An animated book gets
 * its final place first; flyIn then moves it back and finishAnimatingBook ends the flight.
 * Generator, lists and position carry over between calls, so books placed one by one land where a
 * single call would put them.
 */
#include "library/room/LibraryBookshelf.h"

#include "common/random/Random.h"
#include "common/scene/SceneObjects.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "library/room/LibraryBook.h"
#include "library/subjects/LibrarySubject.h"
#include "presentation/sound/Sound.h"

#include <cmath>

namespace brackwell {
namespace {

constexpr float SCALE_STEP = 0.001f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FLIGHT_DISTANCE = 1;

template <class T>
T takeFirst(std::vector<T>& list) {
    const T first = list.front();
    list.erase(list.begin());
    return first;
}

} // namespace

DESCRIBE(LibraryBookshelf) {
    FIELDS(shelfAnchorsLeft, bookTemplates, decoration);
    HANDLERS(clicked);
}

std::vector<Ref<LibraryBook>> LibraryBookshelf::placeBooks(const LibrarySubject& subject, int bookCount,
                                                           bool isAnimated) {
    std::vector<Ref<LibraryBook>> placed;
    if (isFull()) {
        Log::warning("Trying to place books onto bookshelf that is already full.");
        return placed;
    }
    // Only the first call after construction or cleanup seeds the generator; later calls go on
    // with the same stream.
    if (!rng) {
        rng.emplace(subject.displayName + node().name);
    }
    for (; bookCount > 0 && !isFull(); --bookCount) {
        placed.emplace_back(&placeNextBook());
        if (isAnimated) {
            flyIn(*placed.back());
        }
    }
    return placed;
}

// Players know their shelves by sight, so the draws here keep their order.
LibraryBook& LibraryBookshelf::placeNextBook() {
    if (widthMultipliers.empty()) {
        widthMultipliers.assign(widthMultipliersTemplate.begin(), widthMultipliersTemplate.end());
        Common::shuffle(widthMultipliers, &*rng);
    }
    if (bookTemplatesShuffled.empty()) {
        bookTemplatesShuffled.assign(bookTemplates.begin(), bookTemplates.end());
        Common::shuffle(bookTemplatesShuffled, &*rng);
    }
    LibraryBook& book = createBook(*takeFirst(bookTemplatesShuffled));
    // 0.1 / 0.001 is rounded to 100 steps, since a plain cast could cut a quotient just below 100
    // to 99. A draw of -37 then gives a height of 0.963.
    const int steps = static_cast<int>(std::lround(SCALE_LIMIT / SCALE_STEP));
    const float height = 1 + static_cast<float>(rng->getNextValue(-steps, steps)) * SCALE_STEP;
    const float width = takeFirst(widthMultipliers);
    book.node().setLocalEulerAngles(Vec3(0));
    book.node().setLocalScale({width, height, height});
    book.node().setLocalPosition({nextPlacementX, 0, 0});

    nextPlacementX += width * BOOK_FULL_WIDTH;
    // The row's last width has just been taken. The 15 widths add up to 13.125, so a row ends
    // about 1.037 units from its anchor.
    if (widthMultipliers.empty()) {
        ++nextShelfIndex;
        nextPlacementX = 0;
    }
    return book;
}

LibraryBook& LibraryBookshelf::createBook(const LibraryBook& bookTemplate) {
    auto* book = Common::instantiateWithComponent<LibraryBook>(bookTemplate.node(), *shelfAnchorsLeft[nextShelfIndex]);
    book->glowSprite->setAlpha(0);
    books.emplace_back(book);
    return *book;
}

void LibraryBookshelf::flyIn(LibraryBook& book) {
    const Vec3 place = book.node().localPosition();
    book.node().setLocalPosition(place - Vec3(0, 0, FLIGHT_DISTANCE));
    // The twirl gets half the flight: the book is full size after 0.125 seconds, faces front after
    // 0.25 and lands after 0.5.
    book.twirlIn(FLIGHT_SECONDS / 2);
    const Callback<> landed{this, [this, flown = Ref<LibraryBook>(&book)] { finishAnimatingBook(flown); }};
    Tween::moveTo(book.node(), place, {.time = FLIGHT_SECONDS, .ease = Ease::IN_OUT_QUAD, .onComplete = landed});
    Sound::play("Library Book Fly");
    ++flyingBooksCount;
}

void LibraryBookshelf::finishAnimatingBook(LibraryBook* book) {
    // Counted down even for a null book, or the shelf would seem to have a book in flight for
    // good.
    --flyingBooksCount;
    if (book) {
        book->spawnParticles->play();
        Sound::play("Library Book Land on Bookshelf");
    }
}

void LibraryBookshelf::cleanup() {
    Common::destroyLayoutItems(&books);
    if (decoration) {
        decoration->destroy();
    }
    rng.reset();
    widthMultipliers.clear();
    bookTemplatesShuffled.clear();
    nextShelfIndex = 0;
    nextPlacementX = 0;
}

} // namespace brackwell
