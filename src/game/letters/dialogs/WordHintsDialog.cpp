/*
 * Opens on the searching view, runs the word search after a short delay, then swaps to a choice of
 * two words. show packs its parameters into the dialog's arguments, search reads them back by the
 * same names, and a click stores the chosen word there before closing. When nothing can be
 * spelled, the dialog closes by itself without a "chosenWord".
 */
#include "game/letters/dialogs/WordHintsDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "game/letters/Rack.h"
#include "game/letters/WordList.h"
#include "game/letters/dialogs/WordHintsWord.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

namespace {

// Lets the dialog finish opening before the search takes a frame for itself.
constexpr float SEARCH_DELAY = 0.25f;

} // namespace

DESCRIBE(WordHintsDialog) {
    BASE(DialogScript);
    FIELDS(searchingUI, choiceUI, highScoringWord, longestWord);
    HANDLERS(highestScoringClicked, longestClicked);
}

void WordHintsDialog::show(std::vector<Ref<LetterTile>> letterTiles, int wilds, int wordLength, Rack* wordRack,
                           DialogCallback callback) {
    Dialog::addToQueue("Word Hints Dialog",
                       {{"letterTiles", std::move(letterTiles)},
                        {"wilds", wilds},
                        {"wordLength", wordLength},
                        {"wordRack", Ref<Rack>(wordRack)}},
                       std::move(callback));
}

void WordHintsDialog::init() {
    searchingUI->setActive(true);
    choiceUI->setActive(false);
    search();
}

Task<> WordHintsDialog::search() {
    co_await Common::delaySeconds(SEARCH_DELAY);
    const std::vector<PossibleWord> words =
        WordList::getPossibleWords(arg("letterTiles", std::vector<Ref<LetterTile>>()), arg("wilds", 0),
                                   arg("wordLength", 0), arg("wordRack", Ref<Rack>()));
    // std::ranges::min needs at least one element, so an empty list has to leave before the picks
    // below.
    if (words.empty()) {
        close();
        co_return;
    }
    // The comparison puts high scores first, so the minimum is the best word: of 12, 30 and 21 it
    // is the 30. The next line does the same by length, and both may pick the same word.
    highestScoringPossibleWord = std::ranges::min(words, PossibleWord::sortByScoreDesc);
    longestPossibleWord = std::ranges::min(words, PossibleWord::sortByLengthDesc);
    highScoringWord->init(highestScoringPossibleWord);
    longestWord->init(longestPossibleWord);
    searchingUI->setActive(false);
    choiceUI->setActive(true);
}

void WordHintsDialog::highestScoringClicked() {
    args["chosenWord"] = highestScoringPossibleWord;
    close();
}

void WordHintsDialog::longestClicked() {
    args["chosenWord"] = longestPossibleWord;
    close();
}

} // namespace brackwell
