// The system's own way of letting the player choose one picture: a phone's gallery, or a desktop's file chooser.
#pragma once

#include "platform/Bitmap.h"

namespace brackwell {

// With neither a picture nor an error, the player cancelled.
struct PictureChoice {
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;

    std::string path;
    std::optional<Bitmap> picture;
    std::string error;

    // A file that is no picture, or is absurdly large, is an error.
    static PictureChoice load(std::string path);
};

class PictureChooser {
public:
    virtual ~PictureChooser() = default;

    // Does nothing while it is open already.
    virtual void open() = 0;
    // The outcome of the last open, once. It never waits.
    virtual std::optional<PictureChoice> takeChoice() = 0;
};

} // namespace brackwell
