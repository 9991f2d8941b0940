// The start of a game, from an empty screen to a board that can be played.
#include "common/encoding/Digests.h"
#include "common/random/HashRandomizer.h"
#include "common/random/LinearCongruentialRandomizer.h"
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "engine/input/HitArea.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutPass.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/Score.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Rack.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/AnalyticsEvent.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/AlphaFader.h"
#include "presentation/widgets/Layers.h"
#include "shell/Loading.h"
#include "social/ingame/IngameMenuDialog.h"
#include "tutorial/FTUE.h"

#include <limits>

namespace brackwell {
namespace {

// Applies to lesson 1 alone; see resetCounters.
constexpr int FIRST_LESSON_WORD_COUNT = 3;

// The lesson is tested first, then the replay, so a game is reported under one event. startGame
// skips this for a continued game.
void sendStartEvent(const GameSetup& setup) {
    if (setup.ftueNumber > 0) {
        AnalyticsEvent::send("startFTUE", {{"ftueNumber", setup.ftueNumber}});
    } else if (setup.replayMoves) {
        AnalyticsEvent::send("watchReplay");
    } else {
        AnalyticsEvent::send("startGame", {{"gameType", static_cast<int>(setup.gameType)},
                                           {"isRematch", setup.isRematch},
                                           {"isSinglePlayer", setup.matchId.empty()}});
    }
}

} // namespace

// The setup is taken by value because the coroutine still reads it after its waits, when a
// caller's object might be gone.
Task<> Game::startGame(GameSetup setup) {
    prepareGame(setup);

    // The music and the intro wait until the loading screen has gone.
    if (Loading::showCalls() > 0) {
        Loading::hide();
        co_await Loading::waitForHide();
    }
    // The enum's value is the index into gameTypeNames, so the two must keep the same order. A
    // value beyond the names makes at() throw.
    Sound::play(fmt::format("Ingame {0} Music", gameTypeNames.at(static_cast<size_t>(gameType))));
    if (!isFTUE()) {
        playIntro(setup);
    }
    // A new board is filled before the timer is made, so filling it costs the player no time. A
    // continued game gets its board from continueGame instead.
    if (!setup.continueData) {
        co_await fillGrid(true, false);
        sendStartEvent(setup);
    }

    gameSessionStartTime = GameTimer::SSSS();
    if (gameType != GameType::WORD_COUNT) {
        gameTimer.emplace(Score::TIMED_GAME_SECONDS);
        // The intro may still be playing, and a new timer knows nothing of the holds taken before
        // it existed.
        applyClockHolds();
    }
    if (setup.continueData) {
        co_await continueGame(setup.continueData);
    } else if (isFTUE()) {
        ftue->startLesson(ftueNumber);
    } else {
        saveProgress();
    }
}

// The fields come first because the later steps read them: setUpPanel goes by gameType,
// seedStreams and resetCounters by ftueNumber.
void Game::prepareGame(const GameSetup& setup) {
    matchId = setup.matchId;
    gameType = setup.gameType;
    ftueNumber = setup.ftueNumber;
    isOffline = setup.isOffline;
    isReplay = setup.replayMoves.has_value();
    replayMoves = setup.replayMoves.value_or(std::vector<JSON>());
    replayFriend = setup.replayFriend;
    replayMask->setEnabled(isReplay);

    LayoutPass::runNow(node());
    Block::initForGameStart();
    setUpPanel();
    setUpHints();
    wireMeters();
    // In a continued game the three streams are still null during the steps below, so none of
    // those steps may draw from them.
    if (!setup.continueData) {
        seedStreams(setup.rngSeedString);
    }
    createBlockHighlights();
    setUpRacks();
    setUpOverlays();
    resetCounters();
    grid->init();
    setSwapHintTimer();
    ftue->init(isFTUE());

    if (isFTUE()) {
        introAnimation->setActive(false);
    } else {
        introAnimation->setGameTypeIcon(gameType);
    }
}

void Game::setUpPanel() {
    WordCountTimedTypeUI& scored = *wordCountTimedUI;
    const bool isRace = gameType == GameType::PROGRESSIVE_RACE;
    ui = isRace ? Ref<GameTypeUI>(progressiveRaceUI) : Ref<GameTypeUI>(wordCountTimedUI);
    // Both panels are visited, so the one not in use is switched off as well.
    for (const Ref<GameTypeUI>& panel : {Ref<GameTypeUI>(wordCountTimedUI), Ref<GameTypeUI>(progressiveRaceUI)}) {
        panel->topParent->setActive(panel == ui);
        panel->pencilSection->setActive(panel == ui);
    }

    scored.endGameWarning->setAlpha(0);
    scored.wordsLeftMeter->setActive(gameType == GameType::WORD_COUNT);
    scored.trashTileIconsParent->setActive(gameType == GameType::WORD_COUNT);
    scored.timedScoreElements->setActive(gameType == GameType::TIMED);
    // The timer does not exist yet, so the full time is written here for the player to see until
    // updateClock takes over.
    scored.timerLabel->setText(Common::secondsFormatted(Score::TIMED_GAME_SECONDS, true));
    if (isRace) {
        setProgressiveWordLength(Score::FIRST_RACE_WORD_LENGTH);
        progressiveRaceUI->timeLabel->setText(Common::secondsFormatted(0, false));
    }
}

// All three streams come from the one seed, so that it alone decides the game.
void Game::seedStreams(const std::string& seed) {
    const auto createStream = [this](const std::string& text) -> std::unique_ptr<Randomizer> {
        if (isFTUE()) {
            return std::make_unique<HashRandomizer>(text);
        }
        return std::make_unique<LinearCongruentialRandomizer>(text);
    };
    // The upper bound follows the generator in use, as lessons draw from a HashRandomizer and
    // other games from a LinearCongruentialRandomizer.
    const int greatestDraw = isFTUE() ? HashRandomizer::MAX_VALUE : std::numeric_limits<int>::max();

    // The order of these draws is part of what a seed means. If the first two draws of rng are 5
    // and 9, the letters are seeded from the SHA-256 of "Letter 5" and the bonuses from that of
    // "Letter Bonus 9". Another draw in between would change the game that a seed gives.
    rng = createStream(seed);
    letterRng = createStream(Common::sha256(fmt::format("Letter {0}", rng->getNextValue(0, greatestDraw))));
    letterBonusRng = createStream(Common::sha256(fmt::format("Letter Bonus {0}", rng->getNextValue(0, greatestDraw))));
}

void Game::setUpRacks() {
    wordRack->wordUpdateCallback = {this, &Game::wordChanged};
    wordRack->reset(true);
    letterRack->reset(true);
    refreshPossibleWords();
    enableGameButtons(false);
    // Reports the empty word by hand, so that what depends on the word starts out in step with the
    // empty rack.
    wordChanged("", 0);
}

void Game::setUpOverlays() {
    Node& layer = *Layers::uiParent(Layers::UI::UI_2);
    foregroundElements->setParent(layer);
    foregroundElements->setSiblingIndex(0);
    iceBreakFxParent->setActive(true);
}

void Game::resetCounters() {
    setWilds(0);
    setTrashedTileCount(0);
    // Lesson 1 starts with 3 words to play; the other lessons and real games start with
    // WORD_START_COUNT.
    setWordsRemaining(ftueNumber == 1 ? FIRST_LESSON_WORD_COUNT : Score::WORD_START_COUNT);
    refreshScoreLabel();
    refreshWordMultiplierLabel(wordMultiplier);
}

void Game::playIntro(const GameSetup& setup) {
    // Taken before either animation starts and let go by introAnimFinished. Each way out of this
    // method must pass on onFinished, or the clock of a timed game would never start.
    setIsTimerPaused(true, ClockHold::INTRO);
    const Callback<> onFinished{this, &Game::introAnimFinished};
    const bool isNewGame = !setup.continueData;
    // A continued match takes the path without an opponent, and without the "Good Luck" call.
    if (isNewGame && !matchId.empty()) {
        introAnimation->playNewOpponent(IngameMenuDialog::opponentFriend, onFinished, setup.isRematch);
        return;
    }
    if (isNewGame) {
        Sound::play("Good Luck");
    }
    introAnimation->playNoOpponent(onFinished);
}

} // namespace brackwell
