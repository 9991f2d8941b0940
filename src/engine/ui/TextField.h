// A control for typing one line. Its text is shown exactly as it stands, never as markup. It draws its own
// background, placeholder, caret and selection, so a template gives it only a size and a style.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextEditor.h"
#include "engine/ui/TextFieldView.h"

namespace brackwell {

class TextField : public Control, public DragHandler, public KeyboardHandler, public LayoutListener {
public:
    Event<std::string> onChanged;
    // Return was pressed. onEndEdit comes first.
    Event<std::string> onSubmit;
    // By Return, Escape or a press elsewhere; not when the field is hidden or destroyed.
    Event<std::string> onEndEdit;

    const std::string& text() const { return content; }
    void setText(std::string_view value);
    void setTextWithoutNotify(std::string_view value);
    void setPlaceholder(std::string value);

    bool isFocused() const { return EventSystem::focus() == this; }
    // Takes the keyboard, with the caret at the end.
    void focus();
    void unfocus();
    void selectAll();

private:
    DESCRIBED;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onLayout() override { refreshView(); }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool onKey(const WindowEvent& event) override;
    void onText(const std::string& typed) override;
    void onFocusLost() override;

    bool finishEditing(bool isSubmitted);
    void applyShortcut(Key key);
    void commitEdit();
    void refreshView();
    void unfocusQuietly();

    std::string content;
    TextFieldView::Style style;
    bool autoFocus = false;
    // A node with a component that is an InputValidator; the field's own node unless set.
    Ref<Node> validatorNode;

    TextEditor editor;
    TextFieldView view;
    bool isEndingQuietly = false;
};

} // namespace brackwell
