// Counts a label up or down to a new number, with a sound while it counts and another at the end.
#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/SoundName.h"

#include <cstdint>

namespace brackwell {

class Label;

class RollupLabel : public Component {
public:
    Ref<Label> label;
    int ratePerSecond = 50000;
    float minRollupTime = 1;
    float maxRollupTime = 10;
    // Otherwise a lower number shows at once.
    bool doRollDown = false;
    std::string prefix;
    SoundName soundLoop;
    SoundName soundTermination;
    SoundName soundDownLoop;
    SoundName soundDownTermination;

    // A count in progress ends where it is, and the new one starts from there.
    void setValue(int64_t value, bool isImmediate = false);
    void setLabelValue(int64_t newValue);

    int64_t actualValue() const { return target; }
    int64_t displayedValue() const { return displayed; }

private:
    void finishRollup();
    void playByDirection(const SoundName& up, const SoundName& down) const;

    int64_t target = 0;
    int64_t displayed = 0;
    int64_t rollupStartValue = 0;
};

} // namespace brackwell
