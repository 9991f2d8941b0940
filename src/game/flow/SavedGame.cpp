/*
 * Keeps a snapshot as JSON text in the preferences, checks its type before it is continued and
 * empties the continue data when it is damaged.
 */
#include "game/flow/SavedGame.h"

#include "common/json/JSON.h"
#include "online/api/UnsettledCalls.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Main.h"

#include <algorithm>

namespace brackwell {

void SavedGame::store(const Dictionary& snapshot) {
    Preferences& preferences = Platform::preferences();
    preferences.setString(PREFERENCE, JSON::createJsonString(snapshot));
    preferences.save();
    // Runs after the save, so the game is written before its ids are passed on. A missing id goes
    // through as an empty string.
    for (const char* key : {"matchId", "gameId"}) {
        UnsettledCalls::gameStored(DictionaryExt::getValueWithDefault(snapshot, key, std::string()));
    }
}

bool SavedGame::isOfKnownType(const JSON& snapshot) {
    // Compared as text, since the type may be a name or an enum number. A missing type counts as
    // 0.
    const std::string type = snapshot.getValue("gameType", "0");
    const auto isNamed = [&](GameType known) { return type == std::to_string(static_cast<int>(known)); };
    return snapshot && (type == "word_guess" || std::ranges::any_of(PLAYABLE_GAME_TYPES, isNamed));
}

void SavedGame::discardDamaged() {
    Main::setContinueData({});
    AlertDialog::showAlert("Your unfinished game was damaged and couldn't be continued.", "Can't Continue Game");
}

} // namespace brackwell
