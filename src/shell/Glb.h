// Forgets everything that belongs to one player. It runs before each start-up reply is applied, since that may be
// another player's.
#pragma once

namespace brackwell::Glb {

void reinitializeGame();

} // namespace brackwell::Glb
