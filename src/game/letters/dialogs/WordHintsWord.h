// One of the words that a hint offers: its tiles, and what it would score.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Label;
class TopWordEntryLetterTile;
struct PossibleWord;

class WordHintsWord : public Component {
public:
    // Of a letter that comes from a wild.
    static constexpr Color wildColor{190 / 255.0f, 0, 168 / 255.0f, 1};

    void init(const PossibleWord& word);

private:
    DESCRIBED;

    Ref<Label> scoreLabel;
    std::vector<Ref<TopWordEntryLetterTile>> letterTiles;
};

} // namespace brackwell
