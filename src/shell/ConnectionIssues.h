// The banner that says that a request is being tried again. Its meter fills over the time that the attempt is given.
#pragma once

#include "common/time/GameTimer.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Image;
class Label;

class ConnectionIssues : public Component {
public:
    static constexpr Color tryOrange{1, 100 / 255.0f, 47 / 255.0f, 1};
    static constexpr Color tryRed{1, 50 / 255.0f, 0, 1};

    // The first attempt shows nothing.
    void show(int tryNumber, float meterTime);
    void hide();

private:
    DESCRIBED;

    void update() override;

    Ref<Image> meter;
    Ref<Label> label;
    std::optional<GameTimer> meterTimer;
};

} // namespace brackwell
