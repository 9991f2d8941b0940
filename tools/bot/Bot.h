// Plays the word-block game that is on the screen of this process. It looks at the game directly, but changes it only
// as a player could: by the driver's taps and drags, each made once the game has settled.
#pragma once

#include "driver/DriverOperations.h"

#include <climits>
#include <random>

namespace brackwell {

class Game;
class LetterTile;
struct PossibleWord;

class Bot {
public:
    // A plain player takes any swap and the first decent word. A careful one swaps for the multipliers, fills
    // the rack, and puts the best word on the best slots.
    enum class Style { PLAIN, CAREFUL };

    struct Tally {
        int swaps = 0;
        int words = 0;
        int trashes = 0;
        int wilds = 0;
        int benefits = 0;
    };

    // Its choices follow from `seed` and the game alone.
    Bot(DriverOperations& driver, Style style, unsigned seed = 1) : driver(driver), style(style), random(seed) {}

    // From "plain" or "careful"; throws a DriverError for any other name.
    static Style styleNamed(const std::string& name);

    // Makes one move, and lets the game settle. False when the game is over. Throws a DriverError when a move does
    // not take effect.
    bool takeTurn();
    // Until the game is over, or until that many more words have been played.
    void play(int wordLimit = INT_MAX);
    // From the game-over dialog back to the menu.
    void leave();

    Tally tally;

private:
    bool tryBenefit();
    bool tryWord();
    void swapBooks();
    void trashWorstTile();

    std::optional<PossibleWord> chooseWord() const;
    void spell(const PossibleWord& word);
    void makeWild(const LetterTile& tile, char letter);
    void confirmQuestion();
    void dismissBubbles();

    DriverOperations& driver;
    Style style;
    std::mt19937 random;
};

} // namespace brackwell
