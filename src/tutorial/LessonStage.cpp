/*
 * Draws a lesson's overlay in two layers, the darkener with its holes below and the outlines and
 * the hand above. Calls such as addHighlight, showHand and showText only store targets and switch
 * nodes on or off. lateUpdate then places everything afresh from where the targets are in that
 * frame, so moving targets need no further call. open moves both layers out of this node, which is
 * why onDestroy has to destroy them itself.
 */
#include "tutorial/LessonStage.h"

#include "common/behaviours/Loopers.h"
#include "common/pictures/RenderTexToUIImage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "game/letters/LetterTile.h"
#include "presentation/widgets/Layers.h"
#include "shell/Main.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr float DARKEN_SECONDS = 0.25f;

RenderTexToUIImage& highlighterView() {
    return *Main::instance->highlighterRenderTex;
}

// The game screen is scaled on some devices, and the stage's layers are not.
void matchRectangle(const Node& source, Node& destination) {
    const Rect area = source.worldRect();
    // A source 100 wide that covers 150 in the world gives a scale of 1.5, used for both axes. The
    // source needs a width above zero.
    const float scale = area.size().x / source.size().x;
    destination.setSize(source.size());
    destination.setLocalScale({scale, scale, 1});
    destination.setWorldPosition({area.center(), 0});
}

Node* showCopy(const Node& original) {
    // The copy gets the same parent as its original and so lands in the same layer.
    Node& copy = Templates::clone(original, *original.parent());
    copy.setActive(true);
    return &copy;
}

} // namespace

DESCRIBE(PipkinBox) {
    FIELDS(label, animator, continuePrompt, seats);
}

DESCRIBE(LessonStage) {
    FIELDS(highlightDarkener, holeTemplate, roundHoleTemplate, draggedTileHole);
    FIELDS(highlighterElements, highlightRectangleTemplate, highlightCircleTemplate, boxes);
    FIELDS(handPositionLooper, uprightHand, sidewaysHand);
}

void LessonStage::open() {
    highlightDarkener->setParent(*Layers::uiParent(Layers::UI::UI_HIGHLIGHTER));
    highlighterElements->setParent(highlighterView().node());
    setActive(true);
}

void LessonStage::onDestroy() {
    // Without Main there is no highlighter view to reach, and the last line would go through a
    // null pointer.
    if (Main::isQuitting || !Main::instance) {
        return;
    }
    highlightDarkener->destroy();
    highlighterElements->destroy();
    // The view belongs to Main and not to the stage, so it is switched off rather than destroyed.
    highlighterView().rawImage->setActive(false);
}

void LessonStage::clear() {
    isDark = false;
    clearHighlights();
    hideHand();
    // The position does not matter with an empty text.
    showText("", PipkinPosition::TOP);
}

void LessonStage::addHighlight(Node& target, const Node& hole, const Node* outline) {
    highlights.push_back({&target, showCopy(hole), outline ? showCopy(*outline) : nullptr});
}

void LessonStage::clearHighlights() {
    // The list is emptied before the nodes are destroyed, so it does not hold on to holes that are
    // gone.
    for (const Highlight& highlight : std::exchange(highlights, {})) {
        highlight.hole->destroy();
        if (highlight.outline) {
            highlight.outline->destroy();
        }
    }
}

void LessonStage::showHand(Node& from, Node& to, bool isSideways) {
    uprightHand->setActive(!isSideways);
    sidewaysHand->setActive(isSideways);
    // Only the nodes are stored. followTargets reads their places in each frame while the hand
    // shows, so both must last that long.
    handFrom = &from;
    handTo = &to;
    handPositionLooper->setActive(true);
}

void LessonStage::hideHand() {
    handPositionLooper->setActive(false);
}

bool LessonStage::isHandShowing() const {
    return handPositionLooper->isActive();
}

void LessonStage::showText(const std::string& text, PipkinPosition position) {
    const PipkinBox* previous = currentBox;
    currentBox = text.empty() ? nullptr : boxes.at(static_cast<std::size_t>(position)).get();
    for (const Ref<PipkinBox>& box : boxes) {
        box->setActive(box == currentBox);
    }
    if (currentBox) {
        currentBox->label->setText(text);
        // A box that is already up goes on talking, while another one, or the first after clear,
        // makes its entrance.
        currentBox->animator->play(previous == currentBox ? "Go On" : "Enter");
        // Each new text starts without the prompt, so a page that wants it must ask after setting
        // the text.
        showContinuePrompt(false);
    }
}

void LessonStage::showContinuePrompt(bool isShown) {
    if (currentBox) {
        currentBox->continuePrompt->setActive(isShown);
    }
}

float LessonStage::litAreaWithin(const Rect& worldRect) const {
    float area = 0;
    for (const Highlight& highlight : highlights) {
        const Rect lit = highlight.target->worldRect();
        // A target from 0 to 10 on both axes and a rectangle from 6 to 16 share 4 by 4, which adds
        // 16. The clamp matters when they lie apart: two negative sides would otherwise multiply
        // to a positive area.
        const Vec2 shared = glm::max(glm::min(lit.max(), worldRect.max()) - glm::max(lit.min(), worldRect.min()), 0.0f);
        area += shared.x * shared.y;
    }
    return area;
}

void LessonStage::lateUpdate() {
    fadeDarkener();
    followTargets();
    seatBox();
}

// It lifts at once, since its holes go with it.
void LessonStage::fadeDarkener() {
    // A frame of 0.05 seconds adds 0.2, so full darkness takes five such frames.
    darkness = isDark ? std::min(1.0f, darkness + Time::deltaTime() / DARKEN_SECONDS) : 0;
    RawImage& image = *highlighterView().rawImage;
    image.setActive(isDark);
    image.color = {1, 1, 1, darkness};
}

void LessonStage::followTargets() {
    for (const auto& [target, hole, outline] : highlights) {
        matchRectangle(*target, *hole);
        if (outline) {
            matchRectangle(*target, *outline);
        }
    }
    const LetterTile* tile = LetterTile::dragged;
    // The hole is switched off again as soon as no tile is being dragged.
    draggedTileHole->setActive(tile != nullptr);
    if (tile) {
        matchRectangle(tile->node(), *draggedTileHole);
    }
    if (isHandShowing()) {
        const Node& area = *handPositionLooper->node().parent();
        // The looper moves within its parent, so the world centres are converted to that node's
        // space.
        handPositionLooper->position1 = area.worldToLocal({handFrom->worldRect().center(), 0});
        handPositionLooper->position2 = area.worldToLocal({handTo->worldRect().center(), 0});
        handPositionLooper->update();
    }
}

void LessonStage::seatBox() {
    if (currentBox) {
        // Picks the seat that covers the least of the lit area. On a tie min returns the first,
        // which keeps the order of preference; with nothing lit that is the first seat. The list
        // must not be empty.
        const Node* seat = std::ranges::min(currentBox->seats, {},
                                            [this](const Node* each) { return litAreaWithin(each->worldRect()); });
        currentBox->node().setWorldPosition({seat->worldRect().center(), 0});
    }
}

} // namespace brackwell
