// The word-guess game: one free game for each player and date, and any number for a wager.
#include "commands/Command.h"
#include "common/encoding/PackedText.h"
#include "core/Calendar.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/WordGuess.h"

namespace brackwell::server {
namespace {

constexpr size_t ID_LENGTH = 16;
constexpr size_t MAX_GAME_DATA_BYTES = 1024;

void requireGameType(const Call& call) {
    if (call.args.text("gameType") != WordGuess::GAME_TYPE) {
        throw BadRequest("\"gameType\" must be \"word_guess\".");
    }
}

// Everybody gets the same word for a date's free game.
std::string chooseAnswer(const Call& call, const std::string& date) {
    if (!call.setup.wordGuessAnswer.empty()) {
        return call.setup.wordGuessAnswer;
    }
    if (const auto earlier =
            call.db.row("SELECT answer FROM word_guess_games WHERE client_date = ? AND spends_date LIMIT 1", {date})) {
        return earlier->text("answer");
    }
    const std::vector<std::string>& answers = call.setup.wordGuessAnswers;
    return answers.at(Secrets::randomBelow(static_cast<uint32_t>(answers.size())));
}

void requireFreeGame(const Call& call, const std::string& date) {
    if (!Calendar::isDate(date)) {
        throw BadRequest("\"clientDate\" is not a date.");
    }
    // Else a turn of the device's clock would give another free game.
    if (!Calendar::isNearDate(date, call.now)) {
        throw Refusal("Today's free challenge is for today only. Please check the date on your device.");
    }
    if (call.db.exists("SELECT 1 FROM word_guess_games WHERE player_id = ? AND client_date = ? AND spends_date",
                       {call.playerId, date})) {
        throw Refusal("You have already played today's free challenge.", {{"lastDailyChallengeDate", date}});
    }
}

// The game is made when it is asked for, and a player who never heard of it would have paid for nothing. So a game of
// the same kind (the same date's free one, or one for the same wager) that is still unplayed is handed out again. The
// client resumes a game under way from its own copy, so asks again only for one that never reached it.
std::optional<Dictionary> unplayedGame(const Call& call, const std::string& date, int64_t wager) {
    const std::optional<Row> game =
        call.db.row("SELECT id, answer FROM word_guess_games WHERE player_id = ? AND finished_at IS NULL "
                    "AND client_date = ? AND wager = ? ORDER BY rowid LIMIT 1",
                    {call.playerId, date, wager});
    if (!game) {
        return std::nullopt;
    }
    return merged({{"id", game->text("id")}, {"data", PackedText::pack(game->text("answer"))}, {"clientDate", date}},
                  Balances::report(call, call.playerId));
}

Dictionary startBonusGame(const Call& call) {
    requireGameType(call);
    requireCoins(call);
    const std::string date = call.args.optionalText("clientDate");
    const bool isDaily = !date.empty();
    const int64_t wager = isDaily ? 0 : tierValue(call, "wagerTier", call.economy.wagerTiers);
    if (std::optional<Dictionary> unplayed = unplayedGame(call, date, wager)) {
        return std::move(*unplayed);
    }
    if (isDaily) {
        requireFreeGame(call, date);
    }
    Balances::spendCoins(call, call.playerId, wager);

    const std::string id = Secrets::randomHex(ID_LENGTH);
    const std::string answer = chooseAnswer(call, date);
    call.db.run("INSERT INTO word_guess_games (id, player_id, client_date, spends_date, answer, wager) VALUES (?, ?, "
                "?, ?, ?, ?)",
                {id, call.playerId, date, int64_t{isDaily}, answer, wager});
    return merged({{"id", id}, {"data", PackedText::pack(answer)}, {"clientDate", date}},
                  Balances::report(call, call.playerId));
}

// The guesses, with the server's own answer, as the history gives them back.
std::string checkedGameData(const Call& call, const std::string& answer, int64_t tries) {
    const std::vector<std::string> guesses =
        JSON(call.args.text("gameData", MAX_GAME_DATA_BYTES), false).getStringArray("guesses");
    const bool isTrueWin = !guesses.empty() && guesses.back() == answer && std::ssize(guesses) == tries;
    if (std::ssize(guesses) > WordGuess::MAX_GUESSES || (tries > 0 && !isTrueWin)) {
        throw Refusal("Those guesses don't match the game.");
    }
    return JSON::createJsonString(Dictionary{{"guesses", guesses}, {"answerWord", answer}});
}

Dictionary finishBonusGame(const Call& call) {
    const std::string id = call.args.text("id");
    const std::optional<Row> game =
        call.db.row("SELECT * FROM word_guess_games WHERE id = ? AND player_id = ?", {id, call.playerId});
    // An error would have the client send this result again for ever.
    if (!game) {
        throw Refusal("That game is not one of yours.");
    }
    if (game->flag("finished_at")) {
        return {{"isAlreadyFinished", true}};
    }

    const int64_t tries = call.args.number("tries", 0, WordGuess::MAX_GUESSES);
    const bool isDaily = !game->text("client_date").empty();
    const int64_t prize = (isDaily ? call.economy.dailyBonusWordGuessPrizes : call.economy.wordGuessPrizes)[tries];
    call.db.run("UPDATE word_guess_games SET finished_at = ?, tries = ?, prize = ?, game_data = ? WHERE id = ?",
                {call.now, tries, prize, checkedGameData(call, game->text("answer"), tries), id});
    Balances::add(call, call.playerId, Stat::COINS, prize);

    const WordGuess::Stats stats = WordGuess::statsOf(call, call.playerId);
    if (tries > 0) {
        Badges::award(call, call.playerId, Badge::FIRST_WORD_GUESS + tries - 1);
    }
    Badges::awardFamily(call, call.playerId, Badge::FIRST_WORD_GUESS_STREAK, call.economy.wordGuessStreakBadges,
                        [&](int64_t wins) { return stats.winStreak >= wins; });
    return merged({{"gameType", WordGuess::GAME_TYPE},
                   {"prize", prize},
                   {"wordGuessStats", stats.describe()},
                   {"lastDailyChallengeDate", WordGuess::lastDailyDate(call, call.playerId)}},
                  Balances::report(call, call.playerId));
}

Dictionary getBonusGameHistory(const Call& call) {
    requireGameType(call);
    return {{"history", WordGuess::history(call, call.playerId)}};
}

} // namespace

Commands wordGuessCommands() {
    return {
        {"startBonusGame", startBonusGame, Effect::CHANGES},
        {"finishBonusGame", finishBonusGame, Effect::CHANGES, Caller::ANYONE},
        {"getBonusGameHistory", getBonusGameHistory, Effect::READS},
    };
}

} // namespace brackwell::server
