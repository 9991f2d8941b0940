/*
 * Fills in the prizes of either the daily bonus or the wagered game, plays a demonstration on the
 * grid, and reports through args whether the player chose to start. init launches the
 * demonstration without awaiting it, so the dialog does not wait for it to end. didStart is a
 * latch: startClicked sets it, and the other two buttons do nothing from then on.
 */
#include "wordguess/dialogs/WordGuessIntroDialog.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/CoinText.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "wordguess/DailyChallenge.h"
#include "wordguess/WordGuess.h"
#include "wordguess/dialogs/WordGuessStatsDialog.h"
#include "wordguess/grid/WordGuessGrid.h"

namespace brackwell {
namespace {

constexpr std::array DEMO_GUESSES{"STARE", "CHIVE", "POUND", "MILLE", "LIKEN", "LIEGE"};
constexpr double DEMO_PAUSE_SECONDS = 0.5;

void fillInPrizes(Label& instructions, std::int64_t first, std::int64_t second) {
    // The label's own text is the format pattern, hence fmt::runtime. Filling it overwrites the
    // places {0} and {1}, so this works once per label: a second call would find no places left
    // and keep the old prizes.
    instructions.setText(
        fmt::format(fmt::runtime(instructions.text()), CoinText::plain(first), CoinText::plain(second)));
}

} // namespace

DESCRIBE(WordGuessIntroDialog) {
    BASE(DialogScript);
    FIELDS(grid, normalInstructions, dailyBonusInstructions, startButtonLabel);
    HANDLERS(startClicked, viewStatsClicked, closeClicked);
}

void WordGuessIntroDialog::showDialog(DialogCallback callback) {
    Dialog::addToQueue("Word Guess Intro Dialog", {}, std::move(callback));
}

void WordGuessIntroDialog::init() {
    const bool isDaily = WordGuess::isDailyBonusAvailable();
    dailyBonusInstructions->setActive(isDaily);
    normalInstructions->setActive(!isDaily);
    if (isDaily) {
        const ByTries& prizes = WordGuess::dailyBonusPrizeAmounts;
        // Prizes are indexed by the number of tries, with 0 for a lost game. The daily text gets
        // the prizes for a win at the first try and for a loss; the normal text below gets the
        // slowest win and then the fastest.
        fillInPrizes(*dailyBonusInstructions, prizes[1], prizes[0]);
        startButtonLabel->setText(DailyChallenge::START_TEXT);
    } else {
        const ByTries& prizes = WordGuess::normalPrizeAmounts;
        fillInPrizes(*normalInstructions, prizes[MAX_GUESSES], prizes[1]);
        startButtonLabel->setText(fmt::format("Start Game\n{0}", CoinText::prominent(WordGuess::wager())));
    }
    initGrid();
}

Task<> WordGuessIntroDialog::initGrid() {
    // The last demonstration guess is also the answer, so the game that plays itself ends in a
    // win.
    grid->init(DEMO_GUESSES.back());
    for (const char* guess : DEMO_GUESSES) {
        co_await waitRealSeconds(DEMO_PAUSE_SECONDS);
        grid->setLetters(guess);
        co_await grid->evaluate(false);
    }
}

Task<> WordGuessIntroDialog::startClicked() {
    // Comes before the latch is set, so a player who was short of coins can press start again
    // later.
    if (WordGuess::offerCoinsIfShort()) {
        co_return;
    }
    if (isClosing || std::exchange(didStart, true)) {
        co_return;
    }
    Sound::play("Place Wager");
    co_await Loading::show();
    // Set before close, since closing is what hands the result over.
    args["start"] = true;
    close();
}

// Once started, the dialog must stay on top until the curtain is down: it is its closing that starts the game.
void WordGuessIntroDialog::viewStatsClicked() {
    if (!didStart) {
        WordGuessStatsDialog::showDialog();
    }
}

void WordGuessIntroDialog::closeClicked() {
    if (!didStart) {
        close();
    }
}

} // namespace brackwell
