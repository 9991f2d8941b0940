// A desktop has no rating request of its own, so the game asks with its dialog.
#pragma once

#include "platform/ReviewPrompt.h"

namespace brackwell {

class DesktopReviewPrompt : public ReviewPrompt {
public:
    bool isAvailable() const override { return false; }
    void request() override {}
};

} // namespace brackwell
