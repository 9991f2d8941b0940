// Where a running game is kept on the device, so that it outlives the app. There is room for one, of any kind.
#pragma once

namespace brackwell {

class Dictionary;
class JSON;

namespace SavedGame {

inline constexpr const char* PREFERENCE = "game_in_progress";

// Replaces the stored game, and writes it to the disk at once.
void store(const Dictionary& snapshot);
// Whether there is a screen for it. That screen checks the rest.
bool isOfKnownType(const JSON& snapshot);
// Deletes a stored game that can't be continued, and tells the player.
void discardDamaged();

} // namespace SavedGame
} // namespace brackwell
