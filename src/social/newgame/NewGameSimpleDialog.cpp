/*
 * Runs a queued dialog in which the player picks a game type and then starts alone, against a
 * random opponent or against a friend. show() packs its parameters into the dialog's args, init()
 * reads them back, and startGame() writes the choices into the same args before it closes the
 * dialog. A match goes through checkCanWager() first, while a single-player start skips it.
 * didStart marks the point of no return: once it is set, neither the close button nor a second
 * start has any effect.
 */
#include "social/newgame/NewGameSimpleDialog.h"

#include "common/text/Formatting.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/GameEnv.h"
#include "online/player/Friend.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/widgets/ChoiceRow.h"
#include "presentation/widgets/RichTextSpriteAssets.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"
#include "social/friends/FriendsDialog.h"
#include "social/store/PurchasingDialog.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

namespace {

constexpr int WORDS_IN_A_GAME = 10;
constexpr float HIGHLIGHT_SECONDS = 0.75f;
constexpr float HIGHLIGHT_PUNCH = 1.01f;

// Shows the pages only while the preference is still 0, then stores 1 so that choosing the same
// type again goes by silently. The flag is saved as soon as the pages are put up, not when the
// player has finished reading them.
void explainOnce(const std::string& preference, std::vector<PipkinDialog::Data> pages) {
    Preferences& preferences = Platform::preferences();
    if (preferences.getInt(preference) == 0) {
        PipkinDialog::show(std::move(pages));
        preferences.setInt(preference, 1);
        preferences.save();
    }
}

// Each explained type has its own preference, so seeing one introduction doesn't use up the other.
// A type without a branch here, such as UNKNOWN, shows nothing.
void introduce(GameType type) {
    if (type == GameType::PROGRESSIVE_RACE) {
        explainOnce("did_show_progressive_info",
                    {{"The \"Progressive Race\" game type has you racing against the clock to spell progressively "
                      "longer words.",
                      "Intro - Progressive 1"},
                     {"Start by spelling a two-letter word and finish the game when you've spelled an eight-letter "
                      "word. The lowest time wins!",
                      "Intro - Progressive 2"}});
    } else if (type == GameType::TIMED) {
        explainOnce("did_show_timed_info",
                    {{fmt::format("The main difference with \"Timed\" is that you get 3 minutes until the game ends "
                                  "instead of spelling {0} words, and FREE books get you more time.",
                                  Common::formatNumber(WORDS_IN_A_GAME)),
                      "Intro - Timed Game 2"},
                     {"Also, there is no penalty for trashing letters in timed games, so trash away until you get "
                      "what you need!",
                      "Intro - Timed Game 3"}});
    }
}

} // namespace

DESCRIBE(NewGameSimpleDialog) {
    BASE(DialogScript);
    FIELDS(gameTypeButtons, gameTypeHeaderLabel, rematchMask, matchmakingBox, directChallengeBox);
    FIELDS(playerAvatar, friendAvatar, differentFriendButton);
    FIELDS(challengeFriendLabel, directChallengeStartLabel, randomOpponentStartLabel);
    HANDLERS(gameTypeButtonClicked, challengeFriendClicked, startClicked, startSinglePlayerClicked, closeClicked);
}

void NewGameSimpleDialog::show(DialogCallback callback, FriendPtr challengeFriend, std::string rematchRandomHash,
                               GameType rematchGameType) {
    Dialog::addToQueue("New Game Simple Dialog",
                       {{"challengeFriend", challengeFriend},
                        {"rematchRandomHash", rematchRandomHash},
                        {"rematchGameType", rematchGameType},
                        {"stack", true}},
                       std::move(callback));
}

void NewGameSimpleDialog::init() {
    challengeFriend = arg("challengeFriend", FriendPtr());
    const GameType rematchGameType = arg("rematchGameType", GameType::UNKNOWN);
    // Another friend can be picked only when no rematch type was handed in.
    differentFriendButton->setActive(rematchGameType == GameType::UNKNOWN);
    // Only whether the hash is empty matters here; its text isn't used.
    rematchMask->setActive(!arg("rematchRandomHash", "").empty());
    if (rematchGameType != GameType::UNKNOWN) {
        gameTypeHeaderLabel->setText("rematch!");
    }
    initChallengeFriend();
    showWager();
    // Without a rematch this passes UNKNOWN, and startGame() refuses to go on until a button has
    // replaced it.
    setGameType(rematchGameType);
}

void NewGameSimpleDialog::update() {
    // Once the curtain is on its way down, the start has to run its course for it to come up again.
    if (!didStart && !GameEnv::shouldBeAbleToReachServer()) {
        MainMenu::instance->noConnectionFound("");
    }
}

void NewGameSimpleDialog::showWager() {
    // startGame() sends this same first tier, so the labels and the balance check agree with the
    // wager that is placed. With no tiers the amount is 0, but checkCanWager() turns a match away
    // before it compares the amount.
    wagerAmount = NumberTier::wagerTiers.empty() ? 0 : NumberTier::wagerTiers.front().value;
    const std::string coin = RichTextSpriteAssets::getCurrencySprite(PlayerStat::coins).value_or("");
    const std::string amount = Common::formatNumber(wagerAmount);
    const std::string largeWager = fmt::format("<size=150%><size=200%>{0}</size> {1}</size>", coin, amount);
    challengeFriendLabel->setText("Challenge A Friend\n" + largeWager);
    randomOpponentStartLabel->setText("Challenge a random opponent\n" + largeWager);
    directChallengeStartLabel->setText(fmt::format("Start <nobr><size=120%>{0}</size> {1}</nobr>", coin, amount));
}

// The index is cast straight to GameType, so the order of the buttons has to match the values of
// the enum.
void NewGameSimpleDialog::gameTypeButtonClicked(int index) {
    setGameType(static_cast<GameType>(index));
}

void NewGameSimpleDialog::setGameType(GameType type) {
    gameType = type;
    gameTypeButtons->select(static_cast<int>(type));
    introduce(type);
}

// Shows exactly one of the two boxes, depending on whether there is a friend. It runs again after
// a friend is picked, which is how the dialog switches from matchmaking to a direct challenge.
void NewGameSimpleDialog::initChallengeFriend() {
    directChallengeBox->setActive(challengeFriend != nullptr);
    matchmakingBox->setActive(!challengeFriend);
    if (challengeFriend) {
        Log::info("Challenge Friend: {0}", challengeFriend->undecoratedName());
        playerAvatar->init(Friend::currentPlayer);
        friendAvatar->init(challengeFriend);
    }
}

void NewGameSimpleDialog::challengeFriendClicked() {
    FriendsDialog::showDialog("Challenge A Friend", {this, &NewGameSimpleDialog::friendPicked});
}

void NewGameSimpleDialog::friendPicked(const Dictionary& result) {
    // A result without a friend leaves the former choice as it was.
    if (FriendPtr picked = DictionaryExt::getValueWithDefault(result, "friend", FriendPtr())) {
        challengeFriend = std::move(picked);
        // The args go back to the caller, so they need the new friend too. It is read from the
        // member because `picked` has been moved from by now.
        args["challengeFriend"] = challengeFriend;
        initChallengeFriend();
    }
}

void NewGameSimpleDialog::startClicked() {
    startGame(true);
}

void NewGameSimpleDialog::startSinglePlayerClicked() {
    startGame(false);
}

Task<> NewGameSimpleDialog::startGame(bool isMatch) {
    if (gameType == GameType::UNKNOWN) {
        highlightHeader();
        co_return;
    }
    // didStart is tested first, so a repeated tap while loading can't bring up the store or an
    // alert.
    if (didStart || (isMatch && !checkCanWager())) {
        co_return;
    }
    // Set before the first co_await, since more taps can arrive while that is pending, and after
    // the checks, so that a refused start can be tried again.
    didStart = true;
    args["gameType"] = gameType;
    if (isMatch) {
        // front() needs a list that isn't empty, which checkCanWager() has made sure of for both
        // lists.
        args["playerCountTier"] = NumberTier::playerCountTiers.front().tier;
        args["wagerTier"] = NumberTier::wagerTiers.front().tier;
        args["currency"] = PlayerStat::coins;
    }
    co_await Loading::show(gameType);
    if (isMatch) {
        // The wager sound stands in for the usual closing sound, which therefore has to be off
        // before close() is called.
        doPlayCloseSound = false;
        Sound::play("Place Wager");
    }
    close();
}

// Also tells the player what is in the way, so it should run only on a real attempt to start. A
// balance equal to the wager is enough: for a wager of 100, 100 coins pass, while 99 open the
// store.
bool NewGameSimpleDialog::checkCanWager() const {
    if (NumberTier::wagerTiers.empty() || NumberTier::playerCountTiers.empty()) {
        AlertDialog::showAlert("Matches are not available right now.", "Failed to Join Match");
        return false;
    }
    if (PlayerData::getBalance(PlayerStat::coins) < wagerAmount) {
        PurchasingDialog::showDialog(wagerAmount, "challenge an opponent");
        return false;
    }
    return true;
}

// The tween and the wait share one length, so the header turns white again as the punch ends.
// startGame() doesn't await this.
Task<> NewGameSimpleDialog::highlightHeader() {
    Sound::play("Bad Move");
    gameTypeHeaderLabel->color = Color{1, 0, 0, 1};
    Tween::punchScale(gameTypeHeaderLabel->node(), Vec3(HIGHLIGHT_PUNCH), {.time = HIGHLIGHT_SECONDS});
    co_await waitSeconds(HIGHLIGHT_SECONDS);
    gameTypeHeaderLabel->color = Color::white();
}

void NewGameSimpleDialog::closeClicked() {
    // After a start, startGame() closes the dialog itself once loading has been shown; closing
    // here as well would cut in ahead of it.
    if (!didStart) {
        close();
    }
}

} // namespace brackwell
