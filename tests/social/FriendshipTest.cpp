// A whole friendship between two real clients, through the real server.
#include "common/text/Formatting.h"
#include "online/api/APIManager.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;

// How long a toast is given to slide into place before it is tapped.
constexpr double TOAST_SLIDE_SECONDS = 0.6;

// Marian plays in this process, and Basil in another.
class FriendshipTest : public WholeGameTest {
protected:
    // Both players are signed up before either app starts. The fixed seed is set first, so the
    // first match gets a known board.
    void SetUp() override {
        server().control("configure", {{"matchSeed", "match"}});
        signUp();
        signUp("basil", {{"name", "Basil"}});
        basil = &launchProcess("basil");
        launch();
    }

    // Takes either app, since the test itself and Basil's process offer the same operations. The
    // targets are chosen strictly in order, each on the screen that the last one opened.
    static void chooseInTurn(DriverOperations& app, const Words& targets) {
        for (const std::string& target : targets) {
            app.choose(target);
        }
    }

    static void closeDialogs(DriverOperations& app) {
        // Asks again after every closing, so dialogs that lie beneath or come up later are closed
        // as well.
        while (!app.dialogs().empty()) {
            app.choose("node:Close Button");
        }
    }

    // Skips to the next poll, which brings the news.
    static void openInbox(DriverOperations& app, const std::string& toast) {
        app.run({"skip", std::to_string(APIManager::KEEP_ALIVE_SECONDS)});
        followToast(app, toast);
    }

    static void followToast(DriverOperations& app, const std::string& toast) {
        app.waitFor("text:" + toast);
        // The toast's text is there before it has come to rest, and a tap during the slide could
        // miss it.
        app.wait(TOAST_SLIDE_SECONDS);
        app.choose("text:" + toast);
    }

    static void say(DriverOperations& app, const std::string& text) {
        app.tap("node:Chat Field");
        app.type(text);
        app.choose("node:Send Button");
    }

    // Gives the score.
    static int playAndLeave(DriverOperations& app, const std::string& wordCount) {
        app.run({"bot", "plain", wordCount});
        // The score is read before the game is abandoned, while the state still belongs to it.
        const int score = app.state().getValue("score", 0);
        abandon(app);
        app.choose("text:Continue");
        return score;
    }

    // The lines describe the board, so two equal results mean that both players have the same one.
    static Words position(DriverOperations& app) { return app.run({"position"}).getStringArray("lines"); }

    void scanBasilsCode() {
        const std::string picture = dataFolder() + "/code.png";
        chooseInTurn(*basil, {"node:Friends Button", "node:Add Friend Button"});
        // The picture can be taken only once Basil's app shows his code. It then becomes the
        // gallery picture that Marian's app is given to pick.
        basil->screenshot(picture);
        run({"gallery", picture});
        chooseInTurn(*this, {"node:Friends Button", "node:Add Friend Button", "text:Pick A Picture"});
        waitFor("text:Added friend: Basil");
        // Basil did nothing but show his code, so his app must learn of the new friend by itself.
        basil->choose("node:Close Button");
        EXPECT_TRUE(basil->shows("1 friend added!"));
    }

    void chat() {
        // Only the first sending fails. Tapping the "Not sent" mark sends the message again, and
        // this time it arrives.
        spoil("sendPlayerMessage", "error");
        allowWarning("sendPlayerMessage");
        choose("node:Chat Button");
        say(*this, "Hello <b>Basil</b>");
        choose("text:Not sent");
        EXPECT_FALSE(shows("Not sent"));

        basil->choose("node:Chat Button");
        say(*basil, "Hello Marian");
        // The tags must reach the other player as typed and not turn into bold text.
        EXPECT_THAT(basil->texts(), Contains("Hello <b>Basil</b>"));
        waitFor("text:Hello Marian");
        choose("node:Close Button");
    }

    void exchangeCoins() {
        // The gift costs Marian 1,000 of her 10,000 coins. The request that follows lets Basil
        // send as much back, which is why she ends at 10,000 again.
        chooseInTurn(*this, {"node:Friend Row", "node:Gift Coins Button", "text:OK"});
        EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 9000);
        chooseInTurn(*this, {"node:Request Coins Button", "text:OK"});
        openInbox(*basil, "Gift received!");
        // Both the gift and the request are waiting in Basil's inbox, so one visit settles them.
        chooseInTurn(*basil, {"node:Collect Gift", "node:Send Coins"});
        openInbox(*this, "Gift received!");
        chooseInTurn(*this, {"node:Collect Gift", "node:Close Button"});
        EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10000);
    }

    // From the new-game dialog, until both are at the board.
    void startChallenge() {
        choose("node:Start Challenge");
        // A rematch must get its board from the first match, and not from this setting.
        server().control("configure", {{"matchSeed", "another"}});
        openInbox(*basil, "Challenge received!");
        basil->choose("node:Accept Challenge");
        // Each app set up its board in its own process, so equal positions show that both took it
        // from the match.
        EXPECT_EQ(position(*basil), position(*this));
    }

    DriverProcess* basil = nullptr;
};

TEST_F(FriendshipTest, FromAScannedCodeToARematchAndAParting) {
    scanBasilsCode();
    chat();
    exchangeCoins();

    chooseInTurn(*this, {"node:Friends Button", "node:Friend Row", "node:Challenge Button", "node:Word Count"});
    startChallenge();
    // Kept for the rematch, which must be played on the same board although the server's seed has
    // changed by then.
    const Words firstBoard = position(*this);
    // Basil plays one word and Marian two, so "Words: 1" and "Words: 2" tell their rows apart in
    // the results.
    const int basilsScore = playAndLeave(*basil, "1");
    const int ownScore = playAndLeave(*this, "2");

    openInbox(*basil, "Match results are in!");
    chooseInTurn(*basil, {"text:Players", "text:Words: 2"});
    EXPECT_THAT(basil->texts(), Contains("Score: " + Common::formatNumber(ownScore)));
    // Marian finished last and is still waiting, so her news is followed without a skip to the
    // next poll.
    followToast(*this, "Match results are in!");
    chooseInTurn(*this, {"text:Players", "text:Words: 1"});
    EXPECT_THAT(texts(), Contains("Score: " + Common::formatNumber(basilsScore)));

    choose("text:Watch Replay");
    waitFor("text:Continue");
    // The replay must end on the score that Basil reached, not on Marian's own.
    EXPECT_EQ(state().getValue("score", 0), basilsScore);
    choose("text:Continue");

    // Basil must be back at a clear screen before the rematch, or the toast of the new challenge
    // would meet his open dialogs.
    closeDialogs(*basil);
    chooseInTurn(*this, {"node:Inbox Button", "text:Players", "node:Rematch Button"});
    startChallenge();
    EXPECT_EQ(position(*this), firstBoard);

    chooseInTurn(*this, {"node:Menu Button", "node:Friends Shortcut", "node:Friend Row", "text:Unfriend", "text:Yes"});
    waitFor("text:Basil has been unfriended");
    // Parting in the middle of a game must lead back to the list of friends, with the game's menu
    // still open beneath it.
    EXPECT_THAT(dialogs(), ElementsAre("Ingame Menu Dialog", "Friends Dialog"));
    EXPECT_TRUE(shows("You haven't added any friends yet."));
    // The table must be empty, so the friendship is gone for both players and not just for the one
    // who ended it.
    EXPECT_THAT(server().control("query", {{"sql", "SELECT * FROM friends"}}).getJsonArray("rows"), testing::IsEmpty());
}

} // namespace
} // namespace brackwell
