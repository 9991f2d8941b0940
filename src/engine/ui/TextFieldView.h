// What a text field looks like: its background, and behind a mask its text or placeholder, selection and caret.
// Text that is too long slides sideways to keep the caret in sight.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace brackwell {

class Image;
class Label;
class TextEditor;

class TextFieldView {
public:
    struct Style {
        std::string placeholder;
        bool isPassword = false;
        Sprite sprite;
        Sprite focusedSprite;
        Insets padding{28, 0, 28, 0};
        Typeface font = Typeface::BODY;
        float fontSize = 44;
        TextAlign align = TextAlign::LEFT;
        Color color = Color::black();
        // The text's own colour, paler, unless set.
        std::optional<Color> placeholderColor;
        Color selectionColor{0.2f, 0.6f, 0.7f, 0.35f};
    };

    void build(Node& field);
    // Does nothing before `build`.
    void show(const TextEditor& editor, const Style& style, bool isFocused);
    void blink(const TextEditor& editor);
    // The nearest place for the caret.
    int positionAt(Vec2 worldPoint, const TextEditor& editor, const Style& style) const;

private:
    float xOf(int position, const TextEditor& editor, const Style& style) const;
    void slideText(float caretX, float textWidth, const Style& style, bool isFocused);

    Ref<Image> background;
    Ref<Node> window;
    Ref<Label> placeholder;
    Ref<Label> label;
    Ref<Image> selection;
    Ref<Image> caret;
    float textX = 0;
    float blinkStart = 0;
};

} // namespace brackwell
