// The board's answer to a move: matches burst and pay out, the gaps refill, and so on until nothing matches.
#include "common/random/Randomizer.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/meters/BenefitPlusInfo.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameTypeUI.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

#include <algorithm>

namespace brackwell {
namespace {

// Also separates the steps of a cascade: checkForMatches() waits this long between a burst and its
// refill.
constexpr float CASCADE_BATCH_DELAY = 0.25f;
constexpr int SMALLEST_MATCH_SOUND = 3;
constexpr int GREATEST_MATCH_SOUND = 8;
constexpr int SMALLEST_COMBO_SOUND = 3;
constexpr int GREATEST_COMBO_SOUND = 6;

// A streak of 2 stays silent, 3 to 5 have a sound each, and 6 or more share one.
void playComboSound(int streak) {
    if (streak >= GREATEST_COMBO_SOUND) {
        Sound::play("Combo 6+");
    } else if (streak >= SMALLEST_COMBO_SOUND) {
        Sound::play(fmt::format("Combo {0}", streak));
    }
}

} // namespace

// What one batch of books has given so far.
struct Game::Payout {
    struct FedMeter {
        Ref<CollectionMeter> meter;
        BenefitPlusInfo info;
    };

    // In the order in which they were first fed.
    std::vector<FedMeter> fedMeters;
    // Launch number of the next letter or free tile, so that those of one batch leave one after
    // another: two letters and a free tile get 0, 1 and 2.
    int flyDelay = 0;
    bool hasFreeTile = false;

    void noteFeeding(CollectionMeter* meter, const Block& block) {
        auto fed = std::ranges::find_if(fedMeters, [=](const FedMeter& entry) { return entry.meter == meter; });
        if (fed == fedMeters.end()) {
            // insert() returns an iterator to the new entry, so `fed` is valid below even if the
            // vector has moved its storage.
            fed = fedMeters.insert(fed, {meter, BenefitPlusInfo(static_cast<BenefitPlus::Type>(block.type))});
        }
        fed->info.addPosition(block.node().worldPosition());
    }
};

// Calls checkForMatches(), which calls back here while there are matches. Those inner calls pass
// false for `doFinishGridAction`, so a cascade of any length is finished once, by whoever began
// it.
Task<> Game::fillGrid(bool doFinishGridAction, bool allowInitialMatches) {
    isGridActionOpen = true;
    const Task<> landing = grid->fillGrid(*rng, *letterRng, allowInitialMatches, 1);
    removeLostLetters();
    co_await landing;
    co_await checkForMatches();
    if (doFinishGridAction) {
        finishGridAction();
    }
}

Task<> Game::checkForMatches() {
    // Read again on each pass of a cascade, so the value that finishGridAction() sees belongs to
    // the settled board.
    canMove = grid->checkForMoves();
    if (BlockList matches = grid->getMatchingBlocks(); !matches.empty()) {
        enableGameButtons(false);
        co_await destroyBlocks(std::move(matches), true, 0, CASCADE_BATCH_DELAY);
        co_await fillGrid(false, true);
        co_return;
    }
    // A streak of 0 with a swap still remembered means that the swap burst nothing, since
    // destroyBlocks() raises the streak for every rewarded batch.
    if (comboStreak == 0 && lastSwap1) {
        revertSwap();
    }
    co_await nextFrame();
}

// Without bonuses, as in writer's block, nothing is paid, the streak stays as it was, and the
// letters on the books leave the game. `blockDelay` passes after each book, `batchDelay` once at
// the end.
Task<> Game::destroyBlocks(BlockList blocks, bool shouldGiveBonuses, float blockDelay, float batchDelay) {
    isGridActionOpen = true;
    hideSwapHintIndicator();
    restartSwapHintTimer();

    // The first rewarded batch of a move brings the streak to 1, which is no combo. The second
    // brings it to 2, and from then on each batch earns a wild point.
    const bool isCombo = shouldGiveBonuses && ++comboStreak > 1;
    if (isCombo) {
        wildMeter->addPoints(1);
        const Vec3 middle = blocks.at(blocks.size() / 2)->node().worldPosition();
        createBenefitPlus(BenefitPlus::Type::WILD, middle, wildMeter->node(), true);
    }
    // The size counts repeated listings too, so a row and a column of three that share a book
    // sound like a match of 6, not 5.
    playMatchSound(static_cast<int>(blocks.size()));

    Payout payout;
    for (const Ref<Block>& block : blocks) {
        // A book that is listed again has gone by then.
        if (!block) {
            continue;
        }
        if (shouldGiveBonuses) {
            // Payment comes before destruction, because it reads the book's letter, type and
            // position.
            payForBlock(*block, payout);
        } else if (block->letter) {
            removeLetterFromGame(block->letter);
        }
        grid->destroyBlock(*block, true);
        if (blockDelay > 0) {
            co_await waitSeconds(blockDelay);
        }
    }
    refreshPossibleWords();

    // In a combo without block delays, the wild benefit above has already had the sound. Otherwise
    // the first meter takes it, and std::exchange leaves the rest silent.
    bool isSoundDue = !isCombo || blockDelay > 0;
    for (const auto& [meter, info] : payout.fedMeters) {
        createBenefitPlus(info.type, info.positions[info.positions.size() / 2], meter->node(),
                          std::exchange(isSoundDue, false));
    }
    if (batchDelay > 0) {
        co_await waitSeconds(batchDelay);
    }
}

void Game::payForBlock(Block& block, Payout& payout) {
    for (CollectionMeter* meter : ui->collectionMeters) {
        if (meter == specialModeCollectionMeter) {
            continue;
        }
        if (meter->blockType == BlockType::ANY) {
            // Such a meter counts every book but shows no benefit, so it is not noted in the
            // payout.
            meter->addPoints(1);
        } else if (meter->blockType == block.type) {
            meter->addPoints(1);
            payout.noteFeeding(meter, block);
        }
    }
    if (block.letter) {
        createLetterTile(block.letter, block.node().worldPosition(), payout.flyDelay++);
    }
    if (block.type == BlockType::FREE && (gameType == GameType::WORD_COUNT || gameTimer)) {
        createFreeTile(block, payout.flyDelay++);
        payout.hasFreeTile = true;
    }
    if (gameType == GameType::TIMED && payout.hasFreeTile) {
        Sound::play("Free Time");
    }
}

// Limited to the sounds that exist: a batch of 12 plays "Match 8".
void Game::playMatchSound(int blockCount) {
    Sound::play(fmt::format("Match {0}", std::clamp(blockCount, SMALLEST_MATCH_SOUND, GREATEST_MATCH_SOUND)));
}

void Game::finishGridAction() {
    isRevertingInvalidMove = false;
    lastSwap1 = lastSwap2 = nullptr;
    playComboSound(std::exchange(comboStreak, 0));
    // A board without a move stays closed here. resetGrid() ends in fillGrid(true, ...), which
    // comes back to this method and opens the board once a move exists.
    if (!canMove && !isGameOver) {
        resetGrid();
        return;
    }
    isGridActionOpen = false;
    enableGameButtons(true);
    setMaxTilesNotification();
    enableTileInteraction(true, false);
}

} // namespace brackwell
