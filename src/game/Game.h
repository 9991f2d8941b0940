// The controller of the word-block game: one component on the game screen, which holds all state of the running
// game. Its work is divided among files named by job, and each section below says which.
#pragma once

#include "common/time/GameTimer.h"
#include "engine/core/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/SpecialMode.h"
#include "game/board/BlockType.h"
#include "game/meters/BenefitPlus.h"

#include <array>
#include <map>
#include <set>

namespace brackwell {

class Animator;
class Block;
class BlockGrid;
class BombFX;
class BonusTile;
class Button;
class CollectionMeter;
class Dictionary;
class FadingUI;
class Friend;
class FTUE;
class GameIntroAnimation;
class GameTypeUI;
class HitArea;
class Image;
class JSON;
class Label;
class Letter;
class LetterTile;
class ParticleSystem;
class ProgressiveRaceTypeUI;
class Rack;
class Randomizer;
class ScoringAnimation;
class WordCountTimedTypeUI;
enum class GameType;
struct GameSetup;
struct PossibleWord;
struct PlayedWord;
struct GameScore;

class Game final : public Component, public DragHandler, public PointerDownHandler, public PointerUpHandler {
public:
    using SpecialMode = brackwell::SpecialMode;

    // What may keep the clock of a timed game or a race standing. It runs when nothing does.
    enum class ClockHold { INTRO, DIALOG, BACKGROUND, SCORING, BOMB, WRITERS_BLOCK, WORD_HINT };

    static constexpr int SWAP_HINT_DELAY_MAX = 5;
    static constexpr int MAX_POSSIBLE_WORDS_DISPLAY = 10;
    static constexpr float FREEZE_ANIM_TIME = 0.75f;
    static constexpr float DRAG_TWEEN_TIME = 1.5f;
    static constexpr Color halfAlpha{1, 1, 1, 0.5f};
    static constexpr std::array<std::string_view, 3> gameTypeNames{"Word Count", "Timed", "Progressive Race"};

    static inline Ref<Game> instance;
    // From the creation of a game screen until its clean-up.
    static inline bool isInProgress = false;
    static inline int swapHintDelaySeconds = SWAP_HINT_DELAY_MAX;
    static inline int WORD_HINTS_PRIZE = 0;

    Game();
    ~Game() override;

    // === The game as a whole: Game.cpp, GameStart.cpp, GameClock.cpp

    // Called once, right after creation.
    Task<> startGame(GameSetup setup);
    void introAnimFinished();
    // Ends the game the first time that its end condition is met.
    bool checkGameOver();
    void cleanup();

    bool isFTUE() const { return ftueNumber > 0; }
    float gameSessionAge() const { return GameTimer::SSSS() - gameSessionStartTime; }
    bool isTimerPaused() const { return gameTimer && gameTimer->isPaused(); }
    // Takes or lets go one hold on the clock; the others stay.
    void setIsTimerPaused(bool isPaused, ClockHold hold);
    // Brings the timer in line with the holds, after it has been made or restarted.
    void applyClockHolds();

    int wordsRemaining() const { return _wordsRemaining; }
    void setWordsRemaining(int value);
    int wilds() const { return _wilds; }
    void setWilds(int value);
    int trashedTileCount() const { return _trashedTileCount; }
    void setTrashedTileCount(int value);
    void refreshScoreLabel();

    GameType gameType{};
    std::string matchId;
    int ftueNumber = 0;
    bool isOffline = false;
    bool isGameOver = false;
    // A race sets it at its end, to the time in hundredths of a second.
    int score = 0;
    float wordMultiplier = 1;
    std::optional<GameTimer> gameTimer;
    // The streams of the books, of their letters and of the word row's bonuses.
    std::unique_ptr<Randomizer> rng, letterRng, letterBonusRng;

    // The panel of this game's type: one of the next two.
    Ref<GameTypeUI> ui;
    Ref<WordCountTimedTypeUI> wordCountTimedUI;
    Ref<ProgressiveRaceTypeUI> progressiveRaceUI;
    Ref<GameIntroAnimation> introAnimation;
    Ref<FTUE> ftue;
    Ref<Node> threeD;
    // The parent for whatever flies across the screen: over the board and the racks, and scaled like them.
    Ref<Node> flightLayer;
    Ref<Node> foregroundElements;

    // === The board: board/GameSwaps.cpp, GameCascade.cpp, GameSwapHint.cpp, GameWritersBlock.cpp, GameCheats.cpp

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    // Commits the swap of the two highlighted books. It does not read the event.
    void onPointerUp(const PointerEvent& event) override;
    Block* firstHighlightBlock() const { return _firstHighlightBlock; }
    void setFirstHighlightBlock(Block* block);
    Block* secondHighlightBlock() const { return _secondHighlightBlock; }
    void setSecondHighlightBlock(Block* block);
    bool isGridInteractible() const;
    void enableGridInteraction(bool isEnabled) { _isGridInteractible = isEnabled; }

    // One step of a cascade and, through its refill, all that follow.
    Task<> checkForMatches();
    // A book may be listed more than once.
    Task<> destroyBlocks(std::vector<Ref<Block>> blocks, bool shouldGiveBonuses, float blockDelay, float batchDelay);
    Task<> fillGrid(bool doFinishGridAction, bool allowInitialMatches);
    // Closes a swap, a benefit or a fill: gives the player the board back, or resets a board that has no move.
    void finishGridAction();
    static void playMatchSound(int blockCount);
    Task<> resetGrid();
    // A swap, a cascade or a reset is under way.
    bool isGridBusy() const { return isGridActionOpen; }

    void setSwapHintTimer();
    void restartSwapHintTimer();
    void hideSwapHintIndicator();

    Task<> fillGridWithTestBlocks(bool doFinishGridAction);
    void createCheatLetters(std::string_view word);

    Ref<BlockGrid> grid;

    // === Letters, words, freeze and trash: letters/

    void addLetterToGame(const Letter* letter);
    void removeLetterFromGame(const Letter* letter);
    int getLetterCount(const Letter* letter) const;
    // Takes the letters that found the racks full out of the count. Runs once each refill has drawn its books.
    void removeLostLetters();
    // The letter rack's, and then the word rack's.
    std::vector<Ref<LetterTile>> getAllLetterTiles() const;
    bool hasMaxTiles() const;
    // `flyDelay` is the tile's place among those of one batch.
    LetterTile* createLetterTile(const Letter* letter, Vec3 tilePos, int flyDelay);
    void createFreeTile(const Block& block, int flyDelay);
    void randomLetterMultiplier();
    void createLetterBonusTile(Vec3 flyFromPosition);

    void setProgressiveWordLength(int length);
    void refreshPossibleWords();
    int possibleWordCount() const;
    // An empty word stands for the word rack's.
    void updatePlayButton(std::string word);
    void wordChanged(const std::string& word, int wordScore);
    void playWordClicked();
    void playWord();
    void finishScoringAnimation(int wordLength);

    void shuffleClicked();
    void recallClicked();
    void moveWordClicked(int dir);
    void setIsTileDragged(bool isDragged);

    // Freezes or thaws the board, by how full the racks are.
    void setMaxTilesNotification();
    void freezeButtons(bool shouldFreeze);
    void dropTileOnTrash(LetterTile* tile);
    void trashTile(LetterTile& tile);

    void refreshWordHint();
    void wordHintsClicked();
    void setLetterTileWild(LetterTile& changingLetterTile, const std::string& letter, bool doSound);
    // Reads "letter", and the Ref<LetterTile> "changingLetterTile".
    void pickLetterCallback(const Dictionary& dialogArgs);

    void dismissRackHint() { rackHint->setActive(false); }
    void dismissTrashHint() { trashHint->setActive(false); }
    void dismissWordHintHint() { wordHintHint->setActive(false); }

    std::map<const Letter*, int> letterCount;
    std::vector<PossibleWord> possibleWords;
    std::vector<PlayedWord> playedWords;
    int progressiveWordLength = 0;
    bool isFrozen = false;
    bool didFreezeVoice = false;
    int wordsStartedFirstOnSpace = 0;
    bool didShowRackHint = false;
    bool didShowTrashHint = false;
    bool didShowWordHintHint = false;
    GameTimer trashHintTimer{3};
    int trashHintCount = 0;

    Ref<Rack> wordRack, letterRack;
    Ref<Node> trash;
    std::vector<Ref<HitArea>> letterDropTargets;
    Ref<Node> letterTileTemplate, bonusTileTemplate, freeTileTemplate;
    Ref<Button> playButton;
    Ref<ParticleSystem> playWordParticles;
    Ref<ScoringAnimation> scoringAnimation;
    Ref<Node> wordHintButton;
    Ref<Label> wordHintLabel;
    Ref<Image> freezeImage;
    Ref<Node> iceBreakFxParent;
    std::vector<Ref<ParticleSystem>> iceBreakParticles;
    std::vector<Ref<Animator>> iceBreakAnimators;
    Ref<Node> rackHint, trashHint, wordHintHint;

    // === Meters, benefits and special modes: meters/

    // Hands every meter its callbacks, at the start of a game.
    void wireMeters();
    bool isSpecialMode() const { return specialModeCollectionMeter.get() != nullptr; }
    void collectionMeterClicked(CollectionMeter& meter);
    void wildButtonClicked();
    void trashTouched();
    void startSpecialMode(SpecialMode mode);
    void endSpecialMode(bool wasCancelled);
    void enableGameButtons(bool isEnabled);
    void enableTileInteraction(bool isEnabled, bool isDraggingTile);
    void addWordMultiplier(float addAmount, bool showSparkles);
    // What the multiplier would be; nothing changes.
    float addWordMultiplier(float addAmount) const { return wordMultiplier + addAmount; }
    void refreshWordMultiplierLabel(float displayedMultiplier);
    void createBenefitPlus(BenefitPlus::Type type, Vec3 startPosition, const Node& flyToTransform, bool playSound);
    // One book from anywhere on the board, which must not be empty.
    std::vector<Ref<Block>> getRandomBonusBlock() const;

    Ref<CollectionMeter> specialModeCollectionMeter;
    bool isDraggingBenefit = false;
    bool isGameButtonsEnabled = true;

    Ref<CollectionMeter> rowMeter, columnMeter, bombMeter, wildMeter, increaseWildsOverlayMeter;
    Ref<Node> wildButton;
    Ref<Label> wildCountLabel;
    std::vector<Ref<Button>> gameButtons;
    Ref<BenefitPlus> benefitPlusTemplate;
    Ref<BombFX> bombFX;
    Ref<ParticleSystem> rowPickedParticles, columnPickedParticles;
    Ref<FadingUI> benefitOverlayFader;
    Ref<Label> benefitOverlayLabel;

    // === Saving, replays, the menu and the end: flow/, replay/

    // Bonuses, free tiles and letters lost to the trash count too.
    bool isAnyTileFlying() const;
    // A meter is about to fire, or a bonus or a free tile is on its way.
    bool isRewardInFlight() const;
    void saveProgress();
    // A snapshot that can't be used is deleted, and the game is left.
    Task<> continueGame(JSON data);
    void endGame(bool didAbandon);
    void menuButtonClicked();
    void settingsClicked();
    void pauseChanged(bool isPaused);
    static Task<> returnToMainMenu();

    bool shouldSaveReplay() const;
    // Keeps one of ReplayMove's records, if this game is being recorded.
    void recordMove(Dictionary move);
    Task<> doNextReplayMove();

    std::shared_ptr<GameScore> newScore;
    bool didReportResult = false;
    bool isPendingMatchFinishedCall = false;
    bool isReplay = false;
    // The moves recorded in this game, and those of a replay that are still to come.
    std::vector<Dictionary> moves;
    std::vector<JSON> replayMoves;
    std::shared_ptr<Friend> replayFriend;
    GameTimer replayTimer{0.5};
    bool isBusyReplayingMove = false;
    Ref<HitArea> replayMask;

private:
    DESCRIBED;

    // --- The game as a whole

    void awake() override;
    void update() override;
    void prepareGame(const GameSetup& setup);
    void setUpHints();
    void setUpPanel();
    void seedStreams(const std::string& seed);
    void setUpRacks();
    void setUpOverlays();
    void resetCounters();
    void playIntro(const GameSetup& setup);
    void updateClock();
    void announceTime(float secondsRemaining);
    void updateTrashHint();
    void updateReplay();

    int _wordsRemaining = 0;
    int _wilds = 0;
    int _trashedTileCount = 0;
    std::set<ClockHold> clockHolds;
    int lastWholeSecondsRemaining = 0;
    float gameSessionStartTime = 0;
    bool lastGridIsReady = false;

    // --- The board

    struct Payout;

    void createBlockHighlights();
    void updateBlockHighlighters();
    Block* getAdjacentBlock(Vec2 pointer);
    Task<> finishSwapping();
    void revertSwap();
    void payForBlock(Block& block, Payout& payout);
    void updateSwapHintIndicator();
    std::vector<Ref<Block>> blocksToIndicate() const;
    void readDeveloperKeys();

    static inline float highlighterHue = 0;

    Ref<Node> blockHighlightTemplate;
    Ref<Node> firstBlockHighlight, secondBlockHighlight;
    Ref<Node> swapHintIndicator;
    Ref<Animator> writersBlock;
    Ref<Block> _firstHighlightBlock, _secondHighlightBlock;
    Ref<Block> lastSwap1, lastSwap2;
    std::optional<GameTimer> swapHintTimer;
    Vec2 gridMouseDownPos{0};
    // The batches of books that have paid out in this grid action.
    int comboStreak = 0;
    int gridResetsUnderWay = 0;
    bool _isGridInteractible = false;
    bool isGridActionOpen = true;
    bool isSwipingBlocks = false;
    bool isRevertingInvalidMove = false;
    bool canMove = true;

    // --- Letters, words, freeze and trash

    void finishFreeTileFly(Node& freeTile);
    int requiredWordLength() const;
    void playWordConfirmCallback(const Dictionary& dialogArgs);
    void noteWhereWordStarts(int wordLength);
    void showRackHintIfDue(bool hasBonus);
    void advanceRace();
    void animateFreeze(bool isOn);
    void trashTileConfirmed(const Dictionary& dialogArgs);
    void retireTrashHint();
    void wordHintsConfirmed(const Dictionary& dialogArgs);
    void wordHintsResponse(const JSON& reply, bool isSuccessful);
    void wordHintsDialogCallback(const Dictionary& dialogArgs);
    void layOutWord(const PossibleWord& chosen);

    std::vector<const Letter*> lostLetters;
    int freeTilesInFlight = 0;

    // --- Meters, benefits and special modes

    // False for a mode that gives no reward but waits for the player.
    bool giveReward(SpecialMode mode);
    void wordMultiplierFilledPreCallback(CollectionMeter& meter);

    bool beginDragRow();
    bool beginDragColumn();
    bool beginDragBomb();
    bool beginDragWild();
    void endDragRow(const PointerEvent&) { endDragDestroyBenefit(*rowMeter); }
    void endDragColumn(const PointerEvent&) { endDragDestroyBenefit(*columnMeter); }
    void endDragBomb(const PointerEvent&) { endDragDestroyBenefit(*bombMeter); }
    void endDragWild(const PointerEvent&);
    bool canDragDestroyBenefit(const CollectionMeter& meter) const;
    bool beginDragDestroyBenefit(const CollectionMeter& meter, std::string prompt);
    void startBenefitDrag(std::string prompt);
    void endDragDestroyBenefit(CollectionMeter& meter);
    void chooseBenefitBlock(SpecialMode specialMode);
    Task<> destroySpecialBlocksDelayed(std::vector<Ref<Block>> blocks);
    Task<> bombBlock(Block& block);
    // Whether the ice catches touches, or lets a dragged benefit through to the books.
    void setFreezeTarget(bool isTarget);

    // --- Saving, replays, the menu and the end

    // A reward in flight, or anything else that flies between the pieces.
    bool isRewardPending() const;
    // Whether a move made now would overtake a reward that comes before it in the replay.
    bool isTooEarlyToRecord() const;
    // Makes the move once the rewards have landed. Till then the screen takes no touches.
    Task<> holdMove(Callback<> move);
    Dictionary takeSnapshot() const;
    bool canContinueFrom(const JSON& data) const;
    void restoreBonuses(const JSON& data);
    void restoreMeters(const JSON& data);
    void restoreProgress(const JSON& data);
    void restoreLetterTiles(const JSON& data);
    void restoreContinuedReplayMove(const std::vector<JSON>& moveJsonArray);

    void finishLesson();
    void reportGameResult();
    void gameOverDialogCallback(const Dictionary& dialogArgs);
    void ratingDialogClosed(const Dictionary& dialogArgs);

    void menuDialogCallback(const Dictionary& dialogArgs);
    void abandonGameConfirmed(const Dictionary& dialogArgs);
    void settingsDialogCallback(const Dictionary& dialogArgs);
    bool isMatchFinishedCallback(const std::string& requestData, const JSON& response, bool isSuccessful);

    Task<> replaySwap(JSON move);
    Task<> replayWord(JSON move);
    Task<> replayWild(JSON move);
    Task<> replayTrash(JSON move);
    Task<> replayBenefitBlock(JSON move);
    LetterTile* findLetterTile(const JSON& move) const;

    // The game is being rebuilt from a snapshot, or is on its way out: it is in no state to be saved.
    bool isContinuing = false;
    bool isLeaving = false;
};

} // namespace brackwell
