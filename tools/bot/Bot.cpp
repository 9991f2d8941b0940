/*
 * Plays a game by gestures sent through the driver, while reading the state of the board and racks
 * straight from the running Game. Each turn makes one move, trying a word first, then a benefit,
 * and last a trashed tile or a swap. After a move the driver settles, so that the next choice sees
 * a board at rest. Moves are checked by their effect on the game, and one that had none raises a
 * DriverError, unless the game has ended meanwhile.
 */
#include "bot/Bot.h"

#include "bot/BoardTactics.h"
#include "driver/Driver.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/letters/WordList.h"
#include "game/meters/CollectionMeter.h"
#include "online/scores/GameType.h"
#include "online/scores/PlayedWord.h"
#include "presentation/dialogs/Dialog.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

using BoardTactics::targetOf;

// Several times what any game needs.
constexpr int MAX_TURNS = 3000;
// A plain player looks for a word with this many tiles, and is content with this many letters.
constexpr int PLAIN_TILES = 6;
constexpr int PLAIN_WORD_LENGTH = 4;
// A careful one would rather trash a tile than play a shorter word.
constexpr int CAREFUL_WORD_LENGTH = 6;
// More wilds than this find no better words, and make the search slow.
constexpr int MAX_WILDS_IN_WORD = 3;

// Looks the game up afresh on each call, so no reference is held from one move to the next.
Game& game() {
    if (!Game::instance) {
        throw DriverError("the bot has no game to play");
    }
    return *Game::instance;
}

// Joins the overload for cells brought in above. The tile's rack and slot are read at the time of
// the call, so a target has to be made anew once tiles have moved.
std::string targetOf(const LetterTile& tile) {
    return fmt::format("{0}:{1}", tile.rack == game().wordRack ? "word" : "rack", tile.rackSlot);
}

void require(bool didWork, const std::string& move) {
    if (!didWork) {
        throw DriverError("the bot failed to " + move);
    }
}

char letterOf(const LetterTile& tile) {
    return tile.letter()->letter.front();
}

// Rare letters and repeated ones keep a rack from making words, and so do too many or too few vowels.
int awkwardness(const LetterTile& tile, const std::vector<Ref<LetterTile>>& tiles) {
    // The highest figure is trashed first. Copies include the tile itself. With five vowels on the
    // rack, two of them E, a one-point E comes to 1 + 6 + 4 = 11, and a lone one-point consonant
    // to 1 + 3 - 4 = 0. INT_MIN keeps a wild until nothing else is left.
    const auto isVowel = [](const LetterTile* other) { return std::strchr("AEIOU", letterOf(*other)) != nullptr; };
    const auto vowels = static_cast<int>(std::ranges::count_if(tiles, isVowel));
    const auto copies = static_cast<int>(std::ranges::count(tiles, tile.letter(), &LetterTile::letter));
    const int glut = isVowel(&tile) ? vowels - 3 : 3 - vowels;
    return tile.isWild() ? INT_MIN : tile.points() + 3 * copies + 2 * glut;
}

// The tile for each letter of the word. Where a wild stands in, that is a tile which is yet to be changed.
std::vector<Ref<LetterTile>> tilesFor(const std::string& word) {
    // Taken tiles leave this list, so none serves two letters of a word.
    std::vector<Ref<LetterTile>> spare = game().getAllLetterTiles();
    std::vector<Ref<LetterTile>> chosen(word.size());
    const auto assign = [&](auto suits) {
        for (std::size_t index = 0; index < word.size(); ++index) {
            const auto tile = std::ranges::find_if(spare, [&](const auto& each) { return suits(*each, word[index]); });
            if (!chosen[index] && tile != spare.end()) {
                chosen[index] = *tile;
                spare.erase(tile);
            }
        }
    };
    // Exact letters go first, or a later pass could take a tile that another letter needs. Lower
    // case in the word marks a wild and matches no tile here: in "qUIZ" the q waits for a wild
    // tile, or failing that for any spare one, which spell() then has changed.
    assign([](const LetterTile& tile, char letter) { return !tile.isWild() && letterOf(tile) == letter; });
    assign([](const LetterTile& tile, char) { return tile.isWild(); });
    assign([](const LetterTile&, char) { return true; });
    return chosen;
}

} // namespace

Bot::Style Bot::styleNamed(const std::string& name) {
    if (name != "plain" && name != "careful") {
        throw DriverError("the bot's style is either plain or careful");
    }
    return name == "plain" ? Style::PLAIN : Style::CAREFUL;
}

// The limit counts from this call, not from the start of the tally: with 12 words behind it and a
// limit of 5, play stops at 17. A limit of 0 takes no turn.
void Bot::play(int wordLimit) {
    const int wordsBefore = tally.words;
    driver.settle();
    for (int turn = 0; tally.words - wordsBefore < wordLimit && takeTurn(); ++turn) {
        require(turn < MAX_TURNS, "finish the game");
    }
}

void Bot::leave() {
    driver.choose("text:Continue");
    if (driver.dialogs() == Words{"Rating Dialog"}) {
        driver.choose("node:Close Button");
    }
    require(!Game::isInProgress, "leave the game");
}

// Returns whether the game goes on. Full racks freeze the board, so the last resort is then to
// trash a tile, since no swap would work.
bool Bot::takeTurn() {
    if (game().isGameOver) {
        return false;
    }
    dismissBubbles();
    if (!tryWord() && !tryBenefit()) {
        game().hasMaxTiles() ? trashWorstTile() : swapBooks();
    }
    return !game().isGameOver;
}

void Bot::dismissBubbles() {
    for (const Node* bubble : {game().rackHint.get(), game().trashHint.get(), game().wordHintHint.get()}) {
        if (bubble->isActive()) {
            // Presses the bubble's first button, so an active bubble must have one.
            driver.choose(ScreenQueries::targetAt(bubble->getComponentsInChildren<Button>().front()->node()));
        }
    }
}

void Bot::confirmQuestion() {
    driver.settle();
    // Not every move raises a question, so no dialog is no failure. Once the game is over, a
    // dialog is not taken for the question.
    if (Dialog::isShowing() && !game().isGameOver) {
        driver.choose("text:Yes");
    }
}

// The clock of a timed game may run out in the middle of any move, which then can't be expected to work.

void Bot::swapBooks() {
    std::vector<BoardTactics::Swap> swaps = BoardTactics::findSwaps(*game().grid);
    require(!swaps.empty(), "find a swap");
    std::ranges::shuffle(swaps, random);
    // The first of equals wins, so the shuffle also settles ties at random for a careful player.
    const BoardTactics::Swap swap =
        style == Style::CAREFUL ? std::ranges::max(swaps, {}, &BoardTactics::Swap::worth) : swaps.front();

    driver.drag(targetOf(swap.from), targetOf(swap.to));
    // Has to come before settling: a busy grid is the sign that the swap took, and it is gone once
    // the board is at rest.
    require(game().isGameOver || game().isGridBusy(), "swap " + targetOf(swap.from) + " with " + targetOf(swap.to));
    driver.settle();
    ++tally.swaps;
}

bool Bot::tryBenefit() {
    // With full racks a careful player passes here and takeTurn() goes on to trash a tile; a plain
    // one still uses the benefit.
    if (style == Style::CAREFUL && game().hasMaxTiles()) {
        return false;
    }
    const std::pair<std::string, const CollectionMeter*> meters[] = {
        {"row", game().rowMeter}, {"column", game().columnMeter}, {"bomb", game().bombMeter}};
    // The first full meter in the order row, column, bomb is used, and the others wait for a later
    // turn.
    for (const auto& [name, meter] : meters) {
        if (!meter->isActiveFromFull()) {
            continue;
        }
        std::vector<BoardTactics::Aim> aims = BoardTactics::findAims(*game().grid, meter->specialMode);
        std::ranges::shuffle(aims, random);
        const BoardTactics::Aim aim =
            style == Style::CAREFUL ? std::ranges::max(aims, {}, &BoardTactics::Aim::worth) : aims.front();

        driver.drag("meter:" + name, targetOf(aim.cell));
        require(game().isGameOver || game().isGridBusy(), "drop the " + name + " on " + targetOf(aim.cell));
        driver.settle();
        ++tally.benefits;
        return true;
    }
    return false;
}

void Bot::trashWorstTile() {
    const std::vector<Ref<LetterTile>> tiles = game().getAllLetterTiles();
    const Ref<LetterTile> worst =
        std::ranges::max(tiles, {}, [&](const LetterTile* tile) { return awkwardness(*tile, tiles); });
    driver.drag(targetOf(*worst), "trash");
    confirmQuestion();
    // The reference reads as null once its tile is destroyed, which is the proof that the trash
    // took it.
    require(game().isGameOver || !worst, "trash a tile");
    ++tally.trashes;
}

// Gives nothing when it is better to go on collecting or to trash a tile. Only reads the game;
// tryWord() does the playing.
std::optional<PossibleWord> Bot::chooseWord() const {
    const Game& current = game();
    const std::vector<Ref<LetterTile>> tiles = current.getAllLetterTiles();
    const bool isRace = current.gameType == GameType::PROGRESSIVE_RACE;
    const bool isCareful = style == Style::CAREFUL;
    // A careful player waits for as many tiles as the letter rack has slots, while a race looks
    // for its word at any number.
    const int tilesWanted = isRace ? 0 : isCareful ? current.letterRack->slotCount() : PLAIN_TILES;
    if (std::ssize(tiles) < tilesWanted) {
        return std::nullopt;
    }

    // A race's wilds are kept for its longest words, unless the rack is full.
    const int wilds = isRace && !current.hasMaxTiles() ? 0 : std::min(current.wilds(), MAX_WILDS_IN_WORD);
    const std::vector<PossibleWord> words =
        WordList::getPossibleWords(tiles, wilds, isRace ? current.progressiveWordLength : 0, current.wordRack);
    if (words.empty()) {
        return std::nullopt;
    }
    const auto wildCount = [](const PossibleWord& word) { return std::ranges::count_if(word.word, ::islower); };
    // The comparison puts the highest score first, so min gives the best-scoring word. Otherwise
    // length decides, then fewer wilds: seven letters with one wild beat six with none, and of two
    // sixes the one without a wild wins.
    PossibleWord best = isCareful && !isRace ? std::ranges::min(words, PossibleWord::sortByScoreDesc)
                                             : std::ranges::max(words, {}, [&](const PossibleWord& word) {
                                                   return std::pair(word.word.size(), -wildCount(word));
                                               });
    if (!isCareful) {
        best.firstRackSlot = 0;
    }

    // The eighth trashed tile costs a word, which only a plain player lets happen; on the last word it is refused.
    const bool isTrashCostly = current.trashedTileCount() == Score::TRASH_TILE_WORD_LOSS_COUNT - 1;
    // A lesson hides the trash until it has been taught.
    const bool mayTrash = current.trash->isActive() && !(isTrashCostly && (isCareful || current.wordsRemaining() == 1));
    // With full racks and no trash to use, a short word is the only way on, so the length no
    // longer matters. Otherwise a careful player's best of five letters is turned down.
    const bool mustPlay = isRace || (current.hasMaxTiles() && !mayTrash);
    const bool isLongEnough = std::ssize(best.word) >= (isCareful ? CAREFUL_WORD_LENGTH : PLAIN_WORD_LENGTH);
    return mustPlay || isLongEnough ? std::optional(best) : std::nullopt;
}

bool Bot::tryWord() {
    const std::optional<PossibleWord> word = chooseWord();
    if (!word) {
        return false;
    }
    const std::size_t wordsBefore = game().playedWords.size();
    spell(*word);
    if (!game().isGameOver) {
        driver.tap("node:Play Word Button");
        confirmQuestion();
    }
    // A longer list of played words is the proof of success. If time ran out while spelling, the
    // count may not have grown, yet the turn is still spent.
    require(game().isGameOver || game().playedWords.size() > wordsBefore, "play " + word->word);
    tally.words += static_cast<int>(game().playedWords.size() - wordsBefore);
    return true;
}

void Bot::spell(const PossibleWord& word) {
    const std::vector<Ref<LetterTile>> tiles = tilesFor(word.word);
    // Each letter goes one slot further: from slot 2, a word of four letters fills word:2 to
    // word:5.
    const int firstSlot = game().gameType == GameType::PROGRESSIVE_RACE ? 0 : word.firstRackSlot;
    for (int index = 0; index < std::ssize(tiles) && !game().isGameOver; ++index) {
        const auto letter = static_cast<char>(std::toupper(word.word[index]));
        if (letterOf(*tiles[index]) != letter) {
            makeWild(*tiles[index], letter);
        }
        driver.drag(targetOf(*tiles[index]), fmt::format("word:{0}", firstSlot + index));
    }
}

// The tally's parity picks the gesture: the first wild is dragged from the meter to the tile, the
// second the other way round. With no wilds in hand only the tile can be dragged.
void Bot::makeWild(const LetterTile& tile, char letter) {
    // Either of the two gestures, where both are open.
    if (game().wilds() > 0 && tally.wilds % 2 == 0) {
        driver.drag("meter:wild", targetOf(tile));
    } else {
        driver.drag(targetOf(tile), "meter:wild");
    }
    driver.settle();
    if (!game().isGameOver) {
        require(driver.dialogs() == Words{"Letter Picker Dialog"}, "open the letter picker");
        driver.choose(std::string("node:Pick ") + letter);
    }
    // The tile is changed in place, so the same reference must now show the new letter.
    require(game().isGameOver || letterOf(tile) == letter, std::string("turn a tile into ") + letter);
    ++tally.wilds;
}

} // namespace brackwell
