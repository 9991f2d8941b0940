/*
 * Follows a purchase from the test store's sheet to the coins on the player's account, with
 * failures put in at different points. The payment is held in the store's ledger, then recorded in
 * the preferences as unlogged, then reported to the server by addPurchase; the balance in the game
 * goes up when the grant is collected. The tests watch these places to show that a payment is
 * neither lost nor credited twice. The last group kills the whole program between the steps and
 * starts it again.
 */
#include "online/player/PlayerData.h"
#include "online/store/IAP.h"
#include "platform/desktop/TestStore.h"
#include "presentation/dialogs/Dialog.h"
#include "social/store/PurchasingDialog.h"
#include "support/ShellTest.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int START_COINS = 10000;
constexpr int PACK_COINS = 12000;

class PurchaseTest : public ShellTest {
protected:
    // Takes the operations rather than the test itself, so that it also drives a separate process.
    static void openSheet(DriverOperations& app) {
        app.choose("node:Coin Box");
        app.choose("text:Buy $1.99");
    }

    // Needs playerId to be set first. A record without coins gives -1, which no expected balance
    // can match.
    int serverCoins() { return playerOnServer(playerId).getValue("coins", -1); }

    std::string playerId;
};

TEST_F(PurchaseTest, PayingClosesTheStoreAndTheCoinsLandOnceCollected) {
    playerId = launchToMenu();
    openSheet(*this);
    EXPECT_TRUE(shows("TEST ONLY"));
    EXPECT_TRUE(shows("Use coins to wager against your friends"));
    choose("text:Pay");
    EXPECT_THAT(dialogs(), ElementsAre("Currency Grant Dialog"));
    EXPECT_TRUE(shows("Thank you for your purchase"));
    EXPECT_TRUE(shows("12,000"));
    // The grant is on show, but the balance in the game must wait for Collect.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS);

    choose("text:Collect");
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS + PACK_COINS);
    EXPECT_EQ(serverCoins(), START_COINS + PACK_COINS);
    EXPECT_TRUE(PlayerData::isPurchaser);
    EXPECT_EQ(pref(IAP::UNLOGGED_PURCHASES), std::nullopt);
}

// Each part goes on from the store dialog that the one before left open, so the order of the steps
// matters.
TEST_F(PurchaseTest, CancellingFailingOrLosingTheSheetCostsNothing) {
    launchToMenu();
    openSheet(*this);
    choose("text:Cancel");
    EXPECT_THAT(dialogs(), ElementsAre("Purchasing Dialog"));
    expectWarning("Purchase cancelled: coins_medium");

    choose("text:Buy $0.99");
    choose("text:Fail the Payment");
    EXPECT_THAT(dialogs(), ElementsAre("Purchasing Dialog", "Alert Dialog"));
    EXPECT_THAT(texts(), testing::Contains("Purchase Failed: 5,000 Coins"));
    expectWarning("Purchase coins_small Failed: PAYMENT_DECLINED");
    choose("text:OK");

    choose("text:Buy $1.99");
    // The sheet goes without an answer; the purchase must still end, or the store would stay busy.
    Dialog::killAllDialogs();
    settle();
    EXPECT_FALSE(IAP::isPurchaseInProgress());
    EXPECT_THAT(requests("addPurchase"), IsEmpty());
}

TEST_F(PurchaseTest, TheStoreKeepsAPurchaseWhoseRecordCouldNotBeSaved) {
    launchToMenu();
    allowWarning("addPurchase");
    spoil("addPurchase", "error", -1);
    // Without its table the preferences can't save the record. The reports are spoiled too, so
    // that the server can't settle the purchase instead.
    SQLite::Database(dataFolder() + "/preferences.db", SQLite::OPEN_READWRITE).exec("DROP TABLE preferences");
    openSheet(*this);
    choose("text:Pay");
    wait(TestStore::PAYMENT_SECONDS);
    expectWarning("Preferences.save");
    // The ledger still holds the purchase, since the store may only let go of it once the record
    // is saved.
    EXPECT_FALSE(std::filesystem::is_empty(std::filesystem::path(dataFolder()) / TestStore::FOLDER_NAME));
}

TEST_F(PurchaseTest, ProductionHasNoStoreOnADesktop) {
    options.environment = "prod";
    launchToMenu();
    choose("node:Coin Box");
    EXPECT_TRUE(shows("Store Unavailable"));
    choose("text:OK");

    // Opened directly, as by a player short of coins, the dialog has to explain itself and offer
    // nothing to buy.
    PurchasingDialog::showDialog(50000, "unlock an avatar");
    settle();
    EXPECT_TRUE(shows("Could not connect to the store."));
    EXPECT_FALSE(shows("Buy"));
}

TEST_F(PurchaseTest, AFailedReportIsSentAgainAfterGrowingPausesAndALongAbsenceDoesNotEndIt) {
    playerId = launchToMenu();
    allowWarning("addPurchase");
    spoil("addPurchase", "error", -1);
    openSheet(*this);
    choose("text:Pay");
    // The pauses of 1, 2 and 4 seconds add up to 7, so 8 seconds take in the fourth report.
    wait(8);
    EXPECT_EQ(requests("addPurchase").size(), 4u); // At 0, 1, 3 and 7 seconds.

    spoil("addPurchase", "error", 0);
    pause();
    // Ten minutes pass while the app is paused. The count of one startup request shows that coming
    // back didn't start the game afresh, and the report is still sent.
    harness().platform.clock.advance(600);
    resume();
    wait(1);
    EXPECT_THAT(dialogs(), ElementsAre("Currency Grant Dialog"));
    EXPECT_EQ(requests("startup").size(), 1u);
    EXPECT_EQ(serverCoins(), START_COINS + PACK_COINS);
}

TEST_F(PurchaseTest, AReportThatKeepsFailingLetsThePlayerGoAndIsPaidLater) {
    playerId = launchToMenu();
    allowWarning("addPurchase");
    // Five spoiled replies outlast the player's wait; a later report gets through by itself and
    // brings the grant.
    spoil("addPurchase", "error", 5);
    openSheet(*this);
    choose("text:Pay");
    waitFor("text:Purchase Delayed");
    choose("text:OK");
    EXPECT_THAT(dialogs(), IsEmpty());

    waitFor("node:Collect Grant");
    EXPECT_EQ(serverCoins(), START_COINS + PACK_COINS);
}

TEST_F(PurchaseTest, ARefusedReceiptIsToldNotCreditedAndNotSentAgain) {
    playerId = launchToMenu();
    // A refusal is the server's final answer, unlike an error: the record is dropped and the
    // minute's wait below must bring no second report.
    spoil("addPurchase", "refusal");
    openSheet(*this);
    choose("text:Pay");
    wait(TestStore::PAYMENT_SECONDS);
    settle();
    EXPECT_THAT(dialogs(), ElementsAre("Purchasing Dialog", "Alert Dialog"));
    EXPECT_TRUE(shows("Purchase Failed"));
    EXPECT_TRUE(shows("A test refused this command."));
    EXPECT_FALSE(shows("Thank you for your purchase"));
    EXPECT_FALSE(IAP::isPurchaseInProgress());
    EXPECT_EQ(pref(IAP::UNLOGGED_PURCHASES), std::nullopt);

    choose("text:OK");
    wait(60);
    EXPECT_EQ(requests("addPurchase").size(), 1u);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS);
    EXPECT_EQ(serverCoins(), START_COINS);
}

TEST_F(PurchaseTest, ARecordRefusedAtStartUpIsToldOverTheMenu) {
    playerId = signUp();
    // The record is written before the launch, as if an earlier run had left it unreported.
    preferences().setString(IAP::UNLOGGED_PURCHASES, R"({"unlogged_purchases": {"a": "coins_small"}})");
    spoil("addPurchase", "refusal");
    launch();
    settle();
    EXPECT_THAT(dialogs(), ElementsAre("Alert Dialog"));
    EXPECT_TRUE(shows("A test refused this command."));
    choose("text:OK");
    EXPECT_TRUE(shows("PLAY"));
    EXPECT_EQ(pref(IAP::UNLOGGED_PURCHASES), std::nullopt);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), serverCoins());
}

TEST_F(PurchaseTest, OneRecordThatTheServerRejectsHoldsUpNoOtherAndTheLastBalanceStands) {
    playerId = signUp();
    // The server rejects the first record and pays the other two, hence two grants to collect:
    // 10000 + 5000 + 12000 is 27000. The rejected one stays recorded.
    preferences().setString(IAP::UNLOGGED_PURCHASES,
                            R"({"unlogged_purchases": {"a": "withdrawn", "b": "coins_small", "c": "coins_medium"}})");
    allowWarning("addPurchase");
    launch();
    choose("node:Collect Grant");
    choose("node:Collect Grant");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS + 5000 + PACK_COINS);
    EXPECT_EQ(pref(IAP::UNLOGGED_PURCHASES), R"({"unlogged_purchases":{"a":"withdrawn"}})");
}

// The order is that of a purchase's progress and has to be kept, as the test compares moments with
// >= to tell whether the server has already paid.
enum class KilledWhen { PAID, RECORDED, COMPLETED, GRANTED_UNHEARD, CONFIRMED };

class KilledPurchaseTest : public PurchaseTest, public testing::WithParamInterface<KilledWhen> {};

TEST_P(KilledPurchaseTest, PaysExactlyOnce) {
    namespace fs = std::filesystem;
    const KilledWhen moment = GetParam();
    playerId = signUp();
    const fs::path ledger = fs::path(dataFolder()) / TestStore::FOLDER_NAME;
    const fs::path ledgerWhenPaid = fs::path(dataFolder()) / "ledger when paid";
    if (moment != KilledWhen::CONFIRMED) {
        // With "lost" the server carries out the report but its reply doesn't arrive; with "error"
        // nothing is credited. Both last until the count is set to 0 below.
        spoil("addPurchase", moment == KilledWhen::GRANTED_UNHEARD ? "lost" : "error", -1);
    }

    DriverProcess& first = launchProcess("main");
    openSheet(first);
    first.tap("text:Pay");
    // The wait ends halfway through the payment, when the ledger holds it but the preferences
    // don't yet. The copy made here is what RECORDED needs later.
    first.wait(Dialog::ANIM_IN_OUT_TIME + TestStore::PAYMENT_SECONDS / 2);
    ASSERT_EQ(first.pref(IAP::UNLOGGED_PURCHASES), std::nullopt);
    fs::copy(ledger, ledgerWhenPaid);
    if (moment != KilledWhen::PAID) {
        // A full payment time from the halfway point is enough for the record, the store's
        // completion and the first report.
        first.wait(TestStore::PAYMENT_SECONDS);
    }
    first.kill();
    if (moment == KilledWhen::RECORDED) {
        // No frame ends between saving the record and telling the store, so the store's side is put back.
        fs::copy(ledgerWhenPaid, ledger);
    }
    // Makes sure that the kill came at the intended moment, before the second run can hide a
    // difference.
    ASSERT_EQ(serverCoins(), START_COINS + (moment >= KilledWhen::GRANTED_UNHEARD ? PACK_COINS : 0));

    spoil("addPurchase", "error", 0);
    launch();
    settle();
    // Only a confirmed purchase has nothing left to report. After GRANTED_UNHEARD the report is
    // sent again, and the server must not add the coins a second time.
    if (moment != KilledWhen::CONFIRMED) {
        choose("node:Collect Grant");
    }
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(serverCoins(), START_COINS + PACK_COINS);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), START_COINS + PACK_COINS);
    EXPECT_EQ(pref(IAP::UNLOGGED_PURCHASES), std::nullopt);
    EXPECT_TRUE(fs::is_empty(ledger));
}

INSTANTIATE_TEST_SUITE_P(AtEachPoint, KilledPurchaseTest,
                         testing::Values(KilledWhen::PAID, KilledWhen::RECORDED, KilledWhen::COMPLETED,
                                         KilledWhen::GRANTED_UNHEARD, KilledWhen::CONFIRMED));

} // namespace
} // namespace brackwell
