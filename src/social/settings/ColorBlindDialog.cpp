/*
 * Lets the player switch color-blind mode and shows the matching sample books. A toggle changes
 * PlayerData at once, while the server and a running game hear of it only on closing.
 */
#include "social/settings/ColorBlindDialog.h"

#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/widgets/ChoiceRow.h"

namespace brackwell {

DESCRIBE(ColorBlindDialog) {
    BASE(DialogScript);
    FIELDS(toggleButtons, normalBooks, colorBlindBooks);
    HANDLERS(toggleClicked, closeClicked);
}

void ColorBlindDialog::showDialog() {
    Dialog::addToQueue("Color Blind Dialog", {{"stack", true}});
}

void ColorBlindDialog::init() {
    refresh();
}

void ColorBlindDialog::toggleClicked(bool isOn) {
    PlayerData::isColorBlind = isOn;
    refresh();
}

void ColorBlindDialog::refresh() {
    // The second choice, index 1, is "on".
    toggleButtons->select(PlayerData::isColorBlind ? 1 : 0);
    normalBooks->setActive(!PlayerData::isColorBlind);
    colorBlindBooks->setActive(PlayerData::isColorBlind);
}

void ColorBlindDialog::closeClicked() {
    close();
    // Sent once with the final value, however often the player toggled.
    APIManager::call("setColorBlind", {}, {{"isColorBlind", PlayerData::isColorBlind}});
    // The dialog can also be open without a game, and then there is no grid to refresh.
    if (Game::instance) {
        Game::instance->grid->refreshColorBlind();
    }
}

} // namespace brackwell
