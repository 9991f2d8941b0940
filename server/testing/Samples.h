// A lived-in world round one player, so that every list and inbox row has something to show. It is made by playing
// through the real commands.
#pragma once

#include <string>
#include <vector>

namespace brackwell::server {

class TestControl;

// Returns the ids of the player's new friends.
std::vector<std::string> makeSamples(TestControl& control, const std::string& playerId);

} // namespace brackwell::server
