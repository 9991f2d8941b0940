// One played word in a game's details: its tiles, with the letters on bonus slots in colour, its multiplier and score.
#pragma once

#include "engine/scene/Component.h"
#include "online/scores/GameType.h"

namespace brackwell {

class Label;
class TopWordEntryLetterTile;
struct PlayedWord;

class TopWordEntry : public Component {
public:
    void init(int rank, const PlayedWord& word, GameType gameType);

private:
    DESCRIBED;

    // "C(A)[T]S" has its A on a double-letter slot, and its T on a triple.
    void showLetters(std::string_view markedWord);

    Ref<Label> rankLabel;
    Ref<Label> scoreLabel;
    Ref<Label> wordMultiplierLabel;
    std::vector<Ref<TopWordEntryLetterTile>> letterTiles;
};

} // namespace brackwell
