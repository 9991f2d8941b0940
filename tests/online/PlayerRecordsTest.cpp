/*
 * Checks how the client's records of balances, friends, badges, high scores and chat follow server
 * replies. The records are static state shared between classes: the current player, for one, is
 * built from PlayerData and then used by the friend list and the messages. Tests that need the
 * current player or the two standard friends must therefore call startAs first, and those that
 * talk to the server queue its answers before they step the engine.
 */
#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"
#include "online/OnlineTest.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerMessage.h"

namespace brackwell {
namespace {

using namespace testing;

class PlayerRecordsTest : public OnlineTest {
protected:
    static void startAs(const std::string& id) {
        PlayerData::setPlayerId(id);
        PlayerData::setName("  Max ");
        // The id and name have to be set before this, as the current player's record is made from
        // them; "  Max " appears in the friend list as "Max".
        Friend::initializeFromStartup(
            {JSON(R"({"friend_id":"z","name":"Zoe"})"), JSON(R"({"friend_id":"e","name":"émile","xp":9})")}, {});
    }

    static std::vector<std::string> friendNames() {
        std::vector<std::string> names;
        names.reserve(Friend::all.size());
        for (const FriendPtr& player : Friend::all) {
            names.push_back(player->undecoratedName());
        }
        return names;
    }

    static JSON chatLine(const std::string& id, const char* from, const char* to, const char* time) {
        return JSON(Dictionary{{"id", id}, {"from_player_id", from}, {"to_player_id", to}, {"timestamp", time}});
    }
};

TEST_F(PlayerRecordsTest, BalancesFollowRepliesAndPrizesAndNeverGoNegative) {
    const auto coins = [] { return PlayerData::getBalance(PlayerStat::coins); };
    const auto reward = [](std::int64_t balance, std::int64_t prize) {
        PlayerData::setStatBalanceFromArgs({{"currency", PlayerStat::coins}, {"balance", balance}, {"prize", prize}});
    };
    // Five billion doesn't fit in 32 bits, so the balance has to be held in a wider type. The two
    // replies after it lack the balance or the currency and change nothing.
    PlayerData::setStatBalanceFromResponse(JSON(R"({"currency":"coins","balance":5000000000})"));
    PlayerData::setStatBalanceFromResponse(JSON(R"({"currency":"coins"})"));
    PlayerData::setStatBalanceFromResponse(JSON(R"({"balance":1})"));
    EXPECT_EQ(coins(), 5'000'000'000);

    // A balance other than zero replaces the old one and its prize isn't added: 50, not 57. With a
    // zero balance the prize is added to what is there, giving 550, and a zero prize leaves that
    // alone.
    reward(50, 7);
    reward(0, 500);
    reward(0, 0);
    EXPECT_FALSE(PlayerData::adjustCurrencyBalance(PlayerStat::coins, -551));
    EXPECT_EQ(coins(), 550);
    EXPECT_TRUE(PlayerData::adjustCurrencyBalance(PlayerStat::coins, -550));
    EXPECT_EQ(coins(), 0);
}

TEST_F(PlayerRecordsTest, ACreatedPlayerIsStoredAndFoundUnderTheNewId) {
    startAs("");
    std::vector<bool> results;
    // The first attempt uses up these failures, first sending and resends alike, so the reply with
    // the new id is left for the second.
    failLasting();
    respondWith(R"("playerId":"new","coins":10,"name":"Ada","badges":"0","displayData":{"avatar_index":-3})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(PlayerData::verifyPlayerId([&results](bool success) { results.push_back(success); }));
        finishCalls();
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(PlayerData::verifyPlayerId({}));
    EXPECT_EQ(Platform::preferences().getString("player_id"), "new");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10);
    EXPECT_TRUE(PlayerData::isDeveloper());
    EXPECT_EQ(Friend::find("new"), Friend::currentPlayer);
    EXPECT_EQ(Friend::find(""), nullptr);
    EXPECT_EQ(Friend::currentPlayer->avatarIndex, -3);
}

TEST_F(PlayerRecordsTest, TellsTheWordGuessStreak) {
    for (const auto& [stats, text] : {std::pair{R"({"streak":{"w":1}})", "Current Streak: 1 Win"},
                                      {R"({"streak":{"w":1200}})", "Current Streak: 1,200 Wins"},
                                      {R"({"streak":{"w":0,"l":3}})", "Current Streak: 3 Losses"},
                                      {"{}", ""}}) {
        PlayerData::wordGuessStats = JSON(stats);
        int wins = 0;
        EXPECT_EQ(PlayerData::getWordGuessStreakText(wins), text);
    }
}

TEST_F(PlayerRecordsTest, APlayerHasOneRecordThatMovesBetweenFriendsAndOthers) {
    startAs("me");
    // The order ignores case and accent, which puts "émile" before "Max", and the player's own
    // record is in the list too.
    EXPECT_THAT(friendNames(), ElementsAre("émile", "Max", "Zoe"));
    const FriendPtr emile = Friend::findOrCreateNonFriend(JSON(R"({"player_id":"e"})"));
    EXPECT_TRUE(emile->isActualFriend);
    EXPECT_EQ(emile->xpLevel(), 1);

    // Null tells that no new record was made. The existing one is updated in place, so a pointer
    // held elsewhere, such as emile, sees the new name and the end of the friendship.
    EXPECT_EQ(Friend::create("e", "<b>Em", 2, 10, "", false), nullptr);
    EXPECT_EQ(Friend::find("e"), emile);
    EXPECT_EQ(emile->xpLevel(), 2);
    EXPECT_EQ(RichText::plainText(emile->name()), "<b>Em (Non-Friend)");
    EXPECT_THAT(friendNames(), ElementsAre("Max", "Zoe"));

    respondWith(R"("events":[{"id":"7","type":"friend_added","data":{"playerId":"e","senderName":"Nell"}}])");
    APIManager::checkEvents();
    finishCalls();
    EXPECT_EQ(emile->name(), "Nell");
    EXPECT_THAT(friendNames(), ElementsAre("Max", "Nell", "Zoe"));
    EXPECT_THAT(sentCommands(), ElementsAre("checkEvents", "acknowledgeEvent"));
    EXPECT_EQ(lastRequest().getValue("eventId", ""), "7");
}

TEST_F(PlayerRecordsTest, BadBadgeNumbersAreSkippedAndTheRestSorted) {
    // Spaces and a plus sign are accepted. "x" isn't a number, 99 has no badge and the second 6 is
    // a duplicate, so 3 and 6 remain, in order.
    const FriendPtr player = Friend::create("p", "P", 0, 0, " 6,x, +3,99,6", false);
    EXPECT_THAT(player->badges, ElementsAre(BadgeType::find(3), BadgeType::find(6)));
    EXPECT_THAT(takeWarnings(), ElementsAre("Couldn't parse badge index: x", "Couldn't find badge for index: 99",
                                            StartsWith("Tried to add badge that already exists")));
}

TEST_F(PlayerRecordsTest, EveryBadgeIsDefinedDrawnAndPricedByTheServer) {
    BadgeType::processProductCosts(JSON(R"({"3":1})"));
    // A new price list replaces the old one entirely: badge 3 was priced at 1 and is expected to
    // be back at 0 below.
    BadgeType::processProductCosts(JSON(R"({"12":5000})"));
    for (int number = 0; number < 40; ++number) {
        const BadgeType* badge = BadgeType::find(number);
        ASSERT_NE(badge, nullptr) << number;
        EXPECT_NE(badge->description, "");
        EXPECT_TRUE(badge->spriteLarge());
        EXPECT_EQ(badge->buyCostCoins, number == 12 ? 5000 : 0);
    }
    EXPECT_EQ(BadgeType::find(-1), nullptr);

    // The number in front becomes the sort order and isn't displayed; the parentheses turn into a
    // no-break tag.
    const BadgeType named(BadgeType::enumIndex::SCORE_2K, "5.5 Top (of the Class)", "");
    EXPECT_EQ(named.sortOrder, 5.5f);
    EXPECT_EQ(named.displayName, "Top <nobr>of the Class</nobr>");
}

TEST_F(PlayerRecordsTest, HighScoresAreKeptForAMinuteAndThroughAFailure) {
    APIManager::keepAliveValidator = [] { return false; };
    const FriendPtr player = Friend::create("p", "P", 0, 0, "", true);
    respondWith(R"("highScores":{"gameType_1":{"score":900,"timestamp":"unreadable"}})");
    // False means that the scores aren't fresh and a request goes out. After 59 seconds they still
    // count as fresh, after 61 no longer; the failed request that follows leaves the old 900 in
    // place.
    EXPECT_FALSE(player->getHighScores());
    wait(59);
    EXPECT_TRUE(player->getHighScores());
    wait(2);
    failLasting();
    EXPECT_FALSE(player->getHighScores());
    finishCalls();
    EXPECT_THAT(player->highScores, Optional(ElementsAre(Pair(GameType::TIMED, Field(&HighScore::score, 900)))));
}

TEST_F(PlayerRecordsTest, AnOwnMessageShowsAtOnceAndIsConfirmedInPlace) {
    startAs("me");
    const FriendPtr zoe = Friend::find("z");
    failLasting();
    const PlayerMessagePtr own = PlayerMessage::create(Friend::currentPlayer, zoe, "Hello");
    finishCalls();
    EXPECT_TRUE(own->isSendFailure && own->isPendingResponse);

    respondWith(R"("playerMessages":[)" + chatLine(own->id, "me", "z", "2024-01-05 13:00:00.250000").ToString() + "]");
    own->sendPlayerMessage();
    finishCalls();
    EXPECT_EQ(lastRequest().getValue("messageId", ""), own->id);
    EXPECT_FALSE(own->isSendFailure || own->isPendingResponse);
    EXPECT_EQ(own->timestamp, DateTime(2024, 1, 5, 13).addSeconds(0.25));
    EXPECT_EQ(APIManager::playerMessageLastTimestamp, "2024-01-05 13:00:00.250000");
    EXPECT_THAT(PlayerMessage::getMessagesForFriend(zoe), ElementsAre(own));
}

TEST_F(PlayerRecordsTest, AMessageThatTheServerHandsBackIsNotShownAsFailed) {
    startAs("me");
    const FriendPtr zoe = Friend::find("z");
    const auto handBack = [&](const PlayerMessagePtr& own) {
        respondWith(R"("playerMessages":[)" + chatLine(own->id, "me", "z", "2024-01-05").ToString() + "]");
        APIManager::checkEvents();
        // A send that is pausing before its resend stays so.
        EXPECT_TRUE(stepUntil([] { return !APIManager::isBusy(); }));
    };

    failLasting();
    const PlayerMessagePtr lostReply = PlayerMessage::create(Friend::currentPlayer, zoe, "Taken, then lost");
    finishCalls();
    handBack(lostReply);
    EXPECT_FALSE(lostReply->isSendFailure || lostReply->isPendingResponse);

    // The sending pauses after this empty answer, so the confirmation arrives between the first
    // sending and the resends. The resends then fail, which must not undo it.
    server.enqueue({""});
    const PlayerMessagePtr lateFailure = PlayerMessage::create(Friend::currentPlayer, zoe, "Confirmed meanwhile");
    EXPECT_TRUE(stepUntil([] { return !APIManager::isBusy(); }));
    handBack(lateFailure);
    failLasting();
    finishCalls();
    // The first message takes three requests and its poll one; the second takes one before its
    // poll, one for the poll and then its resends.
    EXPECT_EQ(server.requests().size(), 3 + 1 + 1 + 1 + APIManager::MAX_RESENDS);
    EXPECT_FALSE(lateFailure->isSendFailure || lateFailure->isPendingResponse);
}

TEST_F(PlayerRecordsTest, OnlyFriendsLaterMessagesCountAsUnread) {
    startAs("me");
    Friend::create("n", "Non-friend", 0, 0, "", false);
    const std::vector lines{chatLine("1", "z", "me", "2024-01-01"), chatLine("2", "z", "me", "2024-01-02"),
                            chatLine("2", "z", "me", "2024-01-02"), chatLine("3", "me", "z", "2024-01-03"),
                            chatLine("4", "n", "me", "2024-01-04"), chatLine("5", "stranger", "me", "2024-01-05")};
    PlayerMessage::processPlayerMessages(lines);
    // Messages 1 and 2 count, the second copy of 2 doesn't. Message 3 is the player's own, and
    // those from a non-friend and a stranger stay out of the total, though the non-friend's
    // separate count has its one.
    EXPECT_EQ(PlayerMessage::getUnreadMessageCountTotal(), 2);
    EXPECT_EQ(PlayerMessage::getUnreadMessageCountForFriend(Friend::find("n")), 1);

    Friend::find("z")->setLastReadMessageTimestamp(DateTime(2024, 1, 1));
    // The last-read time survives the reset. Message 1 bears just that time and counts as read,
    // which leaves only message 2.
    PlayerMessage::resetStaticClassData();
    startAs("me");
    PlayerMessage::processPlayerMessages(lines);
    EXPECT_EQ(PlayerMessage::getUnreadMessageCountTotal(), 1);
}

TEST(NumberTierTest, ListsAreSortedByTierAndMayBeMissing) {
    NumberTier::initializeAll(JSON(R"({"wagerTiers":[{"tier":3,"tier_value":10},{"tier":1,"tier_value":100}]})"));
    EXPECT_THAT(NumberTier::wagerTiers, ElementsAre(FieldsAre(1, 100), FieldsAre(3, 10)));
    EXPECT_THAT(NumberTier::playerCountTiers, IsEmpty());
}

} // namespace
} // namespace brackwell
