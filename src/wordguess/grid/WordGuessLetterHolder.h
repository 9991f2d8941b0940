// What a box of the grid and a key of the keyboard have in common: a letter on a tinted face, which can be dragged
// while a game is being played. What a drop does is up to the screen.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "wordguess/GuessRules.h"

namespace brackwell {

class Animator;
class Image;
class Label;
class WordGuessLetterBox;

class WordGuessLetterHolder : public Component, public DragHandler {
public:
    static constexpr const char* BLANK = " ";

    // Empty without a label.
    std::string letter() const;
    LetterState state() const { return shownState; }

protected:
    void animate(std::string_view stateName) const;

    Ref<Image> box;
    Ref<Label> label;
    LetterState shownState = LetterState::UNKNOWN;

private:
    DESCRIBED;

    bool acceptsDrag(const PointerEvent& event) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    virtual const WordGuessLetterBox* asBox() const { return nullptr; }

    Ref<Node> highlight;
    // Optional.
    Ref<Animator> animator;
};

} // namespace brackwell
