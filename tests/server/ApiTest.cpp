/*
 * Sends requests to a server held in the test process and checks the rules around a call: refusals
 * with a reason, repeats, start-up, names, the word list and injected faults. Raw bodies with
 * their hash go to api.handle or control.intercept, ok and error go through control.call, and
 * order carries the test's own instructions. Each test starts with a fresh ann and bob, and
 * balances are read again to show what a call really changed.
 */
#include "ServerTest.h"
#include "common/encoding/Digests.h"
#include "common/encoding/PackedText.h"

#include <set>

namespace brackwell::server {
namespace {

using ServerApi = ServerTest;
using testing::HasSubstr;

TEST_F(ServerApi, BadRequestsAreToldWhyAndChangeNothing) {
    // The hash covers the body followed by a salt, so a test can sign a good body with a wrong
    // salt or a broken body correctly, and so reach one check at a time.
    const auto send = [&](const std::string& body, const std::string& salt) {
        return JSON(api.handle(body, Common::md5(body + salt))).getValue("error", "");
    };
    const std::string poll = R"({"command":"checkEvents","game":"qyb","playerId":")" + ann + "\"}";
    EXPECT_THAT(send(poll, "another salt"), HasSubstr("hash"));
    EXPECT_THAT(send("[1, 2", SALT), HasSubstr("JSON"));
    EXPECT_THAT(send(R"({"command":"startup","game":"other"})", SALT), HasSubstr("game"));
    EXPECT_EQ(send(poll, SALT), "");

    EXPECT_THAT(error(ann, "dropTables"), HasSubstr("no such command"));
    // The quotes must be looked up as an ordinary id; if they reached a query as syntax, the
    // answer would not be an unknown player.
    EXPECT_THAT(error("' OR ''='", "checkEvents"), HasSubstr("no such player"));
    EXPECT_THAT(error(ann, "useWordHint", {{"callId", ""}}), HasSubstr("callId"));
    // Each pair spoils one member of terms that are otherwise valid, and the error must name that
    // member. The long number does not fit in 64 bits, so it must be rejected and not wrapped
    // round to some valid tier.
    for (const auto& [key, value] : Dictionary{{"gameType", 3},
                                               {"wagerTier", 0},
                                               {"playerCountTier", "99999999999999999999"},
                                               {"currency", "hints"},
                                               {"challengePlayerId", std::string(5000, 'x')}}) {
        EXPECT_THAT(error(ann, "joinMatch", terms(0, {{key, value}})), HasSubstr(key));
    }
    EXPECT_EQ(balance(ann), START_COINS);
}

TEST_F(ServerApi, ARepeatedCallGetsItsFirstAnswerAndChangesNothing) {
    // One callId serves three commands. A memory keyed by callId alone would answer the later ones
    // with the reply to the first and leave the player undeleted, and the last call of this test
    // would then find no error.
    const Dictionary again{{"callId", "same"}};
    const std::string player = ok("", "createPlayer", again).getValue("playerId", "");
    EXPECT_EQ(ok("", "createPlayer", again).getValue("playerId", ""), player);

    EXPECT_EQ(join(player, terms(0, again)), join(player, terms(0, again)));
    EXPECT_EQ(balance(player), START_COINS - WAGER);
    // ok() hands back only the response member, but the callId is echoed beside it, so this needs
    // the whole reply.
    EXPECT_EQ(control.call(player, "joinMatch", terms(0, again)).getValue("callId", ""), "same");

    ok(player, "deletePlayer", again);
    // The repeat succeeds although the player is gone; without that callId the same command is an
    // error.
    ok(player, "deletePlayer", again);
    error(player, "deletePlayer");
}

// The first answer was lost, and the client has moved on before it asks again.
TEST_F(ServerApi, ARepeatKeepsWhatTheFirstAnswerSaidButTellsTodaysBalances) {
    const Dictionary solo{{"callId", "solo"}, {"retryId", "solo"}, {"matchId", ""},
                          {"gameType", 0},    {"score", "475"},    {"wordsData", ValueList()}};
    const JSON first = ok(ann, "finishGame", solo);
    EXPECT_EQ(first.getValue("balance", 0), START_COINS + 475);
    // The balance moves on after the first answer: 475 were paid, then 5000 are added. The repeat
    // must still say prize 475 but show the new total, and a second payment would give START_COINS
    // + 5950.
    order("setPlayer", {{"playerId", ann}, {"balances", Dictionary{{"coins", START_COINS + 5475}}}});
    const JSON again = ok(ann, "finishGame", solo);
    EXPECT_EQ(again.getValue("prize", 0), 475);
    EXPECT_EQ(again.getValue("balance", 0), START_COINS + 5475);
    EXPECT_EQ(again.getValue("xp", 0), first.getValue("xp", 0));
    EXPECT_EQ(balance(ann), START_COINS + 5475);

    const std::string matchId = join(bob);
    const JSON match = finish(bob, matchId, 100, {"CAT", "DOG"});
    EXPECT_EQ(match.getValue("earnedBooks", 0), 2);
    EXPECT_EQ(match.getValue("books", 0), 2);
    const Dictionary placing{{"callId", "placing"}};
    ok(bob, "placeLibraryBooks", placing);
    // Seven matches neither the 2 books earned nor the 0 left after placing them, so a stale
    // figure in a repeat cannot pass.
    order("setPlayer", {{"playerId", bob}, {"balances", Dictionary{{"books", 7}}}});
    const JSON matchAgain = finish(bob, matchId, 100, {"CAT", "DOG"});
    EXPECT_EQ(matchAgain.getValue("earnedBooks", 0), 2);
    EXPECT_EQ(matchAgain.getValue("books", 0), 7);
    const JSON placedAgain = ok(bob, "placeLibraryBooks", placing);
    EXPECT_EQ(placedAgain.getValue("books", 0), 7);
    EXPECT_EQ(placedAgain.getValue("booksPlaced", 0), 2);
    EXPECT_EQ(balance(bob, "books"), 7);
}

TEST_F(ServerApi, StartUpDescribesTheSystemAndFindsOrReplacesThePlayer) {
    const JSON reply = ok("", "startup");
    EXPECT_EQ(reply.getValue("player.playerId", ""), "");
    EXPECT_EQ(reply.getValue("system.serverTime", ""), "2024-03-06 12:00:00");
    EXPECT_EQ(reply.getJsonArray("system.wagerTiers").at(0).ToString(), R"({"tier":"1","tier_value":"1000"})");
    EXPECT_GT(reply.getValue("system.badgeProductCosts.12", 0), 0);
    EXPECT_FALSE(reply.hasKey("system.wordsZip"));

    const std::string replacement = describe("lost").getValue("playerId", "");
    EXPECT_EQ(balance(replacement), START_COINS);

    // Each é takes two bytes in UTF-8, so shortening at any odd byte could leave half a character
    // at the end.
    ok(ann, "updatePlayerName", {{"name", "  ééééééééééééééééééééé'; --"}});
    ok(ann, "updatePlayerFtueNumber", {{"ftueNumber", 3}});
    ok(ann, "setColorBlind", {{"isColorBlind", true}});
    const JSON player = describe(ann);
    EXPECT_EQ(player.getValue("displayData.name", ""), "éééééééééééééééééééé");
    EXPECT_EQ(player.getValue("ftueNumber", 0), 3);
    EXPECT_TRUE(player.getValue("isColorBlind", false));
}

// A name is kept as the app's field would take it and shows it, on one line, without the space or invisible
// characters around it: others must see the same name.
TEST_F(ServerApi, ANameIsKeptAsTheAppsFieldWouldHaveShownIt) {
    // Each case overwrites the name left by the one before, so the empty results prove that a name
    // of nothing but blanks is stored as empty and not ignored. In the last case the line break of
    // two characters becomes one space, and the control characters at the end vanish.
    for (const auto& [typed, kept] : std::initializer_list<std::pair<std::string, std::string>>{
             {"\u3000\u5C71\u7530\u3000", "\u5C71\u7530"},
             {"\u00A0Ann\u2003\u2029", "Ann"},
             {"\u3000\u3000\u3000", ""},
             {"\u200B\u200B", ""},
             {"\nA\nB\tC\r\nD\x01\x7F", "A B C D"},
         }) {
        ok(ann, "updatePlayerName", {{"name", typed}});
        EXPECT_EQ(describe(ann).getValue("displayData.name", ""), kept) << typed;
    }
}

TEST_F(ServerApi, ANewerWordListIsSentAndHoldsEveryAnswerAndCheatWord) {
    setup.economy.wordsVersion = 2;
    EXPECT_FALSE(ok(ann, "startup", {{"wordsVersion", 2}}).hasKey("system.wordsZip"));
    std::istringstream list(PackedText::unpack(ok(ann, "startup").getValue("system.wordsZip", "")).value());
    const std::set<std::string> words(std::istream_iterator<std::string>(list), {});

    // Guards the loop below, which would pass without checking anything if there were no answers.
    EXPECT_GT(setup.wordGuessAnswers.size(), 1000u);
    for (const std::string& answer : setup.wordGuessAnswers) {
        EXPECT_TRUE(answer.size() == 5 && words.contains(answer)) << answer;
    }
    for (const char* word : {"BE", "BUT", "ROLL", "SHAKE", "RATTLE", "SUCCUMB", "LOLLYGAG", "QI"}) {
        EXPECT_TRUE(words.contains(word)) << word;
    }
    for (const char* word : {"KB", "CSC", "LONDON", "A"}) {
        EXPECT_FALSE(words.contains(word)) << word;
    }
}

TEST_F(ServerApi, SamplesFillTheInboxWithEveryKind) {
    order("setPlayer", {{"playerId", ann}, {"balances", Dictionary{{"coins", 0}}}});
    order("makeSamples", {{"playerId", ann}});
    for (const char* type : {"match_result", "invitation", "gifted_currency", "currency_request", "leaderboard_prize",
                             "friend_request", "badge_received", "raffle_prize"}) {
        EXPECT_FALSE(events(ann, type).empty()) << type;
    }
    EXPECT_EQ(ok(ann, "getOpenMatches").getJsonArray("matches").size(), 3u);
    order("makeSamples", {{"playerId", bob}});
}

TEST_F(ServerApi, FaultsSpoilOnlyTheNamedCommandAndOnlySoOften) {
    // Each body gets a fresh callId, since a repeated one could be answered from memory and spend
    // no hint.
    const auto send = [&](std::string_view command) {
        const std::string body = JSON::createJsonString(Dictionary{{"command", command},
                                                                   {"game", "qyb"},
                                                                   {"playerId", ann},
                                                                   {"callId", Secrets::randomHex(8)},
                                                                   {"pw", "secret"}});
        return control.intercept(body, Common::md5(body + SALT));
    };
    const int64_t hints = balance(ann, "hints");
    order("fault", {{"command", "useWordHint"}, {"kind", "empty"}, {"times", 2}});
    EXPECT_NE(send("checkEvents").body, "");
    EXPECT_EQ(send("useWordHint").body + send("useWordHint").body, "");
    EXPECT_NE(send("useWordHint").body, "");
    order("fault", {{"command", "useWordHint"}, {"kind", "lost"}});
    EXPECT_EQ(send("useWordHint").status, 500);
    // Four calls cost two hints: the two empty ones stop before the command runs, while the third
    // and the lost one both run it.
    EXPECT_EQ(balance(ann, "hints"), hints - 2);

    // The record holds the four useWordHint calls, spoiled or not, and leaves out the checkEvents
    // call and the value of pw.
    const JSON seen = order("requests", {{"command", "useWordHint"}});
    EXPECT_EQ(seen.getJsonArray("requests").size(), 4u);
    EXPECT_THAT(seen.ToString(), testing::Not(HasSubstr("secret")));
}

} // namespace
} // namespace brackwell::server
