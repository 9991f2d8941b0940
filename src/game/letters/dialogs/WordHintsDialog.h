// Searches the whole word list for what the tiles at hand can spell, and offers the word that scores most and the
// longest one. The result is the PossibleWord "chosenWord".
#pragma once

#include "game/letters/PossibleWord.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Rack;
class WordHintsWord;

class WordHintsDialog : public DialogScript {
public:
    // A `wordLength` of 0 means any.
    static void show(std::vector<Ref<LetterTile>> letterTiles, int wilds, int wordLength, Rack* wordRack,
                     DialogCallback callback);

private:
    DESCRIBED;

    void init() override;
    Task<> search();
    void highestScoringClicked();
    void longestClicked();

    Ref<Node> searchingUI;
    Ref<Node> choiceUI;
    Ref<WordHintsWord> highScoringWord;
    Ref<WordHintsWord> longestWord;

    PossibleWord highestScoringPossibleWord;
    PossibleWord longestPossibleWord;
};

} // namespace brackwell
