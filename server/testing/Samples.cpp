/*
 * Fills a test server with friends, a stranger, matches, word-guess games, gifts, requests and
 * messages around one player. Nearly everything goes through TestControl::call as a client's
 * command would, so the server's own rules shape the data; only the players and the clock are set
 * directly. The order matters, since wagers need coins first and answer picks whichever event came
 * last. The first step that the server refuses throws and ends the run, leaving what was already
 * made.
 */
#include "testing/Samples.h"

#include "common/encoding/PackedText.h"
#include "core/Calendar.h"
#include "rules/Games.h"
#include "testing/TestControl.h"

namespace brackwell::server {
namespace {

// Holds the control by reference, so it must not outlive the one it was given. makeSamples uses it
// as a temporary for a single run.
class SampleWorld {
public:
    SampleWorld(TestControl& control, std::string playerId) : control(control), player(std::move(playerId)) {}

    std::vector<std::string> make() {
        const std::string ada = makePlayer("Ada", 3, 142, "2,3,6,7,12,19,20,27,28", true);
        const std::string basil = makePlayer("Basil", -7, 58, "2,9,21", true);
        const std::string cleo = makePlayer("Cleo Featherstonhaugh", 14, 21, "6", true);
        const std::string dev = makePlayer("Dev", 9, 4, "", true);
        const std::string stranger = makePlayer("Marguerite", 18, 77, "2,6,16", false);

        // Wagers are paid from a gift, so that even a penniless player can afford them.
        send(ada, "giftCurrency", {{"friendId", player}, {"currency", "coins"}, {"amount", 7000}});
        answer(player, "acknowledgeCurrencyGift");

        // The first match is played with the clock a week back, so its scores belong to the
        // previous week. The clock then moves forward by the same amount, for no net change.
        control.advanceClock(-Calendar::WEEK);
        playMatch(ada, GameType::WORD_COUNT, 1840, 1515);
        control.advanceClock(Calendar::WEEK);
        playMatch(basil, GameType::TIMED, 1210, 1675);
        playMatch(cleo, GameType::PROGRESSIVE_RACE, 41250, 44820);
        playMatch(ada, GameType::WORD_COUNT, 2260, 1930);
        // Only the player finishes this one; Dev neither answers the invitation nor plays.
        finish(player, join(player, GameType::TIMED, dev), 1420);
        playWordGuess({"STARE", "CLOUD"}, true);
        playWordGuess({"HOUSE", "PLANT", "BRICK", "QUILT", "DREAM", "FUNNY"}, false);

        // No one is challenged here, unlike in the other joins.
        for (const int64_t gameType : {GameType::WORD_COUNT, GameType::TIMED, GameType::PROGRESSIVE_RACE}) {
            join(stranger, gameType, "");
        }
        // From here on nothing is answered, so the challenge, the gift and both requests are left
        // waiting for the player.
        join(basil, GameType::WORD_COUNT, player);
        send(cleo, "giftCurrency", {{"friendId", player}, {"currency", "coins"}, {"amount", 5000}});
        send(dev, "requestCurrency", {{"friendId", player}, {"currency", "coins"}, {"amount", 1000}});
        send(stranger, "requestFriend", {{"friendId", player}});

        say(ada, player, "That last board was full of vowels!");
        say(player, ada, "I found a home for all of them.");
        say(ada, player, "So I saw. Rematch after tea? I have been saving my Q for you.");
        // The stranger is left out: only the four made as friends are returned.
        return {ada, basil, cleo, dev};
    }

private:
    std::string makePlayer(const char* name, int avatar, int xp, const char* badges, bool isFriend) {
        Dictionary traits{{"name", name},     {"avatar", avatar}, {"xp", xp},
                          {"badges", badges}, {"ftueNumber", 3},  {"balances", Dictionary{{"coins", 50000}}}};
        // Without this member the new player is no friend of the main one.
        if (isFriend) {
            traits["friendOf"] = player;
        }
        return control.makePlayer(JSON(JSON::createJsonString(traits)));
    }

    JSON send(const std::string& playerId, std::string_view command, const Dictionary& arguments = {}) {
        const JSON reply = control.call(playerId, command, arguments);
        // A refusal arrives inside an ordinary response, so both shapes of failure are checked.
        // Callers can then use the result without testing it.
        if (!reply.hasKey("response") || reply.hasKey("response.failedReason")) {
            throw BadRequest("A sample could not be made: " + reply.ToString());
        }
        return reply.getJSON("response");
    }

    // Answers the player's newest event.
    JSON answer(const std::string& playerId, std::string_view command) {
        const std::vector<JSON> events = send(playerId, "checkEvents").getJsonArray("events");
        // The last element is taken as the newest. With no events the index wraps round to a huge
        // number and at() throws.
        return send(playerId, command, {{"eventId", events.at(events.size() - 1).getValue("id", "")}});
    }

    JSON join(const std::string& playerId, int64_t gameType, const std::string& challengedId) {
        return send(playerId, "joinMatch",
                    {{"gameType", gameType},
                     {"wagerTier", 1},
                     {"playerCountTier", 1},
                     {"currency", "coins"},
                     {"challengePlayerId", challengedId}});
    }

    void finish(const std::string& playerId, const JSON& match, int score) {
        // Only the player spells a word of eight letters, and so is sure to win that raffle.
        const std::vector<const char*> spelled{playerId == player ? "B(O)OKCA[S]E" : "L(I)BRA[R]Y", "[Q]UILL",
                                               "NOV(E)L", "INK"};
        ValueList words;
        int share = score;
        for (const char* word : spelled) {
            // Each word gets half of what the one before it got: 1840 gives 920, 460, 230 and 115.
            // The words together stay below the total score.
            share /= 2;
            // The list is still empty when the first word is built, so that word alone gets 1.5.
            words.emplace_back(Dictionary{{"word", word}, {"score", share}, {"multiplier", words.empty() ? 1.5 : 1.0}});
        }
        const std::string matchId = match.getValue("game_match_id", "");
        // The match id can serve both players as a retry id, because stored answers are keyed by
        // player as well.
        Dictionary result{{"matchId", matchId}, {"retryId", matchId}, {"score", score}, {"wordsData", words}};
        // Only this game type sends a replay. It repeats the match's own random_hash and has no
        // moves.
        if (match.getValue("game_type", 0) == GameType::WORD_COUNT) {
            const Dictionary replay{{"random_hash", match.getValue("random_hash", "")}, {"moves", ValueList{}}};
            result["replayZip"] = PackedText::pack(JSON::createJsonString(replay));
        }
        send(playerId, "finishGame", result);
    }

    void playMatch(const std::string& opponent, int64_t gameType, int ownScore, int opponentScore) {
        const JSON match = join(player, gameType, opponent);
        // This must follow the join directly, while the invitation is still the opponent's newest
        // event.
        answer(opponent, "acknowledgeInvitation");
        finish(player, match, ownScore);
        finish(opponent, match, opponentScore);
    }

    void playWordGuess(std::vector<std::string> guesses, bool doesWin) {
        const JSON game =
            send(player, "startBonusGame", {{"gameType", "word_guess"}, {"currency", "coins"}, {"wagerTier", 1}});
        const std::string word = PackedText::unpack(game.getValue("data", "")).value();
        // The answer could be one of the fixed guesses. Removing it keeps a lost game from
        // containing the answer, and a won one from containing it before the final guess.
        std::erase(guesses, word);
        if (doesWin) {
            guesses.push_back(word);
        }
        send(player, "finishBonusGame",
             {{"id", game.getValue("id", "")},
              {"tries", doesWin ? std::ssize(guesses) : 0},
              {"gameData", JSON::createJsonString(Dictionary{{"guesses", guesses}})}});
    }

    void say(const std::string& from, const std::string& to, const char* text) {
        // A fresh random id for each message, as ids are the primary key of the messages table.
        send(from, "sendPlayerMessage", {{"messageId", Secrets::randomHex(32)}, {"toPlayerId", to}, {"message", text}});
    }

    TestControl& control;
    std::string player;
};

} // namespace

std::vector<std::string> makeSamples(TestControl& control, const std::string& playerId) {
    return SampleWorld(control, playerId).make();
}

} // namespace brackwell::server
