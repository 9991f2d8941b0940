/*
 * Plays the menu as a user does, by tapping nodes and typing, against a server whose answers can
 * be spoiled, and moves time on by hand with waits and steps. It covers the ways into a game and
 * their failures, script commands, the developer gesture, and the motion of the menu, the flying
 * icons and the loading curtain. The timed checks look just before and just after a moment, so
 * changing a duration in the app can mean changing the waits here. The developer gesture, for
 * instance, depends on the pauses between taps.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinFigure.h"
#include "presentation/script/ScriptCommandManager.h"
#include "shell/Loading.h"
#include "shell/LoadingHints.h"
#include "shell/Main.h"
#include "shell/TouchInput.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/menu/MainMenu.h"
#include "support/ShellTest.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using MainMenuTest = ShellTest;

TEST_F(MainMenuTest, APlayerMustGiveANameBeforePlaying) {
    launchToMenu({{"name", ""}});
    choose("text:PLAY");
    readPage("Please enter your name");

    tap("node:Player Name");
    type(" Mary Ann");
    // The same button that asked for a name now leads on to the new game. The player's name loses
    // the leading space, while the request carries the text as typed.
    choose("text:PLAY");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
    EXPECT_EQ(PlayerData::name(), "Mary Ann");
    ASSERT_THAT(requests("updatePlayerName"), SizeIs(1));
    EXPECT_EQ(requests("updatePlayerName")[0].getValue("name", ""), " Mary Ann");
}

TEST_F(MainMenuTest, AMatchWithoutASeedAnIdOrAKnownTypeIsNotStarted) {
    launchToMenu();
    // Each reply breaks one thing: an empty seed, no match id, and a game type that does not
    // exist. They go straight to the callback, so no server takes part.
    for (const char* reply :
         {R"({"game_match_id": "7", "game_type": 0, "random_hash": ""})", R"({"game_type": 0, "random_hash": "abc"})",
          R"({"game_match_id": "7", "game_type": 64, "random_hash": "abc"})"}) {
        MainMenu::joinMatchCallback("{}", JSON(reply), true);
        ASSERT_FALSE(Game::isInProgress) << reply;
        settle();
        EXPECT_TRUE(shows("Failed to join match.\nUnexpected error."));
        choose("text:OK");
    }
}

TEST_F(MainMenuTest, ARefusedMatchLeadsBackToTheDialogAndAFailedOneToARefresh) {
    launchToMenu();
    choose("text:PLAY");
    const auto askForMatch = [this] {
        choose("node:Word Count");
        choose("node:Random Opponent");
    };
    spoil("joinMatch", "refusal");
    // This works without another tap on PLAY after the alert, so the refusal has to bring the new
    // game dialog back.
    askForMatch();
    EXPECT_TRUE(shows("Failed to Join Match"));
    choose("text:OK");

    spoil("joinMatch", "error");
    askForMatch();
    EXPECT_TRUE(shows("Failed to join match.\nUnexpected error."));
    choose("text:OK");
    // One startup is from the launch and the other is the refresh after the error. The refresh
    // ends at the menu, which is why PLAY is tapped again.
    EXPECT_THAT(requests("startup"), SizeIs(2));

    choose("text:PLAY");
    askForMatch();
    ASSERT_TRUE(Game::isInProgress);
    EXPECT_EQ(Game::instance->gameType, GameType::WORD_COUNT);
    EXPECT_NE(Game::instance->matchId, "");
    // One wager of 1000 is gone from 10000, so neither of the two failed attempts was charged.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 9000);
}

TEST_F(MainMenuTest, TheFreeDailyGameOpensAgainAtMidnight) {
    launchToMenu();
    PlayerData::setLastDailyChallengeDate(WordGuess::dailyBonusClientDate());
    EXPECT_THAT(texts(), testing::Contains("Word Guess Challenge"));
    // From any hour, 25 hours reach another date, even on a day that is an hour longer because
    // summer time ends.
    harness().platform.clock.advance(25 * 3600);
    harness().step();
    EXPECT_THAT(texts(), testing::Contains("Free Daily\nWord Guess Challenge"));
}

TEST_F(MainMenuTest, TheInboxCommandOpensTheInboxButNotOverAGame) {
    launchToMenu();
    ScriptCommandManager::execute("inbox");
    EXPECT_THAT(dialogs(), ElementsAre("Inbox Dialog"));
    // Starting a game also clears away the inbox that is still open, so the empty list below
    // speaks for both the start and the command.
    run({"start", "timed", "seed"});
    ScriptCommandManager::execute("inbox");
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(MainMenuTest, TheFriendsCommandOpensTheListOnceEvenOverAGame) {
    launchToMenu();
    ScriptCommandManager::execute("friends");
    ScriptCommandManager::execute("Friends");
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog"));
    // Closing the list once has to leave nothing, which shows that the second command put no other
    // list in the queue.
    choose("node:Close Button");
    EXPECT_THAT(dialogs(), IsEmpty());
    run({"start", "timed", "seed"});
    ScriptCommandManager::execute("friends");
    EXPECT_TRUE(Game::isInProgress);
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog"));
}

TEST_F(MainMenuTest, SevenQuickTapsOfATesterAreTheDeveloperGesture) {
    launchToMenu({{"badges", "1"}});
    const Vec2 spot{270, 600};
    const Vec2 beside{60, 600};
    // Gives what was seen at the last tap, read while the finger is still down. The gap is waited
    // before each tap, so it also separates a series from whatever came before it.
    const auto isGesture = [this](int taps, Vec2 where, double gap = 0.15) {
        bool wasSeen = false;
        for (int count = 0; count < taps; ++count) {
            wait(gap);
            harness().press(where);
            wasSeen = TouchInput::isDevPanelGesture();
            harness().release();
        }
        return wasSeen;
    };
    EXPECT_FALSE(isGesture(6, spot));
    wait(0.4);
    // The pause of 0.4 and the gap of 0.15 end the first series, or this would be its seventh tap.
    // It starts a new one instead, which the next six complete.
    EXPECT_FALSE(isGesture(1, spot));
    EXPECT_TRUE(isGesture(6, spot));
    choose("node:Close Button");

    // A tap beside the spot neither counts nor keeps the series going.
    wait(0.4);
    // Five taps on the spot, one beside it and two more on the spot make seven that count, and the
    // gaps are short enough to hold the series together.
    EXPECT_FALSE(isGesture(5, spot));
    EXPECT_FALSE(isGesture(1, beside, 0.1));
    EXPECT_FALSE(isGesture(1, spot, 0.1));
    EXPECT_TRUE(isGesture(1, spot, 0.1));
    choose("node:Close Button");
    wait(0.4);
    EXPECT_FALSE(isGesture(6, spot));
    // The taps on the spot are now 0.2 + 0.15 = 0.35 seconds apart. That is too long, and the tap
    // beside it in between does not bridge the pause.
    EXPECT_FALSE(isGesture(1, beside, 0.2));
    EXPECT_FALSE(isGesture(1, spot));
}

// Where every node of a subtree stands, and how many particles it has: what motion changes.
std::vector<float> poseOf(Node& root) {
    std::vector<float> pose;
    // The lambda is handed to itself as an argument, because it cannot use its own name while its
    // auto type is still being worked out.
    const auto add = [&pose](Node& node, const auto& self) -> void {
        const Mat4& matrix = node.worldMatrix();
        for (int column = 0; column < 4; ++column) {
            // The fourth row is left out, as it is the same 0, 0, 0, 1 in every matrix that moves,
            // turns or scales.
            for (int row = 0; row < 3; ++row) {
                pose.push_back(matrix[column][row]);
            }
        }
        if (const auto* particles = node.getComponent<ParticleSystem>()) {
            pose.push_back(static_cast<float>(particles->particleCount()));
        }
        for (const auto& child : node.children()) {
            self(*child, self);
        }
    };
    add(root, add);
    return pose;
}

TEST_F(MainMenuTest, ItsAmbientMotionStandsUnderADialogAndGoesOnFromThereAfterwards) {
    launchToMenu();
    Node& menu = MainMenu::instance->node();
    Node& pipkin = PipkinFigure::instance->node();
    const Node& play = *Ref<Node>(menu.find("Play Button"))->parent();
    choose("node:Settings Button");
    settle();
    ASSERT_TRUE(Dialog::isShowing());
    const std::vector<float> menuPose = poseOf(menu);
    const std::vector<float> pipkinPose = poseOf(pipkin);
    wait(2);
    // The numbers are compared exactly: the motion has to stop, not just slow down.
    EXPECT_EQ(poseOf(menu), menuPose);
    EXPECT_EQ(poseOf(pipkin), pipkinPose);

    Dialog::close();
    ASSERT_TRUE(harness().stepUntil([] { return !Dialog::isShowing(); }));
    // Taken once the dialog is gone and before the next step, so the change measured below is the
    // first one after the pause.
    const float heldScale = play.localScale().x;
    harness().step(Time::AMBIENT_FRAMES);
    // The PLAY button pulses on, by a step's worth, rather than jumping to where it would have been.
    EXPECT_NE(play.localScale().x, heldScale);
    EXPECT_NEAR(play.localScale().x, heldScale, 0.004f);
    wait(1);
    EXPECT_NE(poseOf(menu), menuPose);
    EXPECT_NE(poseOf(pipkin), pipkinPose);
}

// He is one figure: a dialog that shows him keeps him swaying over the menu that holds its own motion still.
TEST_F(MainMenuTest, PipkinSwaysOnInADialogThatShowsHimOverTheMenu) {
    launchToMenu();
    Dialog::addToQueue("Rating Dialog");
    settle();
    ASSERT_THAT(dialogs(), ElementsAre("Rating Dialog"));
    Node& pipkin = PipkinFigure::instance->node();
    const std::vector<float> pipkinPose = poseOf(pipkin);
    const std::vector<float> menuPose = poseOf(MainMenu::instance->node());
    wait(1);
    EXPECT_NE(poseOf(pipkin), pipkinPose);
    // That he moves while this stays equal also means that he is not among the menu's nodes while
    // the dialog shows him.
    EXPECT_EQ(poseOf(MainMenu::instance->node()), menuPose);
}

using FlyingIconsTest = ShellTest;

int iconsInFlight() {
    return Main::instance->flyingIconLayer->childCount();
}

TEST_F(FlyingIconsTest, TheBalanceChangesOnceAsTheFirstIconLands) {
    launchToMenu();
    IconFlyer::flyStatIcons({{"currency", PlayerStat::coins}, {"prize", std::int64_t{500}}});
    // The first icon lands between 0.9 and 1.05 seconds. It brings the whole prize of 500, and the
    // seven behind it add nothing.
    wait(0.9);
    EXPECT_EQ(iconsInFlight(), 8);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10000);
    wait(0.15);
    EXPECT_EQ(iconsInFlight(), 7);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::coins), 10500);
    wait(2);
    EXPECT_TRUE(shows("10,500"));
}

TEST_F(FlyingIconsTest, AHugePrizeFliesThirtyIconsWhichAGameLandsAtOnce) {
    launchToMenu();
    // The prize is too large for 32 bits, so a narrower number anywhere on its way to the balance
    // would show in the sum. The player starts with 3 hints.
    IconFlyer::flyStatIcons({{"currency", PlayerStat::hints}, {"prize", std::int64_t{5'000'000'000}}});
    EXPECT_EQ(iconsInFlight(), 30);
    run({"start", "timed", "seed"});
    EXPECT_EQ(iconsInFlight(), 0);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::hints), 5'000'000'003);
}

using CurtainTest = ShellTest;

TEST_F(CurtainTest, StaysDownForTheLastShowAndForItsHint) {
    launchOffline();
    settle();
    // Nothing is being loaded here, so this hide has no show to match. Counted as minus one, it
    // would let the single hide after the two shows below raise the curtain.
    Loading::hide();
    const Task<> rollingDown = Loading::show();
    Loading::show();
    Loading::hide();
    EXPECT_FALSE(rollingDown.isDone());
    wait(2);
    EXPECT_TRUE(rollingDown.isDone());
    EXPECT_FALSE(shows("Retry")) << "A hide too many must not be counted.";
    Loading::hide();
    wait(0.6);
    EXPECT_FALSE(Loading::isVisible());

    Loading::show(GameType::TIMED);
    // The curtain is hidden at once, yet stays for the hint: it is still there after 6.9 seconds
    // and gone by 7.6.
    Loading::hide();
    wait(6.9);
    EXPECT_TRUE(shows("Timed Hint:"));
    wait(0.7);
    EXPECT_FALSE(Loading::isVisible());
}

TEST(LoadingHintsTest, TakeTurnsWithTipsAndComeRoundOnlyAfterTheWholeList) {
    Words hints;
    // Hints and tips alternate, so each round takes one of both. Six hints with five different
    // texts, the first equal to the last, mean that the first five all differ and the list then
    // starts again.
    for (int round = 0; round < 6; ++round) {
        hints.push_back(LoadingHints::getGameHint(GameType::TIMED));
        EXPECT_THAT(hints.back(), StartsWith("Timed Hint:\n"));
        EXPECT_THAT(LoadingHints::getGameHint(GameType::TIMED), StartsWith("Tip:\n"));
    }
    EXPECT_THAT(std::set(hints.begin(), hints.end()), SizeIs(5));
    EXPECT_EQ(hints.front(), hints.back());
}

} // namespace
} // namespace brackwell
