/*
 * Plays out the rewards in a server reply as coroutines that wait for dialogs and flying icons to
 * finish before going on. A game can begin or the app can start quitting during any of these
 * waits, so the state is tested again after them. Coins and books carry a balance told by the
 * server, and that can be set without any display when a game is running.
 */
#include "shell/results/Rewards.h"

#include "common/collections/Enums.h"
#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "common/text/Words.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/flyers/CoinMeterBox.h"
#include "shell/flyers/RafflesButton.h"
#include "social/store/CurrencyGrantDialog.h"
#include "wordguess/WordGuess.h"

namespace brackwell::Rewards {
namespace {

bool isInterrupted() {
    return Game::isInProgress || Main::isQuitting;
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle after a wait. A prize of zero or less, or an app that is quitting, ends
// it at once.
Task<> grantPrize(JSON reply, std::string message, std::string soundName) {
    const auto prize = reply.getValue("prize", std::int64_t{0});
    if (prize <= 0 || Main::isQuitting) {
        co_return;
    }
    const auto balance = reply.getValue("balance", std::int64_t{0});
    const PlayerStat currency = Common::parseEnum(reply.getValue("currency", ""), PlayerStat::unknown);
    if (Game::isInProgress) {
        Log::info("game is in progress so not showing earned coins dialog");
        // With a prize of 50 and a balance of 250, the player's balance becomes 250 here. The
        // prize is not added on top.
        PlayerData::setStatBalanceFromArgs({{"currency", currency}, {"balance", balance}});
        co_return;
    }
    CurrencyGrantDialog::showDialog(prize, balance, currency, message, soundName);
    co_await Dialog::waitForAllClosed();
    // Tested again because a game may have begun while the dialog was open.
    if (!isInterrupted()) {
        co_await TopCommon::instance->coinMeterBox->waitForAllFinishedFlying();
    }
}

// A result that is answered again, after a start-up, may bring books that the balance holds already. So the balance
// that the answer tells is set, where it tells one, rather than the books added to it.
Task<> flyBooks(std::int64_t books, std::int64_t balance) {
    // The callers pass -1 when the reply tells no balance, and the flight then carries only the
    // prize. With 3 books and a balance of 40, both go into the flight.
    Dictionary flight{{"currency", PlayerStat::books}, {"prize", books}};
    if (balance >= 0) {
        flight["balance"] = balance;
    }
    // With no flight to show, a known balance is set directly, and an unknown one changes nothing.
    // A balance of exactly 0 also skips the flight.
    if (isInterrupted() || balance == 0) {
        if (balance >= 0) {
            PlayerData::setStatBalance(PlayerStat::books, balance);
        }
    } else if (const Ref<IconFlyer> box = IconFlyer::flyStatIcons(flight)) {
        co_await box->waitForAllFinishedFlying();
    }
}

void announceNewBest(GameType gameType, int daysSinceOldBest) {
    const std::string word = gameType == GameType::PROGRESSIVE_RACE ? "Time" : "Score";
    std::string text = fmt::format("Congratulations! You just set a new personal best {0}!", Common::toLower(word));
    // Zero, which is also the default for an absent field, leaves out the sentence about the old
    // best.
    if (daysSinceOldBest > 0) {
        text += fmt::format("\n\nThe old best {0} was held for {1} {2}.", Common::toLower(word),
                            Common::formatNumber(daysSinceOldBest), Words::plural("day", daysSinceOldBest));
    }
    TopCommon::setIsShowingNewPersonalBest(true);
    PipkinDialog::show(text, "New Best " + word);
}

} // namespace

Task<> doStuffAfterDialogsClose(GameType gameType, bool isSinglePlayer, JSON reply) {
    co_await Dialog::waitForAllClosed();
    if (isSinglePlayer) {
        // The reply is copied, not moved, because the steps below still read it.
        co_await grantPrize(reply, "You have earned coins for finishing a single player game!", "Free Coins");
    }

    if (const int tickets = reply.getValue("earnedRaffleTickets", 0); tickets > 0 && !isInterrupted()) {
        TopCommon::instance->rafflesButton->createFlyingRaffleTickets(tickets);
        co_await TopCommon::instance->rafflesButton->waitForAllFinishedFlying();
    }

    // Not guarded by isInterrupted() as the steps around it are: flyBooks() must still run during
    // a game, to set the balance.
    if (const auto books = reply.getValue("earnedBooks", std::int64_t{0}); books > 0) {
        co_await flyBooks(books, reply.getValue("books", std::int64_t{-1}));
    }

    if (reply.getValue("newBestScore.didSetNewBest", false) && !isInterrupted()) {
        announceNewBest(gameType, reply.getValue("newBestScore.daysSinceOldBest", 0));
    }
}

Task<> doDailyBonusStuffAfterDialogsClose(JSON reply) {
    // Holds the coins back until the word-guess celebration is over.
    co_await waitUntil([] { return !WordGuess::isCelebrating(); });
    co_await grantPrize(std::move(reply), "You won coins from the bonus game!", "");
}

} // namespace brackwell::Rewards
