/*
 * Keeps the table of errands and plays them through the app's own screens. Errand::run cuts the
 * steps apart and takes them in order, since one step counts on the screen that the last one left.
 * A step named in OWN_STEPS runs a function from here, a bare target is scrolled to and tapped,
 * and anything else goes to the visitor as a line for the driver. Before a step the visitor rests,
 * Pipkin's pages are tapped away and the caller is asked whether to stop. The functions that look
 * for a settled command stand apart from this and only read the app's state.
 */
#include "stress/Errands.h"

#include "common/random/Random.h"
#include "common/text/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "game/Game.h"
#include "library/LibraryViewUI.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "online/player/PlayerMessage.h"
#include "shell/TouchInput.h"
#include "shell/menu/MainMenu.h"
#include "social/friends/FriendDetailsDialog.h"
#include "social/matches/OpenMatchesDialog.h"
#include "stress/Stage.h"
#include "wordguess/dialogs/WordGuessHistoryDialog.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

using enum Errand::Failure;

// These three limits end loops whose goal may not be reached, so that an errand fails or goes on
// instead of hanging.
constexpr int MAX_SCROLLS = 30;
constexpr int MAX_SWAPS = 40;
constexpr int MAX_PAGES = 6;

// The server hands a chat line back with later replies, which settles it as sent.
bool isEveryChatLineSent() {
    // Without friends or chat lines this is true at once, so it tells something only after a line
    // has been sent.
    return std::ranges::none_of(Friend::all, [](const FriendPtr& player) {
        return std::ranges::any_of(PlayerMessage::getMessagesForFriend(player),
                                   [](const PlayerMessagePtr& line) { return line->isPendingResponse; });
    });
}

// Finds the wanted text anywhere within a label, with the same capitals. A label that lies behind
// a dialog counts too, as visibleTexts leaves out only what is masked, faint or off the screen.
bool showsText(std::string_view wanted) {
    return std::ranges::any_of(ScreenQueries::visibleTexts(),
                               [&](const auto& label) { return label.text.find(wanted) != std::string::npos; });
}

// A gift without an answer is asked after again behind its busy dialog, until the server's first answer settles it.
bool isGiftSettling() {
    return showsText("Sending Coins...") || showsText("Coin gift sent!");
}

// So is a placing of books, while they stay on the shelves.
bool isPlacingSettling() {
    // Needs the main menu and its library view to exist already, since both are used without a
    // check.
    const LibraryViewUI& library = *MainMenu::instance->libraryView;
    return library.isPlacingBooks() || library.isBusy() || showsText("Congratulations!");
}

// clang-format off
constexpr Errand SIGN_UP{"createLogin",
    "text:Sign In; text:Create Login; node:Login Name Field; unique; node:Password Field; type b00kw0rms; "
    "node:Confirm Password Field; type b00kw0rms; node:E-Mail Field; unique; type @example.com; "
    "node:Submit Button"};

// A command may have more than one row: socialConnect is played once with a new id and once with
// one that a stranger holds. A row that names an isSettled must spell out its Failure too, as the
// fields are filled in order. The steps must match the keys of OWN_STEPS letter for letter, or
// they are handed to the driver instead.
constexpr Errand ERRANDS[] = {
    {"startup", "refresh"},
    {"checkEvents", "skip 100", QUIET},
    {"acknowledgeResult", "node:Inbox Button; node:Collect Result"},
    {"acknowledgeCurrencyGift", "node:Inbox Button; node:Collect Gift"},
    {"acknowledgePrize", "next week; refresh; node:Inbox Button; node:Collect Prize"},
    {"acknowledgeInvitation", "node:Inbox Button; node:Accept Challenge; text:Yes"},
    {"acknowledgeCurrencyRequest", "node:Inbox Button; node:Send Coins; text:Yes"},
    {"acknowledgeFriendRequest", "node:Inbox Button; node:Accept Friend"},
    {"acknowledgeBadgeReceived", "node:Inbox Button; node:Collect Badge"},
    {"acknowledgeEvent", "befriended; skip 100", QUIET},
    {"addPurchase", "node:Coin Box; text:Buy $1.99; text:Pay", QUIET},
    {"addFriend", "scanned"},
    {"requestFriend", "meet a stranger; node:Friend Request Button"},
    {"removeFriend", "node:Friends Button; node:Friend Row; node:Unfriend Button; text:Yes"},
    {"giftCurrency", "node:Friends Button; node:Friend Row; text:Gift Coins; text:OK", SHOWN, isGiftSettling},
    {"requestCurrency", "node:Friends Button; node:Friend Row; text:Request Coins; text:OK"},
    {"sendPlayerMessage", "node:Friends Button; node:Chat Button; node:Chat Field; type Hello; node:Send Button", SHOWN,
     isEveryChatLineSent},
    {"getHighScores", "node:Friends Button; node:Friend Row; text:High Scores"},
    {"updatePlayerName", "node:Player Name; type Bobo; key Return", QUIET},
    {"updatePlayerAvatar", "node:Player Avatar; node:Avatar_011; text:Yes; node:Player Avatar; node:Avatar_000", QUIET},
    {"buyAvatar", "node:Player Avatar; node:Avatar_011; text:Yes"},
    {"buyBadge", "node:badges; text:Unlock; text:Yes"},
    {"setColorBlind", "node:Settings Button; text:Choose; text:Normal; node:Close Button", QUIET},
    {"updatePlayerFtueNumber", "node:Settings Button; text:Reset Tutorial; text:Yes", QUIET},
    {"deletePlayer", "node:Settings Button; text:Delete Account; text:Yes; text:Yes"},
    {"createPlayer", "node:Settings Button; text:Delete Account; text:Yes; text:Yes; text:Create New Player"},
    {"placeLibraryBooks", "node:Library Button; text:Place Books", SHOWN, isPlacingSettling},
    {"getLeaderboardFriends", "text:Leaderboard"},
    {"getRaffleFriends", "text:Raffles"},
    {"getGameHistory", "node:History Button"},
    {"getPlayerScores", "node:History Button; node:Players Button", QUIET},
    {"getWordsPlayed", "node:History Button; node:Players Button; node:Words Button; text:Watch Replay", QUIET},
    {"getBonusGameHistory", "guess history; node:Word Guess History Item"},
    {"getOpenMatches", "open matches"},
    {"joinMatch", "node:Play Button; node:Timed; node:Random Opponent"},
    {"isMatchFinished", "node:Play Button; node:Word Count; node:Random Opponent; refresh", QUIET},
    {"useWordHint", "start word_count hints; fill the rack; node:Word Hint Button; text:Yes; node:Longest Word"},
    {"finishGame", "start timed ending; bot plain 1; skip 400; wait 3; text:Words; node:Close Button; text:Continue; node:Close Button", QUIET},
    {"startBonusGame", "text:Word Guess; node:Start Button"},
    {"finishBonusGame", "text:Word Guess; node:Start Button; guess QUILT", QUIET},
    {"socialConnect", "text:Sign In; node:Facebook Button; node:Test Sheet Field; unique; node:Test Sheet Main Button"},
    {"socialConnect", "text:Sign In; node:Facebook Button; node:Test Sheet Field; taken; node:Test Sheet Main Button; text:Move"},
    SIGN_UP,
    {"updateLogin", "sign up; node:Account Button; node:E-Mail Field; key Home; unique; node:Submit Button"},
    {"authenticate", "text:Sign In; node:Own Sign In Button; node:Login Name Field; stranger; node:Password Field; "
                     "type b00kw0rms; node:Submit Button"},
    {"forgotPassword", "text:Sign In; node:Own Sign In Button; text:Forgot; node:E-Mail Field; type a@example.com; "
                       "node:Submit Button"},
    {"addCurrency", "developer; text:Add Coins"},
    {"resetDailyBonus", "developer; text:Reset Daily"},
    {"getPlayerIds", "developer; unlock; text:Switch Player; node:Player Id Field; type abcdef; key Return", QUIET},
};
// clang-format on

std::string uniqueName() {
    // Nine characters, such as u1a2b3c4d. The letter in front keeps the name from starting with a
    // digit.
    return "u" + Common::generateGuid().substr(0, 8);
}

std::string makeStranger(Scenario& app) {
    // Makes the player on the server and gives the id, by which the steps below act for the
    // stranger or point the app at them.
    return app.makePlayer({{"name", "Stranger"}});
}

// Gives the login name.
std::string makeStrangerWithLogin(Scenario& app) {
    const std::string playerId = makeStranger(app);
    std::string name = uniqueName();
    // The mail address is built from the login name, so it is as unique as the name is.
    app.callAs(playerId, "createLogin", {{"loginName", name}, {"pw", "b00kw0rms"}, {"email", name + "@example.com"}});
    return name;
}

void fillRack(Visitor& visitor) {
    // The screen is checked before Game::instance is used. The loop ends early when the game is
    // left or frozen, perhaps with the rack not yet full.
    for (int swaps = 0; swaps < MAX_SWAPS && Screen::name() == "Game" && !Game::instance->isFrozen; ++swaps) {
        visitor.swapBooks();
        visitor.rest();
    }
}

// The functions give nothing back, so run counts such a step as done unless it throws. They are
// plain function pointers that can't capture anything, and so reach the app through the visitor.
const std::map<std::string, void (*)(Visitor&)> OWN_STEPS{
    {"refresh", [](Visitor& visitor) { visitor.refresh(); }},
    {"unlock",
     [](Visitor& visitor) {
         // It stays unlocked for the rest of the run.
         if (visitor.attempt("tap 'node:Developer Password Field'")) {
             // When the field can't be tapped, nothing is typed and the errand simply goes on with
             // its next step.
             visitor.app.harness().key(Key::A, true);
             visitor.app.harness().type(Stage::DEVELOPER_PASSWORD);
             visitor.app.harness().key(Key::RETURN);
         }
     }},
    {"unique", [](Visitor& visitor) { visitor.app.harness().type(uniqueName()); }},
    {"stranger", [](Visitor& visitor) { visitor.app.harness().type(makeStrangerWithLogin(visitor.app)); }},
    {"taken",
     [](Visitor& visitor) {
         const std::string id = uniqueName();
         // The id is tied to the stranger first and typed into the app afterwards, so that the
         // player's own socialConnect meets an id already in use.
         visitor.app.server().control(
             "call", {{"playerId", makeStranger(visitor.app)}, {"command", "socialConnect"}, {"fbId", id}});
         visitor.app.harness().type(id);
     }},
    {"sign up", [](Visitor& visitor) { SIGN_UP.run(visitor, [] { return false; }); }},
    {"befriended",
     [](Visitor& visitor) {
         // The stranger is the one who calls, with the app's player as the friend. The change thus
         // starts on the server, and the app has sent nothing for it.
         visitor.app.server().control(
             "call",
             {{"playerId", makeStranger(visitor.app)}, {"command", "addFriend"}, {"friendId", PlayerData::playerId}});
     }},
    {"scanned",
     [](Visitor& visitor) {
         // Sends addFriend through the dialog's own code, with no touches before it.
         FriendDetailsDialog::sendFriendRequest("addFriend", "Adding Friend...", makeStranger(visitor.app));
     }},
    // No screen leads to these two dialogs.
    {"open matches", [](Visitor&) { OpenMatchesDialog::showDialog(); }},
    {"guess history", [](Visitor&) { WordGuessHistoryDialog::showDialog(); }},
    // On both clocks, or the device's date would be a week behind the server's.
    {"next week",
     [](Visitor& visitor) {
         constexpr int WEEK_SECONDS = 7 * 24 * 3600;
         VirtualClock& clock = visitor.app.harness().platform.clock;
         clock.setWallSeconds(clock.wallSeconds() + WEEK_SECONDS);
         visitor.app.server().control("advanceClock", {{"seconds", WEEK_SECONDS}});
     }},
    {"meet a stranger",
     [](Visitor& visitor) {
         // The friend is built here with the stranger's id from the server, so the request that
         // the next step sends names a player who exists there.
         FriendDetailsDialog::showDialog(Friend::create(makeStranger(visitor.app), "Stranger", 0, 0, "", false));
     }},
    {"fill the rack", fillRack},
    {"developer",
     [](Visitor& visitor) {
         visitor.app.wait(0.4);
         for (int taps = 0; taps < TouchInput::DEV_PANEL_TOUCH_COUNT; ++taps) {
             visitor.app.harness().tap(Vec2(1, 1));
         }
     }},
};

// True when a tap at the target's point would reach it. A DriverError while locating it counts as
// out of view, which keeps the caller scrolling.
bool isInView(const std::string& target) {
    try {
        const Vec2 position = Driver::locate(target);
        const Node* hit = EventSystem::hitAt(position);
        // A text target has no node name to compare, so whatever was hit stands in for the wanted
        // node. The hit is tested for null before either pointer is followed.
        const Node* wanted = target.starts_with("node:") ? ScreenQueries::activeNode(target.substr(5)) : hit;
        // The hit may lie within the wanted node, as a caption does in its button, or the other
        // way round. A point beyond the screen's edges doesn't count even if something is hit
        // there.
        return hit && (hit->isBeneath(*wanted) || wanted->isBeneath(*hit)) &&
               Rect::fromCorners(Vec2(0), Canvas::screenSize()).contains(position);
    } catch (const DriverError&) {
        return false;
    }
}

bool isUnderToast(const std::string& target) {
    try {
        const Node* hit = EventSystem::hitAt(Driver::locate(target));
        return hit && hit->name == "Toast Banner";
    } catch (const DriverError&) {
        // A target that can't be located isn't under the banner either. Otherwise the wait in
        // scrollToAndTap would run on until its time is up, though no toast is in the way.
        return false;
    }
}

bool scrollToAndTap(Visitor& visitor, const std::string& target) {
    Harness& harness = visitor.app.harness();
    // Remembered before the tap, for the check at the end of the loop. If the tap has led
    // elsewhere, it worked, and a toast over a like-named target on the new screen must not bring
    // a second one.
    const std::string screen = Screen::name();
    // Again, if a toast slid under the finger.
    do {
        if (!harness.stepUntil([&] { return !isUnderToast(target); })) {
            return false;
        }
        // Stops for a toast as well, since scrolling doesn't take the banner away. The tap then
        // goes ahead, and the loop's condition decides whether it has to be repeated.
        for (int scrolls = 0; scrolls < MAX_SCROLLS && !isInView(target) && !isUnderToast(target); ++scrolls) {
            harness.turnWheel(Canvas::screenSize() / 2.0f, -2);
        }
        // Tried even when the scrolls are used up, so it is the tap and not isInView that decides
        // whether the step fails.
        if (!visitor.attempt(fmt::format("tap '{0}'", target))) {
            return false;
        }
    } while (Screen::name() == screen && isUnderToast(target));
    return true;
}

// He explains some things the first time.
void readPipkinsPages(Visitor& visitor) {
    // The screen's name is read again before each page, so this does nothing when no such dialog
    // is open and ends once the last page closes. A tap that fails is passed over and tried again
    // in the next turn, up to six times.
    for (int page = 0; page < MAX_PAGES && Screen::name() == "Pipkin Dialog"; ++page) {
        visitor.app.wait(1);
        visitor.attempt("tap 'node:Touch To Continue'");
        visitor.rest();
    }
}

} // namespace

std::span<const Errand> Errand::all() {
    return ERRANDS;
}

bool Errand::run(Visitor& visitor, const std::function<bool()>& isOver) const {
    for (const auto& part : Common::split(steps, ";")) {
        // The steps are written with a space after the semicolon. Left in place, it would hide
        // both the keys of OWN_STEPS and the "node:" and "text:" prefixes.
        const std::string step(Common::trim(part));
        visitor.rest();
        readPipkinsPages(visitor);
        // Asked after the rest, because the awaited event may well happen during it. It isn't
        // asked after the last step, so an errand whose last step brings the event about still
        // gives true.
        if (isOver()) {
            return false;
        }
        // Looked up first, so a step of the errands' own wins over a driver line of the same
        // wording. In the other branch the condition is the failure: either the scrolling tap or
        // the visitor's attempt gave false.
        if (const auto own = OWN_STEPS.find(step); own != OWN_STEPS.end()) {
            visitor.note(step);
            own->second(visitor);
        } else if (step.starts_with("node:") || step.starts_with("text:") ? !scrollToAndTap(visitor, step)
                                                                          : !visitor.attempt(step)) {
            return false;
        }
    }
    return true;
}

} // namespace brackwell
