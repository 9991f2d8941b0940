/*
 * Turns one record of the history into a row: header, result, prize and a small grid replayed from
 * the guesses. init unpacks the record into members, because a later click needs the same values
 * to hand the game to Main as a continued game marked as history.
 */
#include "wordguess/dialogs/WordGuessHistoryListItem.h"

#include "common/collections/Enums.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/CoinText.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Main.h"
#include "wordguess/DailyChallenge.h"
#include "wordguess/WordGuess.h"
#include "wordguess/grid/WordGuessGrid.h"

namespace brackwell {
namespace {

constexpr Color DAILY_HEADER_COLOR{0, 1, 0, 1};

} // namespace

DESCRIBE(WordGuessHistoryListItem) {
    FIELDS(headerLabel, resultLabel, prizeLabel, grid);
    HANDLERS(onClick);
}

void WordGuessHistoryListItem::init(const JSON& record) {
    gameId = record.getValue("id", "");
    clientDateString = record.getValue("client_date", "");
    // The game data is a string of JSON inside the record, so it has to be parsed in its turn
    // before the guesses and the answer can be read.
    const JSON gameData(record.getValue("game_data", ""), false);
    guesses = gameData.getStringArray("guesses");
    answerWord = gameData.getValue("answerWord", "");

    const PlayerStat currency = Common::parseEnum(record.getValue("currency", ""), PlayerStat::unknown);
    const auto amount = [&](const char* key) {
        return CoinText::prominent(record.getValue(key, std::int64_t{0}), currency);
    };
    // A record without a client date is a game played for a wager; one with a date was free on
    // that day.
    if (clientDateString.empty()) {
        headerLabel->setText(fmt::format("Word Guess Challenge\nWagered: {0}", amount("wager")));
        headerLabel->color = Color::white();
    } else {
        headerLabel->setText(
            fmt::format("Word Guess Challenge\nFree on {0}", DailyChallenge::spellOut(clientDateString)));
        headerLabel->color = DAILY_HEADER_COLOR;
    }
    // Won means that the last guess equals the answer: with the answer LIEGE, the guesses STARE
    // and LIEGE give "Won in 2 Guesses". The empty check comes first because back needs an
    // element.
    const bool isWon = !guesses.empty() && guesses.back() == answerWord;
    resultLabel->setLiteralText(isWon ? fmt::format("Won in {0} Guesses", guesses.size())
                                      : fmt::format("Word Was: {0}", answerWord));
    prizeLabel->setText(fmt::format("Prize: {0}", amount("prize")));
    fillGrid();
}

void WordGuessHistoryListItem::fillGrid() {
    grid->init(answerWord);
    for (const std::string& guess : guesses) {
        // Guesses that are not five letters or find no row left are skipped; without a row,
        // setLetters would throw. The loop does not await evaluate: with true no box pauses, so
        // the row index has moved on before the next guess is set.
        if (grid->hasRowLeft() && isFiveLetters(guess)) {
            grid->setLetters(guess);
            grid->evaluate(true);
        }
    }
}

void WordGuessHistoryListItem::onClick() {
    if (Main::isAnyGameInProgress()) {
        AlertDialog::showAlert("Please finish the current game before viewing a historical game.", "Game in Progress");
        return;
    }
    const JSON pastGame(JSON::createJsonString(Dictionary{{"gameId", gameId},
                                                          {"answerWord", answerWord},
                                                          {"guesses", guesses},
                                                          {"currentGameDate", clientDateString},
                                                          {"gameType", WordGuess::GAME_TYPE},
                                                          {"isHistory", true}}));
    // This closes every dialog, and takes over a word-guess screen that is open.
    Main::setContinueData(pastGame);
    Main::validateContinueGame();
}

} // namespace brackwell
