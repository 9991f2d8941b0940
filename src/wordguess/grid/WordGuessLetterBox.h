// One place of the word-guess grid. A tile pops into it with its letter, and flips over to show how that has scored.
#pragma once

#include "wordguess/grid/WordGuessLetterHolder.h"

namespace brackwell {

class ParticleSystem;

class WordGuessLetterBox : public WordGuessLetterHolder,
                           public TouchTarget,
                           public PointerEnterHandler,
                           public PointerExitHandler {
public:
    // The box under the finger.
    static inline Ref<WordGuessLetterBox> over;

    int index = 0;
    int rowIndex = 0;

    void reset();
    void setLetter(const std::string& value);
    void setLetterVisibility(bool isVisible);
    // For a continued game it is done when the call returns.
    Task<> reveal(LetterState scored, bool isContinue);
    void hop() { animate("Hop"); }

private:
    DESCRIBED;

    void onPointerEnter(const PointerEvent&) override { over = this; }
    void onPointerExit(const PointerEvent&) override { over = nullptr; }
    const WordGuessLetterBox* asBox() const override { return this; }
    void show(LetterState newState);

    // Shown while there is a letter.
    Ref<Node> tile;
    // Optional.
    Ref<ParticleSystem> revealParticles;
};

} // namespace brackwell
