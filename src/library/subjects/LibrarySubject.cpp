/*
 * Loads the subjects from their data files and finds the current one, its neighbours or the one
 * with a given number. init fills a map that owns the subjects and a list of pointers into it,
 * sorted by file number. It must run before the other lookups, since current may read the ends of
 * that list. Neighbours follow the list's order, not the enum's.
 */
#include "library/subjects/LibrarySubject.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "online/player/PlayerData.h"

#include <algorithm>

namespace brackwell {
namespace {

int parseSortOrder(std::string_view path) {
    // "data/Library Subjects/12 Gardening.xml" is cut to "12 Gardening.xml", then "12 Gardening",
    // then "12". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const std::string_view name = file.substr(0, file.rfind('.'));
    const std::string_view prefix = name.substr(0, name.find(' '));
    const auto order = Strings::toNumber<int>(prefix);
    if (!order) {
        Log::warning("LibrarySubject {0} doesn't have the proper naming convention to parse the sort order from the "
                     "prefix. parts[0] = {1}",
                     name, prefix);
        return 0;
    }
    return *order;
}

} // namespace

DESCRIBE(LibrarySubject) {
    FIELDS(index, displayName, sprite, roomTemplate, finishedSound, unlockedSound);
}

void LibrarySubject::init() {
    if (!all.empty()) {
        return;
    }
    for (const std::string& path : Resources::list("data/Library Subjects", ".xml")) {
        auto subject = Templates::readData<LibrarySubject>(path);
        subject.sortOrder = parseSortOrder(path);
        // Adding to a map doesn't move its other entries, so the pointers in the list stay good.
        all.push_back(&allIndexed.try_emplace(subject.index, subject).first->second);
    }
    std::ranges::sort(all, sort);
}

const LibrarySubject* LibrarySubject::find(enumIndex index) {
    const auto entry = allIndexed.find(index);
    return entry == allIndexed.end() ? nullptr : &entry->second;
}

const LibrarySubject* LibrarySubject::find(std::int64_t number) {
    // Checked before the cast, which could otherwise turn a number too big for an int into that of
    // a real subject.
    return std::in_range<int>(number) ? find(static_cast<enumIndex>(number)) : nullptr;
}

const LibrarySubject& LibrarySubject::current() {
    if (const LibrarySubject* known = PlayerData::librarySubject()) {
        return *known;
    }
    return PlayerData::getBalance(PlayerStat::librarySubject) < 0 ? *all.front() : *all.back();
}

const LibrarySubject& LibrarySubject::latestWithRoom() {
    return current().index == enumIndex::NO_MORE ? *current().getPrevious() : current();
}

const LibrarySubject* LibrarySubject::getPrevious() const {
    const auto place = std::ranges::find(all, this);
    return place == all.end() || place == all.begin() ? nullptr : *(place - 1);
}

const LibrarySubject* LibrarySubject::getNext() const {
    const auto place = std::ranges::find(all, this);
    // The distance is 0 for a subject not in the list and 1 for the last, so both give null.
    return all.end() - place < 2 ? nullptr : *(place + 1);
}

} // namespace brackwell
