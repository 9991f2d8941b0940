// How the menu starts games: lessons, solo and offline games, matches, and the game that was left unfinished.
#include "common/encoding/Digests.h"
#include "common/random/Random.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/RichText.h"
#include "game/Game.h"
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/menu/MainMenu.h"
#include "shell/results/UnreportedResults.h"
#include "social/inbox/InboxData.h"
#include "social/ingame/IngameMenuDialog.h"
#include "social/newgame/NewGameSimpleDialog.h"
#include "tutorial/LessonProgress.h"
#include "wordguess/WordGuess.h"
#include "wordguess/dialogs/WordGuessIntroDialog.h"

#include <algorithm>

namespace brackwell {
namespace {

using DictionaryExt::getValueWithDefault;

constexpr int NO_WAGER = -1;

struct Lesson {
    const char* greeting;
    const char* voice;
};

constexpr std::array<Lesson, LessonProgress::LESSON_COUNT> LESSONS{{
    {"A new student! Welcome to your first lesson.", "Intro - New Student"},
    {"Welcome back.\nNow I will introduce you to the benefits you can earn!", "Intro - Benefits"},
}};

Dictionary joinMatchArguments(GameType gameType, const Dictionary& choice) {
    const std::string rematchRandomHash = getValueWithDefault(choice, "rematchRandomHash", "");
    Dictionary request{{"gameType", std::to_string(static_cast<int>(gameType))},
                       {"playerCountTier", std::to_string(getValueWithDefault(choice, "playerCountTier", 0))},
                       {"sendEvents", "false"},
                       {"wagerTier", std::to_string(getValueWithDefault(choice, "wagerTier", 0))},
                       {"currency", enumName(getValueWithDefault(choice, "currency", PlayerStat::unknown))},
                       {"isRematch", !rematchRandomHash.empty()}};
    if (const FriendPtr opponent = getValueWithDefault(choice, "challengeFriend", FriendPtr())) {
        request["challengePlayerId"] = opponent->playerId;
        if (!rematchRandomHash.empty()) {
            request["rematchRandomHash"] = rematchRandomHash;
        }
    }
    return request;
}

void ftueIntroCallback(const Dictionary& /*args*/) {
    LessonProgress::setDidIntro(true);
}

// Back to where the player came from: the new-game dialog, or the invitation in the inbox.
void returnAfterRefusal(const Dictionary& args) {
    if (getValueWithDefault(args, "eventId", "").empty()) {
        MainMenu::startGameClicked();
    } else {
        TopCommon::inboxIconClicked();
    }
}

// The game that an answer gives, or "" when it gives none: a refusal, a declined challenge, or another command's
// answer.
std::string settledGameId(const std::string& request, const JSON& reply) {
    if (!reply || !reply.getValue("failedReason", "").empty() || reply.getValue("declined", false)) {
        return "";
    }
    if (APIManager::getRequestJSON(request).getValue("command", "") == "startBonusGame") {
        return reply.getValue("id", "");
    }
    return reply.getValue("random_hash", "").empty() ? "" : reply.getValue("game_match_id", "");
}

// A game that reached the device after all: it is on the screen, when another sending of the same request started it,
// or it is continued from its snapshot, or was played and waits to be reported.
bool isOnDevice(const std::string& gameId) {
    if ((Game::instance && Game::instance->matchId == gameId) || WordGuess::isPlaying(gameId)) {
        return true;
    }
    const JSON stored(Platform::preferences().getString(SavedGame::PREFERENCE), false);
    return stored.getValue("matchId", "") == gameId || stored.getValue("gameId", "") == gameId ||
           Main::unreportedResults().contains(gameId);
}

} // namespace

bool MainMenu::startIntro() {
    if (PlayerData::ftueNumber() != 1 || LessonProgress::didIntro()) {
        return false;
    }
    PipkinDialog::show(
        {{"Hi!\nI'm Pipkin, the librarian.\n\nNice to meet you.\n\nI'm going to teach you how to play "
          "<nobr>Quillory.</nobr>",
          "Intro - Nice To Meet You 2"},
         {"Touch \"LEARN TO PLAY\" on the main menu to start the first lesson!", "Intro - Touch Learn To Play"}},
        DialogCallback(&ftueIntroCallback));
    return true;
}

void MainMenu::startGameClicked() {
    if (!LessonProgress::isFinished()) {
        startFTUE();
    } else if (PlayerData::name().empty()) {
        PipkinDialog::show("Please enter your name before starting a game, so I know what to call you. Thanks!",
                           "Enter Your Name");
    } else {
        NewGameSimpleDialog::show(&newGameDialogCallback);
    }
}

void MainMenu::startFTUE() {
    const int number = PlayerData::ftueNumber();
    if (number < 1 || number > LessonProgress::LESSON_COUNT) {
        Log::warning("Invalid FTUE lesson number: {0}", number);
        return;
    }
    const Lesson& lesson = LESSONS.at(static_cast<std::size_t>(number - 1));
    const auto begin = [number](const Dictionary&) {
        Main::startNewGame(GameType::WORD_COUNT, "", LessonProgress::seedOf(number), number);
    };
    PipkinDialog::show(lesson.greeting, lesson.voice, {UNOWNED, begin});
}

void MainMenu::newGameDialogCallback(const Dictionary& args) {
    if (!args.contains("gameType")) {
        return;
    }
    const GameType gameType = getValueWithDefault(args, "gameType", GameType::WORD_COUNT);
    if (getValueWithDefault(args, "wagerTier", NO_WAGER) == NO_WAGER) {
        Main::startNewGame(gameType, "", Common::sha256(Common::generateGuid()), 0, false,
                           getValueWithDefault(args, "isOffline", false));
    } else {
        APIManager::call("joinMatch", &joinMatchCallback, joinMatchArguments(gameType, args));
    }
}

bool MainMenu::joinMatchCallback(const std::string& request, const JSON& reply, bool success) {
    const std::string refusal = reply.getValue("failedReason", "");
    const std::string seed = reply.getValue("random_hash", "");
    const std::string matchId = reply.getValue("game_match_id", "");
    const auto gameType = static_cast<GameType>(reply.getValue("game_type", 0));
    // Without a seed every book would be the same, and the first cascade would never end.
    const bool isPlayable = !seed.empty() && !matchId.empty() && std::ranges::count(PLAYABLE_GAME_TYPES, gameType) > 0;
    if (!success || (refusal.empty() && !isPlayable)) {
        Loading::hide();
        AlertDialog::showAlert("Failed to join match.\nUnexpected error.", "Error",
                               [](const Dictionary&) { instance->getStartupData(false); });
        return true;
    }
    const JSON asked = APIManager::getRequestJSON(request);
    PlayerData::setStatBalanceFromResponse(reply);
    if (!refusal.empty()) {
        AlertDialog::showAlert(RichText::escape(refusal), "Failed to Join Match", &returnAfterRefusal,
                               {{"eventId", asked.getValue("eventId", "")}});
        Loading::hide();
        return true;
    }
    IngameMenuDialog::getPlayerScoresCallback(request, reply, success);
    // Read, its answer is no longer kept: until the game has a snapshot, a kill would lose a match paid for.
    UnsettledCalls::keepUntilStored(request, matchId);
    Main::startNewGame(gameType, matchId, seed, 0, asked.getValue("isRematch", false));
    return true;
}

Task<> MainMenu::offlineGameClicked(int index) {
    gameDownButtons->interactable = false;
    co_await Loading::show(static_cast<GameType>(index));
    showNotice(nullptr);
    newGameDialogCallback({{"gameType", index}, {"isOffline", true}});
}

void MainMenu::dailyBonusGameClicked() {
    WordGuessIntroDialog::showDialog([](const Dictionary& result) {
        if (getValueWithDefault(result, "start", false)) {
            Main::startNewWordGuessGame(false);
        }
    });
}

Task<> MainMenu::offlineWordGuessClicked() {
    gameDownButtons->interactable = false;
    co_await Loading::show();
    showNotice(nullptr);
    Main::startNewWordGuessGame(true);
}

void MainMenu::holdSettledGame(const std::string& request, const JSON& reply) {
    // Its balance is today's only now: at start-up the reply that follows tells a newer one.
    if (didGetStartupData) {
        PlayerData::setStatBalanceFromResponse(reply);
    }
    // The server has heard the answer to the event, and a second tap on it would only start the same match again.
    if (const std::string eventId = APIManager::getRequestJSON(request).getValue("eventId", ""); !eventId.empty()) {
        InboxData::deleteInboxEvent(eventId);
    }
    const std::string gameId = settledGameId(request, reply);
    if (gameId.empty() || isOnDevice(gameId)) {
        return;
    }
    // Until the game starts, a kill leaves the text to be sent again at the next start-up, and an idle app sends it
    // again until the player is at the menu with nothing in the way.
    UnsettledCalls::keep(request);
    Dictionary game = reply.getStringObjectDict();
    game.erase("balance");
    settledGame = SettledGame{request, JSON(std::move(game))};
    if (didGetStartupData) {
        playSettledGame();
    }
}

Task<> MainMenu::playSettledGame() {
    if (!settledGame || Main::isAnyGameInProgress() || Loading::isActive()) {
        co_return;
    }
    const SettledGame game = *std::exchange(settledGame, std::nullopt);
    UnsettledCalls::forget(game.request);
    if (isOnDevice(settledGameId(game.request, game.reply))) {
        co_return;
    }
    Log::info("Taking the player into the game of an answer that went astray.");
    Dialog::killAllDialogs();
    const bool isWordGuess = APIManager::getRequestJSON(game.request).getValue("command", "") == "startBonusGame";
    co_await Loading::show(isWordGuess ? GameType::UNKNOWN
                                       : static_cast<GameType>(game.reply.getValue("game_type", 0)));
    if (Main::isQuitting || Main::isAnyGameInProgress()) {
        Loading::hide();
        settledGame = game;
        UnsettledCalls::keep(game.request);
        co_return;
    }
    if (isWordGuess) {
        Main::startBonusGameCallback(game.request, game.reply, true);
    } else {
        joinMatchCallback(game.request, game.reply, true);
    }
}

void MainMenu::checkContinueGame() {
    const std::string stored = Platform::preferences().getString(SavedGame::PREFERENCE);
    if (stored.empty()) {
        return;
    }
    Log::info("Found game in progress data.");
    Main::setContinueData(JSON(stored));
    if (!SavedGame::isOfKnownType(Main::continueData())) {
        SavedGame::discardDamaged();
        Log::info("Cleared game in progress data in checkContinueGame().");
    }
}

bool MainMenu::continueGameIfNecessary(bool allowOffline) {
    // Of two start-ups that overlap, the first has already continued it.
    if (!Main::continueData() || Main::isAnyGameInProgress()) {
        return false;
    }
    if (!allowOffline && Main::continueData().getValue("isOffline", false)) {
        Main::setContinueData({});
        Log::info("Cleared game in progress data in continueGameIfNecessary().");
        return false;
    }
    Main::validateContinueGame();
    return true;
}

} // namespace brackwell
