/*
 * Drives the hidden developer panel the way a tester would: by quick taps, then by its buttons and
 * fields. Players need a badge to open it, and some of its tools also need a password. The helpers
 * build on each other, from tapping to opening, choosing a button and unlocking. Effects are read
 * from the server's requests, the preferences, the player's data and the rows of the log.
 */
#include "shell/dev/DevPanel.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "online/player/PlayerData.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "shell/Main.h"
#include "shell/dev/DevLog.h"
#include "social/motd/MOTDInfo.h"
#include "social/settings/RatingDialog.h"
#include "support/ShellTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DevPanelTest : public ShellTest {
protected:
    // The badge "1" is what lets a player open the panel, so most tests begin here.
    std::string launchAsTester() { return launchToMenu({{"badges", "1"}}); }

    // Taps near the left edge, a tenth of a second apart, which is quick enough to count as one
    // run.
    void tapQuickly(int times) {
        for (int i = 0; i < times; ++i) {
            harness().tap(Vec2(2, 400));
            wait(0.1);
        }
    }

    void open() {
        settle();
        // The pause ends any run of taps made before, so exactly the seven below are counted.
        wait(0.4);
        tapQuickly(7);
        ASSERT_TRUE(DevPanel::isShowing());
        wait(0.4);
    }

    void use(const std::string& button) {
        open();
        choose("text:" + button);
    }

    void enter(const std::string& field, const std::string& text) {
        choose("node:" + field + " Field");
        // Selects what the field already holds, so that the typed text replaces it and is not
        // added to it.
        harness().key(Key::A, true);
        type(text);
        key("Return");
        settle();
    }

    static void setPassword(const std::string& password) {
        Platform::service<Configuration>().setSetting(Configuration::DEVELOPER_PASSWORD, password);
    }

    // The password must be set before it is entered, since without one nothing unlocks the panel.
    void openUnlocked() {
        setPassword("sesame");
        open();
        enter("Developer Password", "sesame");
    }

    static std::vector<DevLogEntry*> logRows() {
        return Main::instance->devPanel->log->node().getComponentsInChildren<DevLogEntry>();
    }
};

TEST_F(DevPanelTest, SevenQuickTapsOpenItForATesterOnly) {
    const std::string playerId = launchToMenu();
    tapQuickly(7);
    EXPECT_FALSE(DevPanel::isShowing());

    server().control("setPlayer", {{"playerId", playerId}, {"badges", "1"}});
    // The badge was given on the server, and the app learns of it only through a refresh.
    Main::refreshGame();
    settle();
    tapQuickly(6);
    // The pause breaks the run, so 6 + 6 taps don't add up to 7. One more tap right after the
    // second six completes a run and opens the panel.
    wait(0.4);
    tapQuickly(6);
    EXPECT_FALSE(DevPanel::isShowing());
    tapQuickly(1);
    EXPECT_TRUE(DevPanel::isShowing());
    wait(0.4);
    choose("node:Close Button");
    EXPECT_FALSE(DevPanel::isShowing());

    // Away from the menu the same seven taps must do nothing, even for a tester.
    choose("node:Library Button");
    tapQuickly(7);
    EXPECT_FALSE(DevPanel::isShowing());
}

TEST_F(DevPanelTest, OnlyAPasswordThatIsSetUnlocks) {
    launchAsTester();
    use("Unlock");
    EXPECT_FALSE(shows("Switch Player"));
    // An empty password must count as none, or the empty field would unlock the panel.
    setPassword("");
    choose("text:Unlock");
    EXPECT_FALSE(shows("Switch Player"));

    setPassword("sesame");
    // Differs from the password only in its capital letter, and must be refused.
    enter("Developer Password", "Sesame");
    EXPECT_FALSE(shows("Switch Player"));
    enter("Developer Password", "sesame");
    EXPECT_TRUE(shows("Switch Player"));
    choose("text:Lock");
    EXPECT_FALSE(shows("Switch Player"));
}

TEST_F(DevPanelTest, GrantsCurrencies) {
    launchAsTester();
    for (const auto& [button, stat, amount] : {std::tuple{"Add Coins", PlayerStat::coins, 10000},
                                               {"Add Hints", PlayerStat::hints, 5},
                                               {"Add Books", PlayerStat::books, 30}}) {
        // The grant is measured against the balance just before it, so what the player began with
        // doesn't matter.
        const std::int64_t before = PlayerData::getBalance(stat);
        use(button);
        choose("node:Collect Grant");
        // Leaves time for the reward to be credited after it is collected.
        wait(3);
        EXPECT_EQ(PlayerData::getBalance(stat), before + amount) << button;
    }
}

TEST_F(DevPanelTest, RefreshesAndResets) {
    launchAsTester();
    use("Refresh Game");
    // One request comes from the launch and one from the button.
    EXPECT_THAT(requests("startup"), SizeIs(2));

    PlayerData::setLastDailyChallengeDate("2024-01-05");
    use("Reset Daily");
    EXPECT_THAT(requests("resetDailyBonus"), SizeIs(1));
    EXPECT_EQ(PlayerData::lastDailyChallengeDate(), "");

    // The message is made only for its preference key, under which a showing date is then stored
    // for the button to remove.
    const MOTDInfoPtr message = MOTDInfo::create(JSON(R"({"id": "news"})"));
    preferences().setString(message->lastShownPrefKey(), "2024-01-05");
    use("Clear MOTD");
    EXPECT_FALSE(pref(message->lastShownPrefKey()));
    choose("node:Close Button");

    RatingDialog::setRatingCounter(3);
    use("Clear Rating");
    EXPECT_EQ(RatingDialog::ratingCounter(), 0);
    use("Show Rating");
    EXPECT_THAT(dialogs(), ElementsAre("Rating Dialog"));

    openUnlocked();
    // An unknown sound must end in a warning and leave the panel working for the next step.
    enter("Sound", "No Such Sound");
    expectWarning("No Such Sound");
    choose("text:Reset Player");
    EXPECT_TRUE(shows("Signed Out"));
}

TEST_F(DevPanelTest, SwitchesToAFriendOrToAnIdThatWasSearchedFor) {
    // Both players have the badge, so the panel can still be opened after the switch to Ann.
    const std::string testerId = signUp("main", {{"badges", "1"}});
    const std::string friendId = signUp("ann", {{"friendOf", testerId}, {"badges", "1"}});
    launch();
    openUnlocked();
    choose("text:Play As Friend");
    choose("text:Ann");
    EXPECT_EQ(pref("player_id"), friendId);
    EXPECT_EQ(PlayerData::name(), "Ann");

    // No password is entered this time: the panel must stay unlocked through the change of player.
    use("Switch Player");
    // Eight characters from the third on, so the search must also match in the middle of an id.
    enter("Player Id", testerId.substr(2, 8));
    EXPECT_FALSE(shows(friendId));
    choose("text:" + testerId);
    EXPECT_EQ(PlayerData::name(), "Marian");
}

TEST_F(DevPanelTest, InAGameItDealsLettersButKeepsThePlayer) {
    launchAsTester();
    run({"start", "word_count", "seed"});
    use("Create Tiles");
    choose("node:field");
    // The digit, the spaces and the mark are to be dropped and the letters taken as capitals,
    // which leaves C, A and T.
    type(" c4a t!");
    choose("text:OK");
    use("Possible Words");
    EXPECT_TRUE(shows("CAT"));
    choose("text:OK");

    openUnlocked();
    // Each of these would replace the player or the data under a running game, so each must be
    // refused, even when unlocked.
    for (const char* button : {"text:Refresh Game", "text:Switch Player", "text:Play As Friend"}) {
        choose(button);
        EXPECT_TRUE(shows("Nope")) << button;
        choose("text:OK");
    }
    EXPECT_TRUE(shows("Developer Panel"));
}

TEST_F(DevPanelTest, TheLogKeepsTheNewestLinesAsLiteralTextAndCountsRepeats) {
    launchAsTester();
    use("Log Warning");
    choose("text:Log Error");
    expectWarning("This is a test warning.");
    expectWarning("This is a test error.");
    choose("text:Show Log");
    choose("text:This is a test error.");
    // The line break after the text appears only when something follows it in the same label.
    EXPECT_TRUE(shows("This is a test error.\n")) << "A tap adds the call stack.";

    for (std::size_t i = 0; i < DevLog::MAX_LOG_ENTRIES; ++i) {
        Log::info("line {0}", i);
    }
    for (int i = 0; i < 3; ++i) {
        Log::info("<b>Again</b>");
    }
    std::string accents;
    // Each accented letter takes two bytes in UTF-8, so 600 of them make 1,200 bytes. The cut at
    // 1,000 bytes leaves 500 whole letters.
    for (int i = 0; i < 600; ++i) {
        accents += "é";
    }
    Log::info("{0}", accents);
    harness().step();
    const auto rows = logRows();
    ASSERT_THAT(rows, SizeIs(DevLog::MAX_LOG_ENTRIES));
    EXPECT_EQ(rows.front()->line().text, "line 2");
    EXPECT_EQ(rows.back()->line().text, accents.substr(0, 1000));
    // The long line is the newest row, so the repeated one stands just before it.
    const DevLogEntry* repeated = rows[rows.size() - 2];
    // The tags must survive the reading as plain text, which shows that the log displayed them and
    // didn't obey them.
    EXPECT_EQ(RichText::plainText(repeated->node().getComponentInChildren<Label>()->text()), "(x3)<b>Again</b>");

    // The filter must ignore case: "AGAIN" finds "Again". Rows that don't match are dimmed to half
    // and not removed.
    enter("Log Filter", "AGAIN");
    EXPECT_EQ(repeated->canvasGroup->alpha, 1);
    EXPECT_EQ(rows.front()->canvasGroup->alpha, 0.5f);
}

} // namespace
} // namespace brackwell
