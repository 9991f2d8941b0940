// One line of editable text with a caret and a selection. Positions count code points, but the caret moves and
// erases by whole characters as a reader sees them, so an emoji or an accent is never cut in two.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brackwell {

class InputValidator;

class TextEditor {
public:
    // In code points; 0 or less is no limit. A character that would cross it is left out whole.
    int characterLimit = 0;

    std::string text() const { return slice(0, length()); }
    std::string slice(int from, int to) const;
    int length() const { return static_cast<int>(characters.size()); }
    // Not validated, only cut to the limit. The caret goes to the end.
    void setText(std::string_view utf8);

    int caret() const { return caretPosition; }
    int selectionStart() const { return std::min(caretPosition, anchor); }
    int selectionEnd() const { return std::max(caretPosition, anchor); }
    bool hasSelection() const { return caretPosition != anchor; }

    void moveTo(int position, bool isSelecting);
    void moveLeft(bool isSelecting);
    void moveRight(bool isSelecting);
    void selectAll();

    // Replaces the selection with as much as is accepted. Line breaks and tabs become spaces, and other control
    // characters are dropped. When nothing is accepted the selection stays.
    void insert(std::string_view utf8, const InputValidator* validator = nullptr);
    void eraseBackward();
    void eraseForward();

    // The nearest place for the caret on either side of a position.
    int boundaryBefore(int position) const;
    int boundaryAfter(int position) const;

private:
    void eraseSelection();

    std::u32string characters;
    int caretPosition = 0;
    int anchor = 0;
};

} // namespace brackwell
