/*
 * Spreads a word over its boxes one character each, reads it back from them, and scores it against
 * an answer. The boxes hold the only copy of the word, so letters reflects whatever was last set
 * in them. init must run before play, as it numbers the boxes and empties them.
 */
#include "wordguess/grid/WordGuessLetterRow.h"

#include "common/text/Formatting.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/RichTextSpriteAssets.h"

namespace brackwell {
namespace {

constexpr Color ROW_NORMAL_COLOR{0, 0, 0, 0.39f};
constexpr Color ROW_VALID_COLOR{0.2f, 0.88f, 0.2f, 1};
constexpr int PRIZE_ICON_PERCENT = 120;
constexpr float SECONDS_BETWEEN_HOPS = 0.08f;

} // namespace

DESCRIBE(WordGuessLetterRow) {
    FIELDS(boxes, background, button, prizeLabel, onSubmitWord);
    HANDLERS(submitWord);
}

void WordGuessLetterRow::init(int rowIndex) {
    int index = 0;
    for (const Ref<WordGuessLetterBox>& box : boxes) {
        box->index = index++;
        box->rowIndex = rowIndex;
        box->reset();
    }
    refreshBackground(false);
}

std::string WordGuessLetterRow::letters() const {
    std::string text;
    for (const Ref<WordGuessLetterBox>& box : boxes) {
        // An empty box contributes its blank, so a row that is partly filled still gives one
        // character per box.
        text += box->letter();
    }
    return text;
}

void WordGuessLetterRow::setLetters(std::string_view value) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A short word blanks the boxes after it: "CAT" in five boxes reads back as "CAT" and two
        // spaces. Characters beyond the last box are dropped.
        boxes[i]->setLetter(i < value.size() ? std::string(1, value[i]) : WordGuessLetterBox::BLANK);
    }
}

void WordGuessLetterRow::refreshBackground(bool isValidWord) {
    background->color = isValidWord ? ROW_VALID_COLOR : ROW_NORMAL_COLOR;
    // The button follows the colour, so a word can be submitted from the row only while it is
    // shown as valid.
    button->setInteractable(isValidWord);
}

void WordGuessLetterRow::setPrizeLabel(std::int64_t prize) {
    const std::string coin =
        RichTextSpriteAssets::getCurrencySprite(PlayerStat::coins, PRIZE_ICON_PERCENT).value_or("");
    // A prize of zero clears the label, coin included. If there is no coin sprite, the number
    // stands alone.
    prizeLabel->setText(prize == 0 ? "" : coin + Common::formatNumber(prize));
}

Task<GuessScore> WordGuessLetterRow::evaluate(std::string answerWord, bool isContinue) {
    // The whole word is scored before the first box turns, so edits during the reveal can't alter
    // the result.
    const GuessScore score = scoreGuess(letters(), answerWord);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Awaiting each box makes them turn one after another in the order of boxes.
        co_await boxes[i]->reveal(score.at(i), isContinue);
    }
    co_return score;
}

Task<> WordGuessLetterRow::cheer() {
    for (const Ref<WordGuessLetterBox>& box : boxes) {
        // The wait comes before each hop, the first included: with five boxes the last one hops
        // after about 0.4 seconds.
        co_await waitSeconds(SECONDS_BETWEEN_HOPS);
        box->hop();
    }
}

} // namespace brackwell
