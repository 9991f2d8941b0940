// The place for keyboard shortcuts that hold on every screen. The shell calls it each frame; the game has none.
#pragma once

namespace brackwell::KeyboardInput {

inline void update() {}

} // namespace brackwell::KeyboardInput
