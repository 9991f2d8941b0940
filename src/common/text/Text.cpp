/*
 * Works on UTF-8 texts, mostly by converting them to ICU's UTF-16, changing them there and
 * converting back. Functions that only look for ASCII characters work on the bytes directly, as no
 * byte of a longer UTF-8 character can equal an ASCII one. Names for display follow the current
 * culture, while toLower() and toUpper() use the root locale. Nothing is kept between calls except
 * a compiled pattern.
 */
#include "common/text/Text.h"

#include "common/json/NumberSyntax.h"
#include "common/text/Culture.h"
#include "common/text/IcuText.h"
#include "engine/core/Log.h"
#include "platform/Window.h"

#include <re2/re2.h>
#include <unicode/idna.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace brackwell::Common {

namespace {

icu::Locale currentLocale() {
    return {Culture::name().c_str()};
}

std::string symbolicName(Key key) {
    switch (key) {
    case Key::NONE: return "";
    case Key::RETURN: return "Return";
    case Key::KEYPAD_ENTER: return "KeypadEnter";
    case Key::ESCAPE: return "Escape";
    case Key::BACKSPACE: return "Backspace";
    case Key::DELETE: return "Delete";
    case Key::TAB: return "Tab";
    case Key::SPACE: return "Space";
    case Key::LEFT: return "LeftArrow";
    case Key::RIGHT: return "RightArrow";
    case Key::UP: return "UpArrow";
    case Key::DOWN: return "DownArrow";
    case Key::HOME: return "Home";
    case Key::END: return "End";
    // Counts on from 'A', so the letters must follow Key::A in alphabetical order: two places
    // after it gives "C".
    default: return {static_cast<char>('A' + static_cast<int>(key) - static_cast<int>(Key::A))};
    }
}

std::optional<std::string> asciiDomain(std::string_view domain) {
    UErrorCode status = U_ZERO_ERROR;
    // The caller owns the instance that ICU creates.
    const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(UIDNA_NONTRANSITIONAL_TO_ASCII, status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    icu::IDNAInfo info;
    icu::UnicodeString ascii;
    // Faults in the name are reported in info, and failures of the call itself in status, so both
    // are tested.
    idna->nameToASCII(toIcuText(domain), ascii, info, status);
    // Names such as "ab--cd.com" are in real use.
    const bool isValid = U_SUCCESS(status) && (info.getErrors() & ~UIDNA_ERROR_HYPHEN_3_4) == 0;
    return isValid ? std::optional(toUtf8(ascii)) : std::nullopt;
}

} // namespace

std::string toLower(std::string_view text) {
    // Under a Turkish locale, "I" would become a dotless i and no longer match its key.
    return toUtf8(toIcuText(text).toLower(icu::Locale::getRoot()));
}

std::string toUpper(std::string_view text) {
    return toUtf8(toIcuText(text).toUpper(icu::Locale::getRoot()));
}

std::string trim(std::string_view text) {
    const icu::UnicodeString units = toIcuText(text);
    // Space, and the invisible marks (zero-width spaces and joiners, direction marks) that would leave a name of
    // nothing that can be seen. Half of a surrogate pair is neither, so the tags that end a flag are kept.
    const auto isBlank = [](UChar unit) {
        // The second test spares format characters that are visible, such as the Arabic number
        // sign.
        return u_isUWhiteSpace(unit) ||
               (u_charType(unit) == U_FORMAT_CHAR && u_hasBinaryProperty(unit, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
    };
    int start = 0;
    int end = units.length();
    // The bound stops a text of nothing but blanks at its end; it then gives an empty text.
    while (start < end && isBlank(units[start])) {
        ++start;
    }
    while (start < end && isBlank(units[end - 1])) {
        --end;
    }
    return toUtf8(units.tempSubStringBetween(start, end));
}

int characterCount(std::string_view text) {
    // Counts code points: an emoji held as a surrogate pair is 1, but a separate combining accent
    // counts too.
    return toIcuText(text).countChar32();
}

std::string titleCase(std::string_view name) {
    // With no break iterator given, ICU finds the words by the rules of the locale.
    return toUtf8(toIcuText(name).toTitle(nullptr, currentLocale()));
}

std::string capitalizeString(std::string_view text) {
    const icu::UnicodeString units = toIcuText(text);
    // The first character may take two units, and in an empty text this is 0. The rest keeps its
    // case, so "mary SMITH" gives "Mary SMITH".
    const int firstEnd = units.moveIndex32(0, 1);
    return toUtf8(icu::UnicodeString(units, 0, firstEnd).toUpper(currentLocale()) + units.tempSubString(firstEnd));
}

std::string spaceOutWords(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
            spaced += ' ';
        }
        spaced += character;
    }
    // Drops the space that a leading capital received: " Left Arrow" becomes "Left Arrow".
    return trim(spaced);
}

std::string getKeyDisplayString(Key key) {
    return titleCase(spaceOutWords(symbolicName(key)));
}

std::string stringRight(std::string_view text, int length) {
    const icu::UnicodeString units = toIcuText(text);
    // Steps back by whole characters and stops at the start, so a length beyond the text gives all
    // of it. A negative length counts as 0 and gives an empty text.
    return toUtf8(units.tempSubString(units.moveIndex32(units.length(), -std::max(length, 0))));
}

std::string replaceCharacter(std::string_view text, int index, std::string_view newChar) {
    if (characterCount(newChar) != 1) {
        Log::error("replaceCharacter(): new character string isn't a single character.");
        return std::string(text);
    }
    icu::UnicodeString units = toIcuText(text);
    // moveIndex32() stays within the text, so an index at or past the end replaces nothing and
    // appends the new character.
    const int start = units.moveIndex32(0, index);
    return toUtf8(units.replaceBetween(start, units.moveIndex32(start, 1), toIcuText(newChar)));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter, SplitOption option) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty delimiter would be found at 0 forever without shortening the text, so the whole
        // text is taken as one piece instead.
        const std::size_t end = delimiter.empty() ? std::string_view::npos : text.find(delimiter);
        // "a,,b" gives "a", "" and "b", or just "a" and "b" when empty entries are removed. An
        // empty text gives one empty piece under NONE.
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || option == SplitOption::NONE) {
            pieces.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + delimiter.size());
    }
}

bool tryParse(std::string_view text, float& value) {
    const std::optional<float> number = NumberSyntax::parseFloat(text);
    value = number.value_or(0);
    return number.has_value();
}

// RE2 runs in linear time, so no text can stall this and it needs no time limit.
bool isValidEmail(std::string_view email) {
    // The domain must hold a point with something on both sides, and a second "@" fails the match.
    static const RE2 SYNTAX(R"([^@\s\v\x{85}\pZ]+@[^@\s\v]+\.[^@\s\v]+)");
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos) {
        return false;
    }
    const std::optional<std::string> domain = asciiDomain(email.substr(at + 1));
    return domain && RE2::FullMatch(std::string(email.substr(0, at + 1)) + *domain, SYNTAX);
}

std::string filenameSafe(std::string_view filename) {
    // The two strings pair up by position and must stay equally long: ":" becomes "," and "/"
    // becomes "-", so "a/b:c" gives "a-b,c".
    constexpr std::string_view FORBIDDEN = R"(<>:"/\|?*)";
    constexpr std::string_view SUBSTITUTES = "__,'--___";
    std::string safe(filename);
    for (char& character : safe) {
        if (const std::size_t found = FORBIDDEN.find(character); found != std::string_view::npos) {
            character = SUBSTITUTES[found];
        }
    }
    return safe;
}

std::string directorySafe(std::string_view path) {
    // Separators are replaced as well, so a path becomes a single folder name: "v1.2/a" gives
    // "v12-a".
    std::string safe = filenameSafe(path);
    std::erase(safe, '.');
    return safe;
}

std::string getPlatformString() {
    return "Android";
}

} // namespace brackwell::Common
