// The picture chooser of a run without a window. It answers with the file that it was given beforehand, or cancels.
#pragma once

#include "platform/PictureChooser.h"

#include <utility>

namespace brackwell {

class HeadlessPictureChooser : public PictureChooser {
public:
    // For the next pick only.
    std::string nextPath;

    void open() override {
        choice = nextPath.empty() ? PictureChoice{} : PictureChoice::load(std::exchange(nextPath, {}));
    }
    std::optional<PictureChoice> takeChoice() override { return std::exchange(choice, std::nullopt); }

private:
    std::optional<PictureChoice> choice;
};

} // namespace brackwell
