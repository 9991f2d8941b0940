// The machine's own fonts, for a character that none of the game's fonts has: a name or a chat line may be in any
// script. Nothing is asked of fontconfig, and no font file is opened, until a text needs it.
#pragma once

#include <cstddef>

namespace brackwell {

class Font;

namespace SystemFonts {

// A font of this machine that has the character, or null. Each answer is kept, and each font is opened only once.
Font* covering(char32_t character, bool isBold);

// How many of the machine's fonts have been taken into use.
size_t openedCount();

} // namespace SystemFonts
} // namespace brackwell
