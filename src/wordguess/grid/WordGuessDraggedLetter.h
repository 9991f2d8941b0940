// The tile that follows the finger while a letter is dragged. A blank, which rubs a letter out, shows as an eraser.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class WordGuessDraggedLetter : public Component {
public:
    const std::string& letter() const;
    void setLetter(const std::string& value);

private:
    DESCRIBED;

    Ref<Label> label;
    Ref<Node> tileImage;
    Ref<Node> eraserImage;
};

} // namespace brackwell
