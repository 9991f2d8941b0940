// The word-guess screen as the driver sees it.
#include "wordguess/WordGuess.h"

#include "driver/Extensions.h"
#include "presentation/dialogs/Dialog.h"
#include "wordguess/grid/WordGuessGrid.h"

namespace brackwell {
namespace {

const WordGuessGrid& requireGrid() {
    if (!WordGuess::isLaunched()) {
        throw DriverError("no word-guess screen is open");
    }
    return *WordGuess::instance->grid;
}

Vec2 locateBox(const std::string& argument) {
    const IVec2 place(parsePair(argument));
    if (place.x < 0 || place.x >= GUESS_LENGTH || place.y < 0 || place.y >= MAX_GUESSES) {
        throw DriverError("there is no box " + argument);
    }
    const WordGuessLetterRow& row = *requireGrid().rows[static_cast<std::size_t>(place.y)];
    return ScreenQueries::centerOf(row.boxes[static_cast<std::size_t>(place.x)]->node());
}

void guess(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    requireGrid();
    for (const char letter : arguments[0]) {
        driver.tap(std::string("node:Key ") + letter);
    }
    driver.tap("node:Enter Key");
}

char markOf(LetterState state) {
    constexpr std::string_view MARKS = " .?=";
    return MARKS.at(static_cast<std::size_t>(static_cast<int>(state) - static_cast<int>(LetterState::UNKNOWN)));
}

// "rows" has the letters of each row that is not empty. "marks" has, for each scored row, = for a letter in its place,
// ? for one that belongs elsewhere and . for one that is not in the answer.
void reportGrid(Dictionary& state) {
    if (!WordGuess::isLaunched()) {
        return;
    }
    Words rows;
    Words marks;
    const auto addUnlessBlank = [](Words& list, const std::string& text) {
        if (text.find_first_not_of(' ') != std::string::npos) {
            list.push_back(text);
        }
    };
    for (const Ref<WordGuessLetterRow>& row : requireGrid().rows) {
        std::string rowMarks;
        for (const Ref<WordGuessLetterBox>& box : row->boxes) {
            rowMarks += markOf(box->state());
        }
        addUnlessBlank(rows, row->letters());
        addUnlessBlank(marks, rowMarks);
    }
    state["rows"] = rows;
    state["marks"] = marks;
}

bool isBusy() {
    const WordGuess* screen = WordGuess::instance;
    return screen &&
           (screen->isRevealing() || WordGuess::isCelebrating() || (screen->isLeaving() && !Dialog::isShowing()));
}

const DriverCommand GUESS{"guess WORD", "taps the word's capitals on the word-guess keyboard, and then Enter", guess};
const DriverTarget BOX{"box:X,ROW", locateBox};
const StateReporter GRID{reportGrid};
const SettleCondition REVEAL{"the word guess", isBusy};

} // namespace
} // namespace brackwell
