// Kills this process, with no chance to save anything, at a chosen moment.
#pragma once

namespace brackwell::Fuse {

enum class Unit {
    STATEMENTS, // of SQL, so inside and between the saves of the preferences
    FRAMES,
    MILLISECONDS, // of processor time, so anywhere at all
};

// Before the preferences are opened.
void prepare();

// With the app running.
void light(Unit unit, int length);

[[noreturn]] void blow();

} // namespace brackwell::Fuse
