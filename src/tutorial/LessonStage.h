// All that a lesson draws over the game: the darkener with its cut-outs, the outlines, the pointing hand and Pipkin's
// text boxes. It takes no touches. Everything follows what it marks, and a text box sits where it hides none of that.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Animator;
class Label;
class PositionLooper;

enum class PipkinPosition { TOP, BOTTOM, FULL };

// Pipkin and his speech bubble, in one of his positions.
class PipkinBox final : public Component {
public:
    Ref<Label> label;
    Ref<Animator> animator;
    Ref<Node> continuePrompt;
    // The places where it may sit, the best first.
    std::vector<Ref<Node>> seats;
};

class LessonStage final : public Component {
public:
    // Lifts the stage out of the game screen, to the layers above it.
    void open();
    void clear();

    void showDarkener() { isDark = true; }
    // Each makes a hole in the darkener; the last two also draw round it.
    void cutOut(Node& target) { addHighlight(target, *holeTemplate, nullptr); }
    void createHighlightRectangle(Node& target) { addHighlight(target, *holeTemplate, highlightRectangleTemplate); }
    void highlightCircle(Node& target) { addHighlight(target, *roundHoleTemplate, highlightCircleTemplate); }
    void clearHighlights();

    // A sideways hand reaches into the bottom right corner without leaving the screen.
    void showHand(Node& from, Node& to, bool isSideways = false);
    void hideHand();
    bool isHandShowing() const;

    // An empty text hides every box.
    void showText(const std::string& text, PipkinPosition position);
    void showContinuePrompt(bool isShown);
    // Null while Pipkin says nothing.
    PipkinBox* shownBox() const { return currentBox; }
    // How much of the cut-outs lies within the rectangle, in square canvas units.
    float litAreaWithin(const Rect& worldRect) const;

    Ref<Node> handFrom, handTo;

private:
    DESCRIBED;

    struct Highlight {
        Ref<Node> target, hole, outline;
    };

    void lateUpdate() override;
    void onDestroy() override;
    void addHighlight(Node& target, const Node& hole, const Node* outline);
    void fadeDarkener();
    void followTargets();
    void seatBox();

    // Drawn into the highlighter's texture, which is coarse but can have holes.
    Ref<Node> highlightDarkener;
    Ref<Node> holeTemplate, roundHoleTemplate;
    // Keeps a dragged tile lit on its way through the dark.
    Ref<Node> draggedTileHole;
    // Drawn over that texture.
    Ref<Node> highlighterElements;
    Ref<Node> highlightRectangleTemplate, highlightCircleTemplate;
    Ref<PositionLooper> handPositionLooper;
    Ref<Node> uprightHand, sidewaysHand;
    // In the order of PipkinPosition.
    std::vector<Ref<PipkinBox>> boxes;

    std::vector<Highlight> highlights;
    Ref<PipkinBox> currentBox;
    bool isDark = false;
    float darkness = 0;
};

} // namespace brackwell
