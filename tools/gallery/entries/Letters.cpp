/*
 * Arranges the letter rack, the word being spelled and their dialogs for one picture each. deal
 * starts an offline game and swaps its letters for chosen ones, and spellQuill builds on it to lay
 * out a whole word with bonuses and a wild. The entries then add one last action, often with a
 * short wait to catch an effect halfway.
 */
#include "gallery/GalleryEntry.h"
#include "game/Game.h"
#include "game/letters/Rack.h"
#include "game/letters/dialogs/LetterPickerDialog.h"
#include "game/letters/dialogs/WordHintsDialog.h"

namespace brackwell {
namespace {

// Gives the running game itself, not a copy, so callers can go on changing it. It has settled with
// the new letters in place.
Game& deal(Scenario& app, std::string_view letters, const std::string& type = "word_count") {
    app.launchOffline();
    app.settle();
    app.run({"start", type, "abc"});
    app.settle();
    Game& game = *Game::instance;
    game.createCheatLetters(letters);
    app.settle();
    return game;
}

Game& spellQuill(Scenario& app) {
    Game& game = deal(app, "QUOLLEST");
    // Settles after each bonus, so one has landed before the next is given out.
    for (int bonus = 0; bonus < 5; ++bonus) {
        game.randomLetterMultiplier();
        app.settle();
    }
    game.setWilds(2);
    game.setLetterTileWild(*game.letterRack->tileAt(2), "I", false);
    for (int slot = 0; slot < 5; ++slot) {
        app.drag("rack:" + std::to_string(slot), "word:" + std::to_string(slot + 1));
    }
    app.settle();
    return game;
}

void overTrash(Scenario& app) {
    const Game& game = spellQuill(app);
    // Slot 5 holds the E, the first letter not used by QUILL. It is never let go, so it hangs over
    // the trash.
    app.harness().press(ScreenQueries::centerOf(game.letterRack->tileAt(5)->node()));
    app.harness().moveTo(ScreenQueries::centerOf(*game.trash) + Vec2(-24, 20), 8);
    app.wait(0.3);
}

void scoring(Scenario& app) {
    spellQuill(app).wordMultiplier = 2.5f;
    app.tap("text:PLAY WORD");
    app.wait(0.5);
}

void frozen(Scenario& app) {
    deal(app, "WORDPLAY").setMaxTilesNotification();
    app.wait(1);
}

void trashTip(Scenario& app) {
    // Makes the same call as frozen, but with letters that spell nothing and a wait of 4 seconds,
    // not 1, so that the tip has time to appear.
    deal(app, "VVVVVVVV").setMaxTilesNotification();
    app.wait(4);
}

void thaw(Scenario& app) {
    deal(app, "VVVVVVVV", "race").setMaxTilesNotification();
    app.wait(1);
    // Throws away the last of the eight tiles once the freeze has shown for a second; the short
    // wait after it catches the thaw under way.
    app.drag("rack:7", "trash");
    app.wait(0.15);
}

void rackTip(Scenario& app) {
    spellQuill(app).rackHint->setActive(true);
    app.wait(0.5);
}

void picker(Scenario& app) {
    LetterPickerDialog::show(deal(app, "Q").letterRack->tileAt(0), {});
    app.settle();
}

void wordHints(Scenario& app) {
    const Game& game = deal(app, "JAZEROTN");
    WordHintsDialog::show(game.getAllLetterTiles(), 2, 0, game.wordRack, {});
    app.wait(0.6);
}

const GalleryEntry OVER_TRASH{"letters-over-trash", overTrash};
const GalleryEntry SCORING{"letters-scoring", scoring};
const GalleryEntry FROZEN{"letters-frozen", frozen};
const GalleryEntry TRASH_TIP{"letters-trash-tip", trashTip};
const GalleryEntry THAW{"letters-thaw", thaw};
const GalleryEntry RACK_TIP{"letters-rack-tip", rackTip};
const GalleryEntry PICKER{"letters-picker", picker};
// deal has already settled with the two letters, so no further step is needed.
const GalleryEntry ONE_WORD{"letters-one-word", [](Scenario& app) { deal(app, "OX"); }};
const GalleryEntry WORD_HINTS{"letters-word-hints", wordHints};

} // namespace
} // namespace brackwell
