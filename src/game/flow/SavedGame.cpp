#include "game/flow/SavedGame.h"

#include "common/json/JSON.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Main.h"

namespace brackwell {

void SavedGame::store(const Dictionary& snapshot) {
    Preferences& preferences = Platform::preferences();
    preferences.setString(PREFERENCE, JSON::createJsonString(snapshot));
    preferences.save();
}

void SavedGame::discardDamaged() {
    Main::setContinueData({});
    AlertDialog::showAlert("Your unfinished game was damaged and couldn't be continued.", "Can't Continue Game");
}

} // namespace brackwell
