/*
 * Holds the text as code points and leans on ICU to find where one visible character ends and the
 * next begins. UTF-8 is decoded on the way in and encoded again by slice. Caret moves go through
 * moveTo, which clamps the position and drags the anchor along unless a selection is being
 * extended. Erasing a single character is done by first selecting it.
 */
#include "engine/ui/TextEditor.h"

#include "engine/ui/InputValidator.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace brackwell {

namespace {

icu::UnicodeString toIcu(std::u32string_view text) {
    icu::UnicodeString result;
    for (const char32_t ch : text) {
        result.append(static_cast<UChar32>(ch));
    }
    return result;
}

std::u32string decode(std::string_view utf8) {
    const auto text = icu::UnicodeString::fromUTF8(utf8);
    std::u32string result;
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        result += static_cast<char32_t>(text.char32At(i));
    }
    return result;
}

// One iterator serves all calls, so each caller must give it a text before asking for boundaries.
icu::BreakIterator& characterBreaks() {
    static const auto breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    return *breaks;
}

// ICU counts UTF-16 units while the editor counts code points, so the position is converted on the
// way in and back out. In "a😀b", going forward from 1 reaches unit 3, which is position 2. With no
// boundary left on that side, the position comes back unchanged.
int nextBoundary(std::u32string_view characters, int position, bool isForward) {
    icu::BreakIterator& breaks = characterBreaks();
    const icu::UnicodeString text = toIcu(characters);
    breaks.setText(text);
    const int unit = text.moveIndex32(0, position);
    const int boundary = isForward ? breaks.following(unit) : breaks.preceding(unit);
    return boundary == icu::BreakIterator::DONE ? position : text.countChar32(0, boundary);
}

// Each character as a reader sees it, with line breaks and tabs made spaces and other control characters dropped.
std::vector<std::u32string> readerCharacters(std::string_view utf8) {
    const auto text = icu::UnicodeString::fromUTF8(utf8);
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(text);
    std::vector<std::u32string> result;
    for (int start = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks.next()) {
        std::u32string character;
        for (int i = start; i < end; i = text.moveIndex32(i, 1)) {
            const UChar32 ch = text.char32At(i);
            if (ch == U'\n' || ch == U'\t') {
                // A carriage return and line feed form one character here; the first is dropped
                // and the second becomes a single space.
                character += U' ';
            } else if (u_charType(ch) != U_CONTROL_CHAR) {
                character += static_cast<char32_t>(ch);
            }
        }
        if (!character.empty()) {
            result.push_back(std::move(character));
        }
    }
    return result;
}

} // namespace

std::string TextEditor::slice(int from, int to) const {
    std::string result;
    return toIcu(std::u32string_view(characters).substr(from, to - from)).toUTF8String(result);
}

void TextEditor::setText(std::string_view utf8) {
    characters = decode(utf8);
    if (characterLimit > 0 && length() > characterLimit) {
        // Asking for the boundary before limit + 1 allows one that lies exactly on the limit. With
        // a limit of 3 and "ab" followed by an e and a combining accent, the boundaries are 0, 1,
        // 2 and 4, so "ab" remains.
        characters.resize(boundaryBefore(characterLimit + 1));
    }
    moveTo(length(), false);
}

void TextEditor::moveTo(int position, bool isSelecting) {
    caretPosition = std::clamp(position, 0, length());
    if (!isSelecting) {
        anchor = caretPosition;
    }
}

void TextEditor::moveLeft(bool isSelecting) {
    // Without extending, an arrow key only collapses a selection to its near end.
    moveTo(hasSelection() && !isSelecting ? selectionStart() : boundaryBefore(caretPosition), isSelecting);
}

void TextEditor::moveRight(bool isSelecting) {
    moveTo(hasSelection() && !isSelecting ? selectionEnd() : boundaryAfter(caretPosition), isSelecting);
}

void TextEditor::selectAll() {
    anchor = 0;
    caretPosition = length();
}

void TextEditor::insert(std::string_view utf8, const InputValidator* validator) {
    // Edits a copy, so that a rejected insertion leaves the text and selection as they were. The
    // selection is erased first, which frees its room under the limit.
    TextEditor edited = *this;
    edited.eraseSelection();
    bool didAccept = false;
    for (const std::u32string& character : readerCharacters(utf8)) {
        if (characterLimit > 0 && edited.length() + std::ssize(character) > characterLimit) {
            break;
        }
        for (const char32_t ch : character) {
            if (validator) {
                // Nothing is inserted here on this path: the validator is handed the text and
                // caret themselves, and any result but 0 counts as accepted.
                didAccept |= validator->Validate(edited.characters, edited.caretPosition, ch) != 0;
            } else {
                edited.characters.insert(edited.caretPosition++, 1, ch);
                didAccept = true;
            }
        }
    }
    if (didAccept) {
        *this = std::move(edited);
        // The anchor still stands where the insertion began; without this the new text would be
        // selected.
        moveTo(caretPosition, false);
    }
}

void TextEditor::eraseBackward() {
    if (!hasSelection()) {
        // At the start of the text this selects nothing, and the erasure below then removes
        // nothing.
        moveLeft(true);
    }
    eraseSelection();
}

void TextEditor::eraseForward() {
    if (!hasSelection()) {
        moveRight(true);
    }
    eraseSelection();
}

int TextEditor::boundaryBefore(int position) const {
    return nextBoundary(characters, position, false);
}

int TextEditor::boundaryAfter(int position) const {
    return nextBoundary(characters, position, true);
}

void TextEditor::eraseSelection() {
    const int start = selectionStart();
    characters.erase(start, selectionEnd() - start);
    moveTo(start, false);
}

} // namespace brackwell
