// One row of the on-screen log. A tap shows or hides the call stack of its line.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brackwell {

class CanvasGroup;
class Label;

struct DevLogLine {
    std::string text;
    Color color{1};
    std::string stackText;
    // How many identical lines in a row it stands for.
    int count = 1;
};

class DevLogEntry : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    const DevLogLine& line() const { return shownLine; }
    void setLine(DevLogLine value);
    void toggleStack();

private:
    DESCRIBED;

    void refreshLabel();

    Ref<Label> label;
    DevLogLine shownLine;
    bool isShowingStack = false;
};

} // namespace brackwell
