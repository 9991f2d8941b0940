/*
 * Builds the nodes that draw a text field and lays them out afresh from the editor's state on each
 * show. Positions in the text become byte offsets into the string the label displays, which is how
 * the label is asked for coordinates and asked which place lies under the pointer. The horizontal
 * slide, textX, is kept between calls, so a long text moves only when the caret would leave the
 * window. Between shows, blink changes nothing but the caret's visibility.
 */
#include "engine/ui/TextFieldView.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/text/Label.h"
#include "engine/ui/TextEditor.h"

#include <algorithm>
#include <cmath>

namespace brackwell {
namespace {

constexpr std::string_view PARTS_NAME = "Text Field Parts";
constexpr std::string_view PASSWORD_DOT = "\u2022";
constexpr float BLINK_SECONDS = 1.06f;
constexpr float CARET_WIDTH = 4;
constexpr float CARET_HEIGHT_IN_EMS = 1.2f;
constexpr float PLACEHOLDER_ALPHA = 0.5f;

Node& addPart(Node& parent, std::string_view name, Vec2 anchorMin, Vec2 anchorMax) {
    Node& part = parent.createChild(std::string(name));
    part.setAnchors(anchorMin, anchorMax);
    return part;
}

Node& addFilling(Node& parent, std::string_view name) {
    return addPart(parent, name, Vec2(0), Vec2(1));
}

// Both anchors share the middle of the left edge, so offsets alone set a part's place and size.
Node& addAtLeft(Node& parent, std::string_view name) {
    return addPart(parent, name, {0, 0.5f}, {0, 0.5f});
}

std::string shownUpTo(int position, const TextEditor& editor, bool isPassword) {
    if (!isPassword) {
        return editor.slice(0, position);
    }
    // One dot for each code point, so a password's positions still match the editor's.
    std::string dots;
    for (int i = 0; i < position; ++i) {
        dots += PASSWORD_DOT;
    }
    return dots;
}

// Centred on the anchor line: a height of 52.8 reaches from -26.4 to 26.4.
void placeBar(Image& bar, float left, float right, float height, Color color) {
    bar.node().setOffsets({left, -height / 2}, {right, height / 2});
    bar.color = color;
}

} // namespace

void TextFieldView::build(Node& field) {
    // A copy of a live field arrives with a copy of its parts.
    if (Node* copied = field.find(PARTS_NAME)) {
        copied->destroy();
    }
    Node& parts = addFilling(field, PARTS_NAME);
    parts.setSiblingIndex(0);
    background = &parts.addComponent<Image>();
    window = &addFilling(parts, "Window");
    window->addComponent<Mask>();
    placeholder = &addFilling(*window, "Placeholder").addComponent<Label>();
    selection = &addAtLeft(*window, "Selection").addComponent<Image>();
    label = &addAtLeft(*window, "Text").addComponent<Label>();
    caret = &addAtLeft(*window, "Caret").addComponent<Image>();
}

void TextFieldView::show(const TextEditor& editor, const Style& style, bool isFocused) {
    if (!window) {
        return;
    }
    background->sprite = isFocused && style.focusedSprite ? style.focusedSprite : style.sprite;
    // With no sprite for either state, the background is switched off.
    background->setEnabled(bool(background->sprite));
    window->setOffsets({style.padding.left, style.padding.bottom}, {-style.padding.right, -style.padding.top});

    placeholder->format = {.font = style.font, .fontSize = style.fontSize, .align = style.align, .wrap = false};
    placeholder->color = style.placeholderColor.value_or(style.color.withAlpha(PLACEHOLDER_ALPHA));
    placeholder->setText(style.placeholder);
    placeholder->setActive(editor.length() == 0);

    label->format = {.font = style.font, .fontSize = style.fontSize, .align = TextAlign::LEFT, .wrap = false};
    label->color = style.color;
    label->setLiteralText(shownUpTo(editor.length(), editor, style.isPassword));

    const auto x = [&](int position) { return xOf(position, editor, style); };
    // The label must have its text by now, because xOf measures it. The slide comes next, since it
    // sets the textX that both bars below add to turn label coordinates into window ones.
    const float caretX = x(editor.caret());
    slideText(caretX, x(editor.length()), style, isFocused);

    const float height = style.fontSize * CARET_HEIGHT_IN_EMS;
    placeBar(*caret, textX + caretX, textX + caretX + CARET_WIDTH, height, style.color);
    placeBar(*selection, textX + x(editor.selectionStart()), textX + x(editor.selectionEnd()), height,
             style.selectionColor);
    selection->setEnabled(isFocused && editor.hasSelection());
    caret->setEnabled(isFocused && !editor.hasSelection());
    // Starts the blink over, so the caret is lit right after a key or a move.
    blinkStart = Time::time();
}

void TextFieldView::slideText(float caretX, float textWidth, const Style& style, bool isFocused) {
    // Keeps the caret's width free, so that a caret after the last character still fits.
    const float room = std::max(window->size().x - CARET_WIDTH, 0.0f);
    if (textWidth <= room) {
        // The alignment's number, halved, is the share of spare room left of the text: with 100
        // spare, 0 gives 0, 1 gives 50 and 2 gives 100.
        textX = (room - textWidth) * static_cast<float>(style.align) / 2;
    } else if (isFocused) {
        // The inner clamp moves the text just far enough to show the caret, the outer one leaves
        // no gap at either end. With room 300, width 500, caret at 400 and textX 0, the result is
        // -100, which puts the caret at the right edge. Moving the caret back to 350 then changes
        // nothing.
        textX = std::clamp(std::clamp(textX, -caretX, room - caretX), room - textWidth, 0.0f);
    } else {
        textX = 0;
    }
    label->node().setAnchoredPosition({textX, 0});
}

// By enabling and not by activating, which would ask for a layout and so restart the blink.
void TextFieldView::blink(const TextEditor& editor) {
    const bool isLit = std::fmod(Time::time() - blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    caret->setEnabled(isLit && !editor.hasSelection());
}

float TextFieldView::xOf(int position, const TextEditor& editor, const Style& style) const {
    // The size is in UTF-8 bytes. A password dot takes three, so position 4 is offset 12.
    return label->caretRect(shownUpTo(position, editor, style.isPassword).size()).x;
}

int TextFieldView::positionAt(Vec2 worldPoint, const TextEditor& editor, const Style& style) const {
    const size_t offset = label->byteOffsetAt({label->node().worldToLocal({worldPoint, 0}).x, 0});
    int position = 0;
    // Steps over whole characters until the text before the position holds at least the offset's
    // bytes. In "añb", with ñ as one code point, offset 3 gives position 2.
    while (position < editor.length() && shownUpTo(position, editor, style.isPassword).size() < offset) {
        position = editor.boundaryAfter(position);
    }
    return position;
}

} // namespace brackwell
