// The result of a word-block game, and all that it earns. A client sends a result again for as long as it is
// answered with an error, so one that can never be taken is refused instead.
#include "commands/Command.h"
#include "core/Calendar.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Games.h"
#include "rules/Matches.h"
#include "rules/Weekly.h"

#include <algorithm>

namespace brackwell::server {
namespace {

// Takes the result of a finished game, stores it and pays what it earned. finishGame sends it down
// one of two paths, by whether a "matchId" came with it: a solo game gets its row in games only
// now, while a match game already has one from joining. Both paths parse the arguments with
// readResult and hand them to record, which fills in the row, awards score badges and adds
// experience. Each path then adds its own earnings, coins for solo play or books and raffle
// tickets for a match, before it reads the balances for the reply.
constexpr size_t MAX_WORDS = 1000;
constexpr size_t MAX_REPLAY_BYTES = 1 << 20;
constexpr int64_t RAFFLE_WORD_LENGTH = 8;
// Race times are kept in hundredths of a second, while the badge limits are in seconds.
constexpr int64_t HUNDREDTHS = 100;

// What one pass over the arguments yields. In a race the score is a time, so lower is better; in
// other games it is points.
struct Result {
    int64_t gameType = 0;
    int64_t score = 0;
    ValueList words;
    int64_t highWordScore = 0;
    int64_t raffleWords = 0;
};

// A played word carries brackets round its bonus letters.
int64_t letterCount(const std::string& word) {
    // "W(OR)D[S]" counts as 5, so bonus marks don't affect which words reach the raffle length.
    return std::ranges::count_if(
        word, [](char mark) { return std::string_view("()[]").find(mark) == std::string_view::npos; });
}

Result readResult(const Arguments& args, int64_t gameType, std::string_view scoreKey) {
    Result result{.gameType = gameType, .score = args.number(scoreKey, 0, INT32_MAX)};
    for (const Arguments& played : args.objects("wordsData", MAX_WORDS)) {
        const std::string word = played.text("word");
        const int64_t score = played.number("score", 0, INT32_MAX);
        // Rebuilt from three known members, so anything else that the client put in the object is
        // not stored.
        result.words.emplace_back(
            Dictionary{{"word", word}, {"score", score}, {"multiplier", played.json().getValue("multiplier", 1.0)}});
        result.highWordScore = std::max(result.highWordScore, score);
        result.raffleWords += letterCount(word) == RAFFLE_WORD_LENGTH;
    }
    return result;
}

Dictionary compareWithBest(const Call& call, const Result& result) {
    // Without an earlier best, the score is compared with 0 and the age of the old best is given
    // as 0.
    const std::optional<Row> old = Games::best(call, call.playerId, result.gameType, call.playerId);
    return {{"didSetNewBest", Games::isBetter(result.gameType, result.score, old ? old->number("score") : 0)},
            {"daysSinceOldBest", old ? (call.now - old->number("finished_at")) / Calendar::DAY : 0}};
}

// The comparison turns round for a race: a limit of 90 seconds is met by a score of 9000 or less.
// A race score of 0 earns nothing here, as it would otherwise meet every limit.
void awardBadges(const Call& call, const Result& result) {
    if (result.gameType != GameType::PROGRESSIVE_RACE) {
        Badges::awardFamily(call, call.playerId, Badge::FIRST_SCORE, call.economy.scoreBadges,
                            [&](int64_t points) { return result.score >= points; });
    } else if (result.score > 0) {
        Badges::awardFamily(call, call.playerId, Badge::FIRST_RACE_TIME, call.economy.raceSecondsBadges,
                            [&](int64_t seconds) { return result.score <= seconds * HUNDREDTHS; });
    }
}

// Returns the members that every result's response has.
Dictionary record(const Call& call, int64_t gameId, const Result& result, int64_t xp) {
    // Has to come before the UPDATE, so that the score is compared with the earlier best and not
    // with itself. The high scores below are read after it, so that they can include this game.
    const Dictionary newBest = compareWithBest(call, result);
    call.db.run(R"(UPDATE games SET finished_at = ?, score = ?, word_count = ?, high_word_score = ?, words_json = ?,
                                    replay_zip = ? WHERE id = ?)",
                {call.now, result.score, std::ssize(result.words), result.highWordScore,
                 JSON::createJsonString(Dictionary{{"words", result.words}}),
                 call.args.optionalText("replayZip", MAX_REPLAY_BYTES), gameId});
    awardBadges(call, result);
    return {{"xp", call.db.number("UPDATE players SET xp = xp + ? WHERE id = ? RETURNING xp", {xp, call.playerId})},
            {"newBestScore", newBest},
            {"highScores", Games::highScores(call, call.playerId, call.playerId)}};
}

// A race played alone is paid for its "score" in points, and remembered by its time.
Dictionary finishSoloGame(const Call& call) {
    const int64_t gameType = call.args.number("gameType", GameType::WORD_COUNT, GameType::PROGRESSIVE_RACE);
    // For a race, the result's score is the time, and the points that set the prize are read
    // separately from "score".
    const Result result =
        readResult(call.args, gameType, gameType == GameType::PROGRESSIVE_RACE ? "singleProgressiveTime" : "score");
    const int64_t points = call.args.number("score", 0, INT32_MAX);
    // At 2 coins a point and a maximum of 100, 30 points pay 60 and 70 points pay 100.
    const int64_t prize = std::min(points * call.economy.soloCoinsPerPoint, call.economy.soloMaxCoins);

    // The server first hears of a solo game when it is over, so the start time is the present. The
    // row has to exist before record can update it by its id.
    const int64_t gameId = call.db.number(
        "INSERT INTO games (player_id, game_type, started_at, coins_won) VALUES (?, ?, ?, ?) RETURNING id",
        {call.playerId, gameType, call.now, prize});
    Dictionary response = record(call, gameId, result, call.economy.soloXp);
    Balances::add(call, call.playerId, Stat::COINS, prize);
    response["prize"] = prize;
    return merged(response, Balances::report(call, call.playerId));
}

Dictionary finishMatchGame(const Call& call, const std::string& matchId) {
    const std::optional<Row> game = Matches::gameOf(call, matchId, call.playerId);
    if (!game) {
        throw Refusal("You are not a player in that match.");
    }
    // A result sent again stops here, before any experience, books or tickets are added a second
    // time.
    if (game->flag("finished_at")) {
        return {{"isAlreadyFinished", true}};
    }

    // The game type comes from the stored row, not from the client's arguments.
    const Result result = readResult(call.args, game->number("game_type"), "score");
    Dictionary response = record(call, game->number("id"), result, call.economy.matchXp);
    const int64_t books = std::ssize(result.words) * call.economy.booksPerWord;
    Balances::add(call, call.playerId, Stat::BOOKS, books);
    Weekly::addTickets(call, call.playerId, RaffleType::MULTIPLAYER_GAMES_FINISHED, 1);
    Weekly::addTickets(call, call.playerId, RaffleType::EIGHT_LETTER_WORDS, result.raffleWords);
    // Counts the badges already given out, so the offer closes once that number reaches the limit.
    if (call.db.number("SELECT count(*) FROM badges WHERE badge = ?", {Badge::EARLY_ADOPTER}) <
        call.economy.earlyAdopters) {
        Badges::award(call, call.playerId, Badge::EARLY_ADOPTER);
    }
    // Follows record, which marks this player's game as finished; the last result to come in can
    // then settle the match.
    Matches::settleIfOver(call, matchId);
    // With the balance, which a client sets rather than adds to: it may have heard of these books already.
    return merged(response, {{"earnedBooks", books},
                             {Stat::BOOKS, Balances::get(call, call.playerId, Stat::BOOKS)},
                             {"earnedRaffleTickets", 1 + result.raffleWords}});
}

Dictionary finishGame(const Call& call) {
    // The command is open to anyone, so a deleted player's client still gets this refusal, which
    // ends its resending.
    if (call.playerId.empty()) {
        throw Refusal("The player of this game no longer exists.");
    }
    if (call.args.optionalText("retryId").empty()) {
        throw BadRequest("A result needs a \"retryId\", so that it is paid only once.");
    }
    const std::string matchId = call.args.optionalText("matchId");
    return matchId.empty() ? finishSoloGame(call) : finishMatchGame(call, matchId);
}

} // namespace

Commands resultCommands() {
    return {{"finishGame", finishGame, Effect::CHANGES, Caller::ANYONE}};
}

} // namespace brackwell::server
