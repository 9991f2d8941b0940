// A small picture of a letter tile, for words shown in dialogs and lists. Its template is the piece "Word Letter".
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class TopWordEntryLetterTile : public Component {
public:
    Ref<Label> label;
};

} // namespace brackwell
