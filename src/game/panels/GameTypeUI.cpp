/*
 * Answers taps on the trash and the meters with pages of help. A touch handler hands its pages to
 * showHelpUnlessDragged, which drops them if the touch became a drag. Then showHelp checks for a
 * lesson, holds the clock and passes the pages to showPages, which opens the dialog. Closing it
 * leads to resumeTimerAfterDialog, which lets the clock go. Subclasses may enter at showHelp, or
 * at showPages to leave the clock alone.
 */
#include "game/panels/GameTypeUI.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/meters/CollectionMeter.h"
#include "online/scores/GameType.h"
#include "presentation/mascot/PipkinDialog.h"

namespace brackwell {

namespace {

// Shared as the last page of the row, column and bomb help.
constexpr std::string_view PRO_TIP = "Pro Tip: If several letters are on the removed books, you will get the ones "
                                     "closest to your finger <nobr>when releasing.</nobr>";
constexpr std::string_view PRO_TIP_VOICE = "Pro Tip Power Ups";

} // namespace

DESCRIBE(GameTypeUI) {
    FIELDS(topParent, pencilSection, collectionMeters, possibleWordsLabel, possibleWordsCaption);
    HANDLERS(trashTouched, rowBenefitTouched, columnBenefitTouched, bombBenefitTouched, wildBenefitTouched);
}

void GameTypeUI::awake() {
    // The help methods use this without a check, so the panel has to sit below a Game in the tree.
    game = node().getComponentInParent<Game>();
}

void GameTypeUI::trashTouched() {
    const HelpPage withPenalty{
        "Beware that trashing eight letter tiles reduces your remaining word count <nobr>by one.</nobr>"};
    const HelpPage withoutPenalty{"Also, there is no penalty for trashing letters in timed games, so trash away until "
                                  "you get what <nobr>you need!</nobr>",
                                  "Intro - Timed Game 3"};
    // The first page is the same for all game types. The second warns of the lost word in a
    // word-count game, and any other type gets the page that says trashing is free.
    showHelpUnlessDragged({{"Drag unwanted letter tiles onto the trash to make room on <nobr>your rack.</nobr>"},
                           game->gameType == GameType::WORD_COUNT ? withPenalty : withoutPenalty});
}

void GameTypeUI::rowBenefitTouched() {
    showHelpUnlessDragged({
        {"Match red books to fill <nobr>this meter.</nobr>", "Red Meter 1"},
        {"When the meter is full, drag the meter onto the grid of books and release to remove a <nobr>whole "
         "row.</nobr>",
         "Red Meter 2"},
        {PRO_TIP, PRO_TIP_VOICE},
    });
}

void GameTypeUI::columnBenefitTouched() {
    showHelpUnlessDragged({
        {"Match blue books to fill <nobr>this meter.</nobr>", "Blue Meter 1"},
        {"When the meter is full, drag the meter onto the grid of books and release to remove a "
         "<nobr>whole column.</nobr>",
         "Blue Meter 2"},
        {PRO_TIP, PRO_TIP_VOICE},
    });
}

void GameTypeUI::bombBenefitTouched() {
    showHelpUnlessDragged({
        {"Match ANY books to fill <nobr>this meter.</nobr>", "Bomb Meter 1"},
        {"When the meter is full, drag the meter onto the grid of books and release to remove a 3x3 area "
         "<nobr>of books.</nobr>",
         "Bomb Meter 2"},
        {PRO_TIP, PRO_TIP_VOICE},
    });
}

void GameTypeUI::wildBenefitTouched() {
    showHelpUnlessDragged({
        {"Get combos to fill this meter.\n\nA combo is when books automatically match after falling to fill space on "
         "<nobr>the grid.</nobr>",
         "Combo Meter 1"},
        {"When the meter is full, the Wild counter is increased <nobr>by one.</nobr>", "Combo Meter 2"},
        {"Drag the meter onto a letter tile on your rack to change it to a letter of <nobr>your choice.</nobr>",
         "Combo Meter 3"},
        {"Wild letters are purple, and may be exchanged again for free by dragging onto the <nobr>Wild meter.</nobr>",
         "Combo Meter 4"},
        {"Wild letters have no point value, but can help you finish <nobr>long words.</nobr>", "Combo Meter 5"},
    });
}

void GameTypeUI::showHelpUnlessDragged(HelpPages pages) {
    // Reading the flag also clears it, so one drag swallows one tap and the next tap shows help
    // again.
    if (!std::exchange(doCancelTouch, false)) {
        showHelp(pages);
    }
}

void GameTypeUI::showHelp(HelpPages pages) {
    // Leaves before the clock is held, since without a dialog nothing would release it.
    if (game->isFTUE()) {
        return;
    }
    // The hold named here has to be the one that resumeTimerAfterDialog releases.
    game->setIsTimerPaused(true, Game::ClockHold::DIALOG);
    showPages(pages, {this, &GameTypeUI::resumeTimerAfterDialog});
}

void GameTypeUI::showPages(HelpPages pages, DialogCallback onClosed) {
    std::vector<PipkinDialog::Data> dataList;
    for (const HelpPage& page : pages) {
        // Copied into strings because the dialog outlasts this call, while the list of pages lives
        // no longer than the caller's statement.
        dataList.push_back({std::string(page.text), std::string(page.voice)});
    }
    PipkinDialog::show(std::move(dataList), std::move(onClosed));
}

void GameTypeUI::resumeTimerAfterDialog(const Dictionary&) {
    game->setIsTimerPaused(false, Game::ClockHold::DIALOG);
}

} // namespace brackwell
