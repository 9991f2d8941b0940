// A text, which may carry the tags of RichText. By default it wraps and shrinks to fit its rectangle; along an axis
// that has no size it simply takes the room it needs.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextPainter.h"
#include "engine/text/TextStyle.h"

namespace brackwell {

class Label : public Graphic {
    DESCRIBED;

public:
    // After changing this in a row or column, call node().requestLayout().
    TextStyle format;
    TextEffects effects;

    Label();
    ~Label() override;

    // With its tags.
    const std::string& text() const { return markup; }
    void setText(std::string value);
    // For a name, a chat line or any other text from outside: it is shown exactly as it stands.
    void setLiteralText(std::string_view value);
    std::string plainText() const;

    Vec2 preferredSize(float maxWidth = ANY_WIDTH) const override;
    Rect bounds() const override;

    // The text as it is set now. `textBounds` and the carets are in the node's space; offsets count the bytes of the
    // plain text, and a caret has no width.
    const TextLayout& layout() const;
    Rect textBounds() const;
    Rect caretRect(size_t byteOffset) const;
    size_t byteOffsetAt(Vec2 localPoint) const;

    void draw(Painter& painter) override;

private:
    struct Cache;

    Cache& freshCache() const;
    Vec2 box() const;
    Vec2 boxOrigin() const;

    std::string markup;
    TextPainter textPainter;
    std::unique_ptr<Cache> cache;
};

} // namespace brackwell
