/*
 * Splits a command line into words and joins words into a line. splitShellWords() finds where each
 * word begins and lets readWord() consume it and move the position on; joinShellWords() quotes
 * those words that need it.
 */
#include "driver/ShellWords.h"

namespace brackwell {
namespace {

constexpr std::string_view SPACE = " \t\r\n";
constexpr std::string_view ESCAPED_IN_DOUBLE_QUOTES = "\"\\$`";

bool isAmong(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

// Leaves `at` just after the word.
std::string readWord(std::string_view line, std::size_t& at) {
    std::string word;
    char quote = 0;
    // Whitespace ends a word only outside quotes, and quotes don't end one: a'b c'd is the single
    // word "ab cd".
    for (; at < line.size() && (quote != 0 || !isAmong(line[at], SPACE)); ++at) {
        const char character = line[at];
        // Within single quotes a backslash is an ordinary character, and within double quotes it
        // escapes only the listed ones, so "a\n" keeps its backslash. One at the very end of the
        // line is kept too.
        if (character == '\\' && at + 1 < line.size() &&
            (quote == 0 || (quote == '"' && isAmong(line[at + 1], ESCAPED_IN_DOUBLE_QUOTES)))) {
            word += line[++at];
        } else if (quote == 0 && isAmong(character, "'\"")) {
            quote = character;
        } else if (character == quote) {
            quote = 0;
        } else {
            word += character;
        }
    }
    if (quote != 0) {
        throw DriverError("a quote is left open");
    }
    return word;
}

std::string quoted(const std::string& word) {
    // An empty word must be quoted or it would vanish from the line, and a leading # would start a
    // comment.
    if (!word.empty() && word.find_first_of(" \t\r'\"\\#") == std::string::npos) {
        return word;
    }
    std::string text = "'";
    for (const char character : word) {
        // A single quote can't stand within single quotes, so they are closed, an escaped one is
        // added and they are opened again: it's becomes 'it'\''s'.
        text += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return text + "'";
}

} // namespace

Words splitShellWords(std::string_view line) {
    Words words;
    // With nothing left the search gives npos, which is not below the size and ends the loop. A #
    // counts only where a word would begin, so a#b stays whole.
    for (std::size_t at = line.find_first_not_of(SPACE); at < line.size() && line[at] != '#';
         at = line.find_first_not_of(SPACE, at)) {
        words.push_back(readWord(line, at));
    }
    return words;
}

std::string joinShellWords(const Words& words) {
    std::string line;
    for (const std::string& word : words) {
        line += (line.empty() ? "" : " ") + quoted(word);
    }
    return line;
}

} // namespace brackwell
