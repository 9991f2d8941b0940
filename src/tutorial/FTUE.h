// The tutorial: two scripted lessons, played on the real game screen with fixed boards. Every game has one, and only a
// lesson's game runs it. A lesson is a chain of steps, each of which shows something and waits for the player.
#pragma once

#include "tutorial/LessonStage.h"

#include <map>

namespace brackwell {

class Block;
class BlockGrid;
class CollectionMeter;
class Game;
class ImageFillCollectionMeter;
class RackSlot;
struct BlockEventArgs;
struct Cell;

class FTUE final : public Component {
public:
    using PipkinPosition = brackwell::PipkinPosition;

    // What Pipkin says: the text, the voice clip that speaks it, and where he stands.
    struct Line {
        std::string text;
        std::string soundName;
        PipkinPosition position = PipkinPosition::BOTTOM;
    };

    void init(bool isFTUE);
    void startLesson(int number);
    // The racks have filled up in lesson two.
    void doFreezeReminder();

    bool canInteractWithBlock(const Block* block) const;
    // Between two steps, where the next comes without the player's doing.
    bool isPausing() const { return !isGridInteractible || isWatchingBenefit; }

    // The tutorial's own permission for moves on the board.
    bool isGridInteractible = true;
    bool isHintsButtonVisible = false;
    // The game clears it when a book bursts, a word is played or has been scored, a bonus lands or a tile is trashed.
    bool isWaiting = false;
    bool didTrashTile = false;

    Ref<LessonStage> stage;

private:
    DESCRIBED;

    // --- What the steps are made of: FTUE.cpp

    static Game& game();
    void update() override;
    void blockDestroyed(BlockEventArgs cell);
    void stopLesson();
    void showTrash(bool isShown);
    void lowerAmountToArm(CollectionMeter& meter, int amount);
    void restoreAmountToArm(CollectionMeter& meter);

    // No book can be picked from here until hide(), but for those of a swap step.
    void setPipkinText(const Line& line);
    void hide();
    void highlightGrid();
    void highlightRacks();
    void createPlayButtonHighlight();
    Node& cellAt(Cell cell) const;
    RackSlot* getLetterSlot() const;

    // Shows the line over the darkener until the screen has been touched and let go.
    Task<> explain(Line line);
    // The first two cells are the pair to swap, and the others complete the match.
    Task<> setupBasicSwap(std::vector<Cell> cells, Line line);
    Task<> demonstrateSwap(Node* from, Node* to);
    // Ends when the racks have room again, and the word that made it has been scored.
    Task<> askForWord(Line line);

    Task<> waitForTouch(bool waitForRelease);
    // How long the hand stays away after a touch that did not do what it showed.
    static constexpr float HAND_RETURN_SECONDS = 1.5f;
    // Looks again at each of the game's events, since the one that comes next need not be the one that is meant.
    Task<> waitToContinue(std::function<bool()> hasHappened);
    // Keeps the board as it is while something plays out.
    Task<> pauseFor(Task<> happening);
    Task<> waitForRest();

    // --- LessonOne.cpp

    Task<> doBasicSwap();
    Task<> doLetterSwap();
    Task<> doBoxSwap();
    Task<> doFillRackSwap();
    Task<> doSpellWord();
    Task<> doWordsLeft();
    Task<> doLetterMultiplier();
    Task<> doLetterMultiplier2();
    Task<> doWordMultiplier();
    Task<> doKeepSpellingWords();

    // --- LessonTwo.cpp

    Task<> doRowBenefit();
    Task<> doColumnBenefit();
    Task<> doBombBenefit();
    Task<> doWildBenefit();
    Task<> doTrash();
    Task<> introduceMeter(ImageFillCollectionMeter* meter, Line line);
    Task<> teachBenefit(ImageFillCollectionMeter* meter, Line line, float secondsAfterUse);
    Task<> teachWild();
    Task<> remindOfFreeze();
    bool needsToWaitForInteraction() const;
    bool isPlayerBusy() const;

    Ref<BlockGrid> grid;
    Ref<ImageFillCollectionMeter> rowBenefit, columnBenefit, bombBenefit, wildBenefit;
    Ref<CollectionMeter> letterMultiplierMeter, wordMultiplierMeter;
    Ref<Node> playWordButtonBox, wordsLeftBox;
    Ref<Node> trashIcon, trashTally;
    Ref<Node> wildHint, topHint;

    Task<> lesson;
    Task<> freezeReminder;
    Task<> swapDemonstration;
    std::map<const CollectionMeter*, int> ownAmountsToArm;
    bool isLimitedBlockInteraction = false;
    std::vector<Ref<Block>> interactibleBlocks;
    bool didDestroyBlock = false;
    bool shouldWaitOnFreeze = true;
    bool isWatchingBenefit = false;
};

} // namespace brackwell
