/*
 * Sends the buying and spending commands to the API and checks the balances, badges and books they
 * leave. Prices and the room size are changed in the fixture's setup after the API was built on
 * it, so the API has to look them up when a command comes. A purchase that the player cannot
 * afford is refused, while an unknown product or avatar gives an error.
 */
#include "ServerTest.h"

namespace brackwell::server {
namespace {

using ServerSpending = ServerTest;
using testing::ElementsAre;

TEST_F(ServerSpending, AReceiptPaysOnceWhoeverSendsIt) {
    const Economy::Product& product = setup.economy.products.front();
    const Dictionary purchase{{"receipt", "r1"}, {"productId", product.id}};
    // The failed attempt must not use up the receipt, as the same "r1" has to pay in the next
    // call.
    error(ann, "addPurchase", {{"receipt", "r1"}, {"productId", "nothing"}});
    ok(ann, "addPurchase", purchase);
    EXPECT_EQ(ok(ann, "addPurchase", purchase).getValue("balance", 0), START_COINS + product.coins);
    EXPECT_EQ(ok(bob, "addPurchase", purchase).getValue("balance", 0), START_COINS);
    EXPECT_TRUE(describe(ann).getValue("isPurchaser", false));
}

TEST_F(ServerSpending, AvatarsAndBadgesAreChargedOnceAndOnlyWhenAffordable) {
    setup.economy.avatarCoinCost = START_COINS;
    ok(ann, "updatePlayerAvatar", {{"avatarIndex", -10}});
    error(ann, "updatePlayerAvatar", {{"avatarIndex", -11}});
    error(ann, "buyAvatar", {{"avatarIndex", 24}});
    ok(ann, "buyAvatar", {{"avatarIndex", 11}});
    // Both signs are one avatar to the owner: 11 is paid for, so -11 costs nothing, though the
    // balance is already 0, and is put on at once.
    EXPECT_EQ(ok(ann, "buyAvatar", {{"avatarIndex", -11}}).getValue("balance", -1), 0);
    refused(ann, "buyAvatar", {{"avatarIndex", 12}});
    EXPECT_THAT(describe(ann).getIntArray("ownedAvatars"), ElementsAre(11));
    EXPECT_EQ(describe(ann).getValue("displayData.avatar_index", 0), -11);

    setup.economy.badgeProductCosts = {{12, 4000}};
    refused(ann, "buyBadge", {{"badgeId", 12}});
    EXPECT_TRUE(waitingBadges(ann).empty());
    // Badge 1 has no entry in the costs, so even bob, who has the coins, cannot buy it.
    refused(bob, "buyBadge", {{"badgeId", 1}});
    ok(bob, "buyBadge", {{"badgeId", 12}});
    refused(bob, "buyBadge", {{"badgeId", 12}});
    EXPECT_EQ(balance(bob), START_COINS - 4000);
    EXPECT_EQ(describe(bob).getValue("displayData.badges", ""), "");
    ok(bob, "acknowledgeBadgeReceived", idOf(event(bob, "badge_received")));
    EXPECT_EQ(describe(bob).getValue("displayData.badges", ""), "12");
}

TEST_F(ServerSpending, HintsRunOut) {
    const std::string player = makePlayer({{"balances", Dictionary{{"hints", 1}}}});
    EXPECT_TRUE(ok(player, "useWordHint").getValue("success", false));
    // Running out is not a refusal but an ordinary reply without success. The defaults of true and
    // -1 make a missing field fail the test.
    const JSON none = ok(player, "useWordHint");
    EXPECT_FALSE(none.getValue("success", true));
    EXPECT_EQ(none.getValue("balance", -1), 0);
}

TEST_F(ServerSpending, BooksFillOneRoomAtATimeAndTheSurplusIsKept) {
    struct Case {
        std::vector<int> before, after, badges;
    };
    setup.economy.libraryRoomCapacity = 100;
    const char* const stats[] = {"books", "booksPlaced", "librarySubject"};
    // The numbers stand in the order of stats. With 250 books and 90 placed, 10 fill the room and
    // 240 are kept, though they would fill two more, and subject 4 gives badge 27 + 4 = 31. At
    // subject 13 no book is placed.
    for (const Case& row : std::vector<Case>{
             {{9, 90, 0}, {0, 99, 0}, {}},
             {{10, 90, 0}, {0, 0, 1}, {27}},
             {{250, 90, 4}, {240, 0, 5}, {31}},
             {{101, 0, 12}, {1, 0, 13}, {39}},
             {{500, 0, 13}, {500, 0, 13}, {}},
         }) {
        const Dictionary balances{{stats[0], row.before[0]}, {stats[1], row.before[1]}, {stats[2], row.before[2]}};
        const std::string player = makePlayer({{"balances", balances}});
        const JSON reply = ok(player, "placeLibraryBooks");
        EXPECT_THAT(row.after, ElementsAre(reply.getValue(stats[0], -1), reply.getValue(stats[1], -1),
                                           reply.getValue(stats[2], -1)));
        EXPECT_EQ(reply.getValue("didFinishSubject", false), !row.badges.empty());
        EXPECT_EQ(waitingBadges(player), row.badges);
    }
}

} // namespace
} // namespace brackwell::server
