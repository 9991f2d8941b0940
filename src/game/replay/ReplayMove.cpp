/*
 * Builds the dictionary that stands for one move, either from the live board and tiles or from a
 * saved game's JSON. The public functions and restore() share one private builder per kind of
 * move, so that a fresh record and a restored one have the same keys and value types. A change to
 * a key or a type therefore has to be made in the builder and in the part of restore() that reads
 * it.
 */
#include "game/replay/ReplayMove.h"

#include "common/json/JSON.h"
#include "game/board/Block.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"

namespace brackwell::ReplayMove {

namespace {

using Cell = std::vector<int>;

Cell cellOf(const Block& block) {
    return {block.gridX, block.gridY};
}

Dictionary swapRecord(Cell first, Cell second) {
    return {{"type", SWAP}, {"firstBlock", std::move(first)}, {"secondBlock", std::move(second)}};
}

Dictionary wordLetter(int slot, std::string letter, bool isWild) {
    return {{"slot", slot}, {"letter", std::move(letter)}, {"isWild", isWild}};
}

Dictionary wordRecord(ValueList letters) {
    return {{"type", PLAY_WORD}, {"letters", std::move(letters)}};
}

Dictionary trashRecord(std::string letter, bool isWild) {
    return {{"type", TRASH}, {"letter", std::move(letter)}, {"isWild", isWild}};
}

Dictionary wildRecord(std::string letter, bool isWild, std::string_view changeTo) {
    return {{"type", WILD}, {"letter", std::move(letter)}, {"isWild", isWild}, {"changeTo", changeTo}};
}

// Takes the mode as a plain int because restore() has only the saved number to hand on.
Dictionary benefitRecord(int specialMode, Cell block) {
    return {{"type", BENEFIT_BLOCK}, {"specialMode", specialMode}, {"block", std::move(block)}};
}

} // namespace

Dictionary swap(const Block& pressed, const Block& partner) {
    return swapRecord(cellOf(pressed), cellOf(partner));
}

Dictionary playWord(const Rack& wordRack) {
    ValueList letters;
    // Empty slots are skipped but keep their numbers: tiles in slots 0 and 2 give two entries,
    // with slots 0 and 2.
    for (int slot = 0; slot < wordRack.slotCount(); ++slot) {
        if (const LetterTile* tile = wordRack.tileAt(slot)) {
            letters.emplace_back(wordLetter(slot, tile->letter()->letter, tile->isWild()));
        }
    }
    return wordRecord(std::move(letters));
}

Dictionary trash(const LetterTile& tile) {
    return trashRecord(tile.letter()->letter, tile.isWild());
}

Dictionary wild(const LetterTile& tile, std::string_view changeTo) {
    return wildRecord(tile.letter()->letter, tile.isWild(), changeTo);
}

Dictionary benefitBlock(SpecialMode specialMode, const Block& block) {
    // The enumerator's number goes into the record, so renumbering SpecialMode would change what
    // saved records mean.
    return benefitRecord(static_cast<int>(specialMode), cellOf(block));
}

Dictionary restore(const JSON& saved) {
    const std::string type = saved.getValue("type", "");
    if (type == SWAP) {
        return swapRecord(saved.getIntArray("firstBlock"), saved.getIntArray("secondBlock"));
    }
    if (type == PLAY_WORD) {
        ValueList letters;
        for (const JSON& entry : saved.getJsonArray("letters")) {
            // A missing slot becomes -1, which playWord() never writes, as its slots count from 0.
            letters.emplace_back(
                wordLetter(entry.getValue("slot", -1), entry.getValue("letter", ""), entry.getValue("isWild", false)));
        }
        return wordRecord(std::move(letters));
    }
    if (type == TRASH) {
        return trashRecord(saved.getValue("letter", ""), saved.getValue("isWild", false));
    }
    if (type == WILD) {
        return wildRecord(saved.getValue("letter", ""), saved.getValue("isWild", false),
                          saved.getValue("changeTo", ""));
    }
    if (type == BENEFIT_BLOCK) {
        return benefitRecord(saved.getValue("specialMode", -1), saved.getIntArray("block"));
    }
    // A type that matches none of the five keeps only its type, and its other keys are dropped. A
    // record without a type ends here too, with an empty one.
    return {{"type", type}};
}

} // namespace brackwell::ReplayMove
