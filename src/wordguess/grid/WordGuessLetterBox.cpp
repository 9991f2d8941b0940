/*
 * Draws a box from two independent parts: the letter, kept in the label's text, and the score,
 * kept in shownState and shown as the tint. reset clears both, setLetter changes just the letter,
 * and reveal just the score.
 */
#include "wordguess/grid/WordGuessLetterBox.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "wordguess/grid/LetterColors.h"

namespace brackwell {
namespace {

constexpr double SECONDS_BEFORE_COLOR = 0.025;
constexpr double SECONDS_AFTER_COLOR = 0.05;

} // namespace

DESCRIBE(WordGuessLetterBox) {
    BASE(WordGuessLetterHolder);
    FIELDS(tile, revealParticles);
}

void WordGuessLetterBox::reset() {
    setLetter(BLANK);
    show(LetterState::UNKNOWN);
}

void WordGuessLetterBox::setLetter(const std::string& value) {
    const bool isLetter = value != BLANK;
    tile->setActive(isLetter);
    // Must come before the label is overwritten, since letter reads the label. Setting the same
    // letter again gives no pop.
    if (isLetter && value != letter()) {
        animate("Pop");
    }
    label->setText(value);
}

void WordGuessLetterBox::setLetterVisibility(bool isVisible) {
    label->setActive(isVisible);
}

Task<> WordGuessLetterBox::reveal(LetterState scored, bool isContinue) {
    if (isContinue) {
        show(scored);
        co_return;
    }
    animate("Flip");
    if (revealParticles) {
        revealParticles->play();
    }
    // The tint changes 0.025 seconds into the flip, and the box is done after 0.075. A row awaits
    // its boxes in turn, so five of them take about 0.375 seconds.
    co_await waitRealSeconds(SECONDS_BEFORE_COLOR);
    show(scored);
    co_await waitRealSeconds(SECONDS_AFTER_COLOR);
}

void WordGuessLetterBox::show(LetterState newState) {
    shownState = newState;
    box->color = LetterColors::ofBox(newState);
}

} // namespace brackwell
