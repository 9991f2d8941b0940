// A bookcase that fills row by row. Each book's model, width and height come from a stream seeded by the subject and
// the bookcase's name, so a count of books is all that is needed to put the same books in the same places again.
#pragma once

#include "common/random/LinearCongruentialRandomizer.h"
#include "engine/scene/Component.h"

#include <array>

namespace brackwell {

class LibraryBook;
class LibrarySubject;

class LibraryBookshelf : public Component {
public:
    static constexpr float BOOK_FULL_WIDTH = 0.078981f;
    static constexpr float SCALE_LIMIT = 0.1f;
    // Every row has these widths in some order, and so comes out the same length.
    static constexpr std::array<float, 15> widthMultipliersTemplate{
        0.875f, 0.875f, 0.875f, 1, 1, 1, 1, 0.75f, 0.75f, 0.75f, 0.75f, 0.825f, 0.825f, 0.925f, 0.925f};
    static constexpr int BOOKS_PER_SHELF = static_cast<int>(widthMultipliersTemplate.size());

    std::vector<Ref<Node>> shelfAnchorsLeft;
    std::vector<Ref<LibraryBook>> bookTemplates;
    int bookshelfIndex = -1;
    std::vector<Ref<LibraryBook>> books;
    Ref<Node> decoration;
    Callback<void(LibraryBookshelf&)> clickedCallback;
    int flyingBooksCount = 0;

    int BOOKSHELF_CAPACITY() const { return BOOKS_PER_SHELF * static_cast<int>(shelfAnchorsLeft.size()); }
    int booksOnShelf() const { return static_cast<int>(books.size()); }
    bool isFull() const { return nextShelfIndex == shelfAnchorsLeft.size(); }

    // Gives the books that there was room for.
    std::vector<Ref<LibraryBook>> placeBooks(const LibrarySubject& subject, int bookCount, bool isAnimated);
    // Not while books are flying.
    void cleanup();

private:
    DESCRIBED;

    LibraryBook& placeNextBook();
    LibraryBook& createBook(const LibraryBook& bookTemplate);
    void flyIn(LibraryBook& book);
    void finishAnimatingBook(LibraryBook* book);
    void clicked() { clickedCallback(*this); }

    std::optional<LinearCongruentialRandomizer> rng;
    size_t nextShelfIndex = 0;
    float nextPlacementX = 0;
    std::vector<float> widthMultipliers;
    std::vector<const LibraryBook*> bookTemplatesShuffled;
};

} // namespace brackwell
