/*
 * Runs the menu over a game as an offline, replay, single player or match menu, which init picks
 * from the dialog's arguments. In a match, update asks the server for the scores until an opponent
 * is known. getPlayerScoresCallback stores that opponent and redraws the menu if it is open.
 * opponentFriend and didLastPollFail are static and outlast the dialog, so without
 * resetStaticClassData a new match would start with the old opponent.
 */
#include "social/ingame/IngameMenuDialog.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/APIManager.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/history/GameHistoryDialog.h"
#include "social/inbox/InboxDialog.h"
#include "social/rankings/LeaderboardDialog.h"
#include "social/rankings/RaffleDialog.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {
namespace {

// Kept outside the dialog, because a failure can close the menu, and the next menu has to know
// about it.
bool didLastPollFail = false;

} // namespace

DESCRIBE(IngameMenuDialog) {
    BASE(DialogScript);
    FIELDS(abandonGameLabel, replayElements, replayAvatar, singlePlayerElements, singlePlayerAvatar);
    FIELDS(multiplayerElements, multiplayerAvatars, opponentLoadingIndicator, noOpponent);
    HANDLERS(friendsClicked, inboxClicked, abandonClicked, closeClicked);
    HANDLERS(historyClicked, leaderboardsClicked, rafflesClicked);
}

void IngameMenuDialog::showDialog(std::string matchId, GameType gameType, DialogCallback callback,
                                  FriendPtr replayFriend) {
    Dialog::addToQueue("Ingame Menu Dialog",
                       {{"matchId", matchId}, {"gameType", gameType}, {"replayFriend", replayFriend}},
                       std::move(callback));
}

void IngameMenuDialog::showOfflineDialog(GameType /*gameType*/, DialogCallback callback) {
    Dialog::addToQueue("Ingame Menu Offline Dialog", {{"isOffline", true}}, std::move(callback));
}

void IngameMenuDialog::resetStaticClassData() {
    opponentFriend = nullptr;
    didLastPollFail = false;
}

void IngameMenuDialog::init() {
    instance = this;
    // The offline menu stops here. Its matchId stays empty, so isMatch() is false and update
    // doesn't poll.
    if (arg("isOffline", false)) {
        return;
    }
    const FriendPtr replayFriend = arg("replayFriend", FriendPtr());
    isReplay = replayFriend != nullptr;
    matchId = arg("matchId", "");
    gameType = arg("gameType", GameType::UNKNOWN);

    replayElements->setActive(isReplay);
    singlePlayerElements->setActive(!isReplay && matchId.empty());
    multiplayerElements->setActive(isMatch());
    if (isReplay) {
        abandonGameLabel->setText("Stop Replay");
        replayAvatar->init(replayFriend);
    } else if (matchId.empty()) {
        singlePlayerAvatar->init(Friend::currentPlayer);
    } else {
        multiplayerAvatars.front()->init(Friend::currentPlayer);
        initOpponentDisplay();
        // Lets the first update ask at once, not after POLL_SECONDS, if the opponent is still
        // unknown.
        requestTimer.forceExpire();
    }
}

void IngameMenuDialog::initOpponentDisplay() {
    Log::info("initOpponentDisplay");
    opponentLoadingIndicator->setActive(false);
    // Besides informing the player, an active noOpponent tells update that no request is under
    // way.
    noOpponent->setActive(!opponentFriend);
    FriendAvatar& avatar = *multiplayerAvatars.back();
    avatar.setActive(opponentFriend != nullptr);
    if (opponentFriend) {
        avatar.init(opponentFriend);
    }
}

void IngameMenuDialog::update() {
    // requestPlayerScores hides noOpponent until the reply, so two requests from this menu can't
    // overlap. The timer runs from the request, not from the reply: after a reply at 5 seconds the
    // next request waits another 25, and after one at 40 seconds it goes out at once.
    if (isMatch() && !opponentFriend && noOpponent->isActive() && requestTimer.isExpired()) {
        requestPlayerScores();
    }
}

void IngameMenuDialog::requestPlayerScores() {
    multiplayerAvatars.back()->setActive(false);
    noOpponent->setActive(false);
    opponentLoadingIndicator->setActive(true);
    Log::info("requestPlayerScores");
    requestTimer.reset();
    // The callback is static, so a reply that comes after the menu has closed can still store the
    // opponent.
    APIManager::call("getPlayerScores", {UNOWNED, getPlayerScoresCallback},
                     {{"matchId", matchId}, {"gameType", static_cast<int>(gameType)}});
}

// Every reply updates didLastPollFail. In the run fail, fail, success, fail, the first and the
// last close the menu. The second goes on to the redraw, which brings noOpponent back and so lets
// update ask again.
bool IngameMenuDialog::getPlayerScoresCallback(const std::string& /*request*/, const JSON& reply, bool success) {
    // Only the first of a run of failures closes the menu, or a player without a network could never leave the match.
    if (const bool didFailBefore = std::exchange(didLastPollFail, !success); !success && !didFailBefore) {
        if (instance) {
            instance->close();
        }
        return true;
    }
    for (const JSON& player : reply.getJsonArray("players")) {
        // The first player with another id is taken as the opponent. If only the current player is
        // listed, opponentFriend stays as it was and polling goes on.
        if (player.getValue("player_id", "") != PlayerData::playerId) {
            opponentFriend = Friend::findOrCreateNonFriend(player);
            break;
        }
    }
    // By now the menu may be closed, or open again for something other than a match.
    if (instance && instance->isMatch()) {
        instance->initOpponentDisplay();
    }
    return true;
}

void IngameMenuDialog::friendsClicked() {
    FriendsDialog::showDialog();
}

void IngameMenuDialog::inboxClicked() {
    InboxDialog::showDialog();
}

void IngameMenuDialog::abandonClicked() {
    // Set before closing, so that the answer is there for whoever reads the result. closeClicked
    // leaves it unset.
    args["answer"] = ABANDON_ANSWER;
    close();
}

void IngameMenuDialog::closeClicked() {
    close();
}

void IngameMenuDialog::historyClicked() {
    GameHistoryDialog::showDialog();
}

void IngameMenuDialog::leaderboardsClicked() {
    LeaderboardDialog::showDialog();
}

void IngameMenuDialog::rafflesClicked() {
    RaffleDialog::showDialog();
}

} // namespace brackwell
