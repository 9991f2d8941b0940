#include "engine/ui/TextEditor.h"

#include "engine/ui/InputValidator.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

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

int nextBoundary(std::u32string_view characters, int position, bool isForward) {
    static const auto breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    const icu::UnicodeString text = toIcu(characters);
    breaks->setText(text);
    const int unit = text.moveIndex32(0, position);
    const int boundary = isForward ? breaks->following(unit) : breaks->preceding(unit);
    return boundary == icu::BreakIterator::DONE ? position : text.countChar32(0, boundary);
}

} // namespace

std::string TextEditor::slice(int from, int to) const {
    std::string result;
    return toIcu(std::u32string_view(characters).substr(from, to - from)).toUTF8String(result);
}

void TextEditor::setText(std::string_view utf8) {
    characters = decode(utf8);
    if (isFull()) {
        characters.resize(characterLimit);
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
    TextEditor edited = *this;
    edited.eraseSelection();
    bool didAccept = false;
    for (char32_t ch : decode(utf8)) {
        if (ch == U'\n' || ch == U'\t') {
            ch = U' ';
        }
        if (edited.isFull()) {
            break;
        }
        if (u_charType(static_cast<UChar32>(ch)) == U_CONTROL_CHAR) {
            continue;
        }
        if (validator) {
            didAccept |= validator->Validate(edited.characters, edited.caretPosition, ch) != 0;
        } else {
            edited.characters.insert(edited.caretPosition++, 1, ch);
            didAccept = true;
        }
    }
    if (didAccept) {
        *this = std::move(edited);
        moveTo(caretPosition, false);
    }
}

void TextEditor::eraseBackward() {
    if (!hasSelection()) {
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
