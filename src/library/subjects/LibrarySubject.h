// One area of the library, with its room, icon and voice lines. Subjects are filled one after the other, in the order
// of the numbers that begin their file names. They are loaded once and never move, so a pointer identifies one.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "presentation/sound/SoundName.h"

#include <cstdint>
#include <map>
#include <vector>

namespace brackwell {

class LibrarySubject {
public:
    // The numbers are the server's. NO_MORE is current once every room is full, and has no room itself.
    enum class enumIndex {
        MYSTERY,
        YOUNG_ADULT,
        FANTASY,
        COMPUTERS,
        ROMANCE,
        THRILLER,
        ARTS_CRAFTS,
        SCIENCE_FICTION,
        BIOGRAPHY,
        HISTORY,
        COOKING,
        ADVENTURE,
        GARDENING,
        NO_MORE
    };

    enumIndex index = enumIndex::NO_MORE;
    // Also seeds the shelves: a new name rearranges the books.
    std::string displayName;
    Sprite sprite;
    std::string roomTemplate;
    SoundName finishedSound;
    SoundName unlockedSound;
    int sortOrder = 0;

    static inline std::vector<const LibrarySubject*> all;
    static inline std::map<enumIndex, LibrarySubject> allIndexed;

    static void init();
    static const LibrarySubject* find(enumIndex index);
    static const LibrarySubject* find(std::int64_t number);
    static bool sort(const LibrarySubject* a, const LibrarySubject* b) { return a->sortOrder < b->sortOrder; }

    // The player's subject. A balance beyond those that this version knows counts as NO_MORE, and one below as the
    // first.
    static const LibrarySubject& current();
    // The current subject, or the last one once all are full.
    static const LibrarySubject& latestWithRoom();

    const LibrarySubject* getPrevious() const;
    const LibrarySubject* getNext() const;

    bool isFilled() const { return sortOrder < current().sortOrder; }
    bool isCurrent() const { return this == &current(); }
    bool isLocked() const { return sortOrder > current().sortOrder; }
};

NAME_ENUM(LibrarySubject::enumIndex, MYSTERY, YOUNG_ADULT, FANTASY, COMPUTERS, ROMANCE, THRILLER, ARTS_CRAFTS,
          SCIENCE_FICTION, BIOGRAPHY, HISTORY, COOKING, ADVENTURE, GARDENING, NO_MORE);

} // namespace brackwell
