// Puts the gallery's pictures together.
#pragma once

#include "platform/Bitmap.h"

namespace brackwell::Sheets {

struct Captioned {
    std::string caption;
    Bitmap picture;
};

// In rows of `columns`, each picture at its own size.
Bitmap arrange(const std::vector<Bitmap>& pictures, int columns);

// At half size, under their captions. It runs an engine of its own to letter them.
Bitmap contactSheet(const std::vector<Captioned>& pictures);

} // namespace brackwell::Sheets
