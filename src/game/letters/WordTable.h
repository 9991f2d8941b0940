// A list of words in a compact form: their letters end to end, and for each word the set of letters in it, which
// lets a search pass over most words at a glance. Words keep the order in which they were added.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class WordTable {
public:
    // From A to Z.
    using LetterCounts = std::array<std::int16_t, 26>;

    struct Search {
        // In upper case.
        std::string letters;
        int wilds = 0;
        int minLength = 0;
        int maxLength = 0;
        // 0 for all of them.
        int maxResults = 0;
    };

    // Counts only upper-case letters.
    static LetterCounts getLetterCounts(std::string_view text);

    // A word a line, in any case. Repeats, and lines with anything but A to Z in them, are skipped.
    void add(std::string_view text);

    int size() const { return static_cast<int>(entries.size()); }
    bool contains(std::string_view upperCaseWord) const;
    bool hasWordOfLength(int length) const;
    std::vector<std::string_view> wordsOfLength(int length) const;

    // Where a letter is short, its leftmost places take the wilds, and are written in lower case.
    std::vector<std::string> findSpellable(const Search& search) const;

private:
    struct Entry {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        // A bit for each letter that it has, and in the upper half, for each that it has again.
        std::uint64_t letterSet = 0;
    };

    std::string_view wordOf(const Entry& entry) const { return {letters.data() + entry.offset, entry.length}; }
    void addLine(std::string_view line);
    void sortIndex();
    void dropRepeats();

    std::string letters;
    std::vector<Entry> entries;
    // Indexes of the entries, by their words.
    std::vector<std::uint32_t> alphabetical;
};

} // namespace brackwell
