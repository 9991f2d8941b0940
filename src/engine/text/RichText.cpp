/*
 * Turns markup into spans of one style each, and text from outside into markup that shows it as
 * written. Parser walks the markup from the left: applyTag takes a tag it knows and changes the
 * open styles, and what it refuses goes to append as text. Each kind of style has its own stack or
 * depth, so tags may overlap without being nested properly. Spans get a copy of the style in force
 * when they begin.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

namespace brackwell::RichText {
namespace {

// Written by escape and read by applyTag, which must agree on it.
constexpr std::string_view LESS_THAN_TAG = "lt";
// The first and last of the controls of embeddings and overrides, their pop among them, and of isolates and theirs.
// In UTF-8 each is three bytes that differ only in the last, so they sort as their code points do.
constexpr std::array<std::string_view, 2> EMBEDDING_CONTROLS{"\u202A", "\u202E"};
constexpr std::array<std::string_view, 2> ISOLATE_CONTROLS{"\u2066", "\u2069"};
constexpr std::string_view POP_EMBEDDING = "\u202C";
constexpr std::string_view POP_ISOLATE = "\u2069";
// Marks for the string of open controls in escape, one character for each.
constexpr char EMBEDDING = 'e';
constexpr char ISOLATE = 'i';
constexpr float MAX_LENGTH_NUMBER = 2000;

// "30" gives 30 units, "75%" gives 0.75 ems and "1.5em" gives 1.5 ems; anything else after the
// number makes it no length. The limit applies to the number as written, before a percentage is
// divided.
std::optional<Length> parseLength(std::string_view text) {
    float number = 0;
    const char* last = text.end();
    const auto [end, error] = std::from_chars(text.begin(), last, number);
    // from_chars also reads "nan" and "inf". The comparison is negated so that NaN, which compares
    // false with everything, is refused as well.
    if (error != std::errc() || !(std::abs(number) <= MAX_LENGTH_NUMBER)) {
        return std::nullopt;
    }
    const std::string_view unit(end, last);
    if (unit.empty()) {
        return Length{.units = number};
    }
    if (unit == "%" || unit == "em") {
        return Length{.ems = unit == "%" ? number / 100 : number};
    }
    return std::nullopt;
}

std::optional<Length> parseSize(std::string_view text) {
    const auto size = parseLength(text);
    // Either units or ems is zero here, so resolving at 1 shows the sign of the number. Zero and
    // negative sizes are refused, whereas a vertical offset may be negative and uses parseLength
    // directly.
    return size && size->resolve(1) > 0 ? size : std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"black", "000000"}, {"white", "ffffff"},  {"red", "d8382f"},    {"green", "2e9e3f"},
        {"blue", "2f5fd8"},  {"yellow", "f2c230"}, {"orange", "f28a1e"}, {"purple", "a347d6"}};
    if (text.starts_with('#')) {
        return Color::fromHex(text.substr(1));
    }
    const auto* named = std::ranges::find(NAMED, text, [](const auto& entry) { return entry.first; });
    return named == std::end(NAMED) ? std::nullopt : Color::fromHex(named->second);
}

// The value of a tag, without its quotes and without any attributes after it.
std::string_view firstValue(std::string_view text) {
    if (text.starts_with('"')) {
        // Without a closing quote, find returns npos and the count runs past the end, so substr
        // takes the rest.
        return text.substr(1, text.find('"', 1) - 1);
    }
    return text.substr(0, text.find(' '));
}

class Parser {
public:
    std::vector<Span> parse(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at 1 to pass over a bracket in front, which also means that each
            // round consumes at least one character. In "a <i>x" the unknown tag comes out as "<i"
            // and then ">x", and append joins the pieces into one span again.
            const size_t next = markup.find_first_of("<>", 1);
            const bool isBracketed = markup.front() == '<' && next != std::string_view::npos && markup[next] == '>';
            if (isBracketed && applyTag(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                const std::string_view text = markup.substr(0, next);
                append(text);
                markup.remove_prefix(text.size());
            }
        }
        return std::move(spans);
    }

private:
    // Returns whether the tag is used up. An opening tag with a bad value, such as <size=0>,
    // leaves the stack alone and is shown as text; a closing tag is used up even when nothing is
    // open.
    template <class T>
    static bool change(std::vector<T>& stack, bool isClosing, const std::optional<T>& value) {
        if (isClosing && !stack.empty()) {
            stack.pop_back();
        } else if (!isClosing && value) {
            stack.push_back(*value);
        }
        return isClosing || value;
    }

    bool applyTag(std::string_view tag) {
        if (tag == LESS_THAN_TAG) {
            append("<");
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing ? 1 : 0);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : firstValue(tag.substr(equals + 1));

        if (name == "b" || name == "nobr") {
            int& depth = name == "b" ? boldDepth : unbreakableDepth;
            // Held at zero so that a stray closing tag doesn't cancel the next opening one:
            // "</b><b>x" is still bold.
            depth = std::max(0, depth + (isClosing ? -1 : 1));
            return true;
        }
        if (name == "size") {
            return change(sizes, isClosing, parseSize(value));
        }
        if (name == "color") {
            return change(colors, isClosing, parseColor(value));
        }
        if (name == "mspace") {
            return change(monospaces, isClosing, parseSize(value));
        }
        if (name == "voffset") {
            return change(offsets, isClosing, parseLength(value));
        }
        if (name == "sprite" && !value.empty()) {
            spans.push_back({.sprite = std::string(value), .style = currentStyle()});
            return true;
        }
        // A sprite holds no style open, so its closing tag is merely swallowed, while an opening
        // one without a value is shown as text.
        return name == "sprite" && isClosing;
    }

    Style currentStyle() const {
        Style style{.isBold = boldDepth > 0, .isUnbreakable = unbreakableDepth > 0};
        if (!sizes.empty()) {
            style.size = sizes.back();
        }
        if (!colors.empty()) {
            style.color = colors.back();
        }
        if (!monospaces.empty()) {
            style.monospace = monospaces.back();
        }
        if (!offsets.empty()) {
            style.verticalOffset = offsets.back();
        }
        return style;
    }

    void append(std::string_view text) {
        const Style style = currentStyle();
        // Tags alone make no span, so "a<b></b>c" stays a single span "ac". Text after a sprite
        // needs a new one, because a span with a sprite has no text.
        if (spans.empty() || !spans.back().sprite.empty() || spans.back().style != style) {
            spans.push_back({.style = style});
        }
        spans.back().text += text;
    }

    std::vector<Span> spans;
    std::vector<Length> sizes;
    std::vector<Color> colors;
    std::vector<Length> monospaces;
    std::vector<Length> offsets;
    int boldDepth = 0;
    int unbreakableDepth = 0;
};

} // namespace

std::vector<Span> parse(std::string_view markup) {
    return Parser().parse(markup);
}

std::string escape(std::string_view text) {
    std::string markup;
    // The embeddings and isolates of another direction that the text opens, innermost last. Each is closed where the
    // text ends, so that a name can't turn around the words after it.
    std::string opened;
    for (size_t at = 0; at < text.size(); ++at) {
        // Looks at three bytes from every position. The controls begin with a byte that never
        // occurs inside a UTF-8 character, so a match can't start in the middle of one.
        const std::string_view control = text.substr(at, 3);
        const bool isEmbedding = control >= EMBEDDING_CONTROLS.front() && control <= EMBEDDING_CONTROLS.back();
        const bool isIsolate = control >= ISOLATE_CONTROLS.front() && control <= ISOLATE_CONTROLS.back();
        // Both pops lie within the ranges tested further down, so they have to be tested first or
        // they would count as openings.
        if (control == POP_EMBEDDING) {
            // A pop inside an isolate can't close an embedding outside it, so it counts only when
            // the innermost open control is an embedding.
            if (opened.ends_with(EMBEDDING)) {
                opened.pop_back();
            }
        } else if (control == POP_ISOLATE) {
            // Closing an isolate also closes the embeddings opened within it: "eie" becomes "e".
            // With no isolate open, rfind returns npos and the minimum leaves the string as it is.
            opened.resize(std::min(opened.rfind(ISOLATE), opened.size()));
        } else if (isEmbedding || isIsolate) {
            opened += isEmbedding ? EMBEDDING : ISOLATE;
        }
        markup += text[at];
        // The bracket has just been copied, so this completes it to the tag: "a<b" becomes
        // "a<lt>b". A ">" needs nothing, since no tag can begin without "<".
        if (text[at] == '<') {
            markup.append(LESS_THAN_TAG).append(">");
        }
    }
    // Innermost first, as a pop of an embedding would have no effect while an isolate inside it is
    // still open.
    for (const char open : std::ranges::reverse_view(opened)) {
        markup += open == EMBEDDING ? POP_EMBEDDING : POP_ISOLATE;
    }
    return markup;
}

std::string plainText(std::string_view markup) {
    std::string text;
    for (const Span& span : parse(markup)) {
        text += span.text;
    }
    return text;
}

} // namespace brackwell::RichText
