/*
 * Damages a JSON text in one place, for trying out how a reader copes with odd answers. findValues
 * notes where values and member names lie, without building a tree, and damageJson renames a
 * member or replaces a value there. A compact, well-formed text stays well-formed, and the same
 * text and seed give the same damage.
 */
#include "harness/JsonDamage.h"

#include <random>
#include <string_view>
#include <vector>

namespace brackwell {
namespace {

// Each must be a complete JSON value, since it is put in just as it stands.
constexpr std::string_view ODD_VALUES[] = {
    "null",
    "true",
    "false",
    "0",
    "1",
    "2",
    "-1",
    "7",
    "9",
    "64",
    "0.5",
    "1e30",
    "2147483647",
    "-2147483648",
    "4294967296",
    "-1e30",
    "[]",
    "{}",
    "[0]",
    "[{}]",
    "[null]",
    R"("")",
    R"("?")",
    R"("Q")",
    R"("nan")",
    R"("<b>{0}")",
    R"("0000-00-00 99:99")",
    "9223372036854775807",
};

struct Span {
    size_t start;
    size_t length;
    // Just inside the closing quote of the member's name; none for an element of an array.
    size_t nameEnd;
};

// Takes the place of the opening quote and gives that of the closing one. The character after a
// backslash is skipped, so an escaped quote doesn't end the string. Without a closing quote the
// result is at or past the end, which also ends the loop in findValues.
size_t endOfString(std::string_view text, size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        at += text[at] == '\\' ? 1 : 0;
    }
    return at;
}

// Inner values are found before the ones around them: {"a":[1,2]} gives 1, 2 and then [1,2], the
// last with a nameEnd of 3.
std::vector<Span> findValues(std::string_view text) {
    std::vector<Span> found;
    // One for each bracket still open, with the start of the value being read at that depth.
    std::vector<Span> open;
    size_t lastQuote = std::string_view::npos;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // Jumps over the whole string, so that brackets, commas and colons inside it don't
            // count.
            lastQuote = at = endOfString(text, at);
        } else if (c == '{' || c == '[') {
            open.push_back({at + 1, 0, std::string_view::npos});
        } else if (c == ':' && !open.empty()) {
            open.back() = {at + 1, 0, lastQuote};
        } else if ((c == ',' || c == '}' || c == ']') && !open.empty()) {
            // In {} and [] nothing lies between the brackets, so no value is noted.
            if (Span value = open.back(); at > value.start) {
                value.length = at - value.start;
                found.push_back(value);
            }
            open.back() = {at + 1, 0, std::string_view::npos};
            open.resize(open.size() - (c == ',' ? 0 : 1));
        }
    }
    return found;
}

} // namespace

std::string damageJson(std::string text, unsigned seed) {
    const std::vector<Span> values = findValues(text);
    // A text without brackets has no values here either; going on would divide by zero below.
    if (values.empty()) {
        return text;
    }
    std::mt19937 random(seed);
    const Span victim = values[random() % values.size()];
    const Span other = values[random() % values.size()];
    // 0 renames, 1 copies another value of the text, and 2 to 4 take an odd one. An array's
    // element has no name to change, so with 0 it gets an odd value too.
    const auto kind = random() % 5;
    if (kind == 0 && victim.nameEnd < text.size()) {
        return text.insert(victim.nameEnd, "~");
    }
    // A string of its own, because replace changes the text that the other value lies in. If both
    // draws hit the same value, kind 1 changes nothing.
    const std::string replacement(kind == 1 ? std::string_view(text).substr(other.start, other.length)
                                            : ODD_VALUES[random() % std::size(ODD_VALUES)]);
    return text.replace(victim.start, victim.length, replacement);
}

} // namespace brackwell
