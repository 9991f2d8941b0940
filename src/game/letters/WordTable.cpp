/*
 * Stores words of A to Z end to end in one string, with an entry for the offset, length and letter
 * set of each. The entries keep the order of the list, while `alphabetical` holds their indices
 * sorted by word. add() appends the lines, then sorts the index and drops repeats, so it can be
 * called again to extend the table. contains() searches the sorted index; the other searches walk
 * the entries, so their results come in list order.
 */
#include "game/letters/WordTable.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <ranges>

namespace brackwell {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\v\f";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char TO_LOWER = 'a' - 'A';

// Bits 0 to 25 tell which letters occur, and bits 32 to 57 which occur at least twice. "ABA" sets
// bits 0, 1 and 32; a third A would change nothing. The text must hold only A to Z, since the
// shift is taken straight from the character.
std::uint64_t letterSetOf(std::string_view upperCaseText) {
    std::uint64_t set = 0;
    for (const char letter : upperCaseText) {
        const std::uint64_t bit = std::uint64_t{1} << (letter - 'A');
        set |= (set & bit) << 32 | bit;
    }
    return set;
}

// Lowers the leftmost places of each letter that is short, and gives how many it lowered.
int markWilds(std::string& word, WordTable::LetterCounts available) {
    int wilds = 0;
    // Going from the right gives the real tiles to the rightmost places. With one each of L, A and
    // M, "LLAMA" becomes "lLaMA" and needs 2 wilds. The counts are a copy, so the caller can use
    // its own for the next word.
    for (char& place : std::views::reverse(word)) {
        const bool isShort = available[place - 'A']-- <= 0;
        place += isShort ? TO_LOWER : 0;
        wilds += isShort ? 1 : 0;
    }
    return wilds;
}

} // namespace

WordTable::LetterCounts WordTable::getLetterCounts(std::string_view text) {
    LetterCounts counts{};
    for (const char character : text) {
        if (character >= 'A' && character <= 'Z') {
            ++counts[character - 'A'];
        }
    }
    return counts;
}

void WordTable::add(std::string_view text) {
    // Left in place, the mark would make addLine() refuse the first word.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    letters.reserve(letters.size() + text.size());
    // A list is a hundred thousand words. Grown a word at a time, its table could end with nearly half its room unused.
    entries.reserve(entries.size() + std::ranges::count(text, '\n') + 1);
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        addLine(text.substr(0, end));
        // The last line may have no line break; `end` is then the size, and one more would run
        // past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    sortIndex();
    dropRepeats();
}

void WordTable::addLine(std::string_view line) {
    const size_t first = line.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return;
    }
    line = line.substr(first, line.find_last_not_of(WHITE_SPACE) + 1 - first);

    Entry entry{static_cast<std::uint32_t>(letters.size()), static_cast<std::uint32_t>(line.size())};
    for (char character : line) {
        if (character >= 'a' && character <= 'z') {
            character -= TO_LOWER;
        } else if (character < 'A' || character > 'Z') {
            // One foreign character refuses the whole line, so the letters already stored are
            // taken back: "don't" leaves nothing of DON behind.
            letters.resize(entry.offset);
            return;
        }
        letters.push_back(character);
    }
    // Has to wait until the letters are stored, because wordOf() reads them from there.
    entry.letterSet = letterSetOf(wordOf(entry));
    entries.push_back(entry);
}

void WordTable::sortIndex() {
    alphabetical.resize(entries.size());
    std::iota(alphabetical.begin(), alphabetical.end(), 0U);
    const auto comesFirst = [this](std::uint32_t a, std::uint32_t b) {
        const int order = wordOf(entries[a]).compare(wordOf(entries[b]));
        // Equal words stand in the order they were added, which dropRepeats() relies on to keep
        // the first.
        return order != 0 ? order < 0 : a < b;
    };
    // A list comes as a few runs in order, such as the words of each length and commonness, and merging them takes far
    // less time than a sort would. In a list with no order to it, this is a merge sort.
    std::vector<size_t> runStarts{0};
    for (size_t place = 1; place < alphabetical.size(); ++place) {
        if (comesFirst(alphabetical[place], alphabetical[place - 1])) {
            runStarts.push_back(place);
        }
    }
    runStarts.push_back(alphabetical.size());
    std::vector<std::uint32_t> merging(alphabetical.size());
    // CAT, DOG, ANT, BEE, ACE has runs starting at 0, 2 and 4, so `runStarts` is {0, 2, 4, 5}. The
    // first pass leaves {0, 4, 5} and the second {0, 5}, which is a single run. An empty table
    // gives {0, 0} and skips the loop.
    while (runStarts.size() > 2) {
        std::vector<size_t> merged{0};
        const auto from = [this](size_t place) { return alphabetical.begin() + static_cast<std::ptrdiff_t>(place); };
        for (size_t run = 0; run + 1 < runStarts.size(); run += 2) {
            // An odd run out is copied as it is.
            const size_t end = runStarts[std::min(run + 2, runStarts.size() - 1)];
            std::merge(from(runStarts[run]), from(runStarts[run + 1]), from(runStarts[run + 1]), from(end),
                       merging.begin() + static_cast<std::ptrdiff_t>(runStarts[run]), comesFirst);
            merged.push_back(end);
        }
        alphabetical.swap(merging);
        runStarts = std::move(merged);
    }
}

void WordTable::dropRepeats() {
    // Goes backwards so that the neighbour compared with is still whole. Forwards, the second of
    // three equal words would be emptied first, and the third would no longer match it.
    for (size_t place = alphabetical.size(); place-- > 1;) {
        Entry& entry = entries[alphabetical[place]];
        if (wordOf(entry) == wordOf(entries[alphabetical[place - 1]])) {
            entry.length = 0;
        }
    }
    // Erasing shifts the entries, so the indices must be built again. The letters of the dropped
    // words stay in the string, which keeps the other offsets right.
    if (std::erase_if(entries, [](const Entry& entry) { return entry.length == 0; }) > 0) {
        sortIndex();
    }
}

// Lower case is never found, as the table holds capitals only.
bool WordTable::contains(std::string_view upperCaseWord) const {
    return std::ranges::binary_search(alphabetical, upperCaseWord, {},
                                      [this](std::uint32_t index) { return wordOf(entries[index]); });
}

bool WordTable::hasWordOfLength(int length) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return static_cast<int>(entry.length) == length; });
}

// The views point into the table's own letters, so they must not be kept across an add().
std::vector<std::string_view> WordTable::wordsOfLength(int length) const {
    std::vector<std::string_view> words;
    for (const Entry& entry : entries) {
        if (static_cast<int>(entry.length) == length) {
            words.push_back(wordOf(entry));
        }
    }
    return words;
}

std::vector<std::string> WordTable::findSpellable(const Search& search) const {
    const LetterCounts available = getLetterCounts(search.letters);
    const std::uint64_t availableSet = letterSetOf(search.letters);

    std::vector<std::string> found;
    for (const Entry& entry : entries) {
        const int length = static_cast<int>(entry.length);
        // A cheap test before the word is copied. Each missing bit needs a wild, so no spellable
        // word is lost: with CAT and one wild, TATTOO lacks O, a second O and a second T, and 3 is
        // too many. Letters needed three times or more are left to markWilds().
        if (std::popcount(entry.letterSet & ~availableSet) > search.wilds || length < search.minLength ||
            length > search.maxLength) {
            continue;
        }
        std::string word(wordOf(entry));
        if (markWilds(word, available) <= search.wilds) {
            found.push_back(std::move(word));
            // Tested after a word is added, when the size is at least 1, so a limit of 0 means no
            // limit.
            if (static_cast<int>(found.size()) == search.maxResults) {
                break;
            }
        }
    }
    return found;
}

} // namespace brackwell
