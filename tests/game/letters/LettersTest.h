// The fixture for tests of tiles and words: a real game, with chosen letters on its rack.
#pragma once

#include "engine/templates/Templates.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "support/ScenarioTest.h"

namespace brackwell {

class LettersTest : public ScenarioTest {
protected:
    // Needs a started game, since the instance is dereferenced unchecked.
    static Game& game() { return *Game::instance; }

    void startOffline(const std::string& type, std::string_view letters) {
        launchOffline();
        start(type, letters);
    }

    void start(const std::string& type, std::string_view letters) {
        settle();
        run({"start", type, "abc"});
        settle();
        deal(letters);
    }

    void deal(std::string_view letters) {
        // Replaces what the rack held. Eight letters fill the rack, after which the board is
        // frozen.
        game().createCheatLetters(letters);
        game().setMaxTilesNotification();
        settle();
    }

    void move(const std::string& from, const std::string& to) {
        drag(from, to);
        settle();
    }

    // Drags the word's letters from the rack, one by one.
    void spell(std::string_view letters, int firstSlot = 0) {
        // The rack is read afresh for each letter, so a repeated letter finds its next tile once
        // the first has left. Every letter must be on the rack, or find() gives no usable slot.
        // With firstSlot 2, "BO" goes to word slots 2 and 3.
        for (const char letter : letters) {
            drag("rack:" + std::to_string(rack().find(letter)), "word:" + std::to_string(firstSlot++));
        }
        settle();
    }

    static void addBonus(int slot, BonusTile::Type type) {
        // Puts the bonus straight on its slot, without the flight that an earned one makes.
        auto& bonus = *Templates::clone(*game().bonusTileTemplate, game().node()).getComponent<BonusTile>();
        bonus.setType(type);
        game().wordRack->placeBonusImmediately(bonus, slot);
    }

    // One character for each slot, with a dot for an empty one.
    std::string rack() { return state().getValue("rack", ""); }
    std::string word() { return state().getValue("word", ""); }
};

} // namespace brackwell
