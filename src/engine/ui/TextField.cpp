/*
 * Connects the keyboard, pointer and clipboard to an editor that holds the text and a view that
 * draws it. The editor is changed first; commitEdit then copies its text into content, redraws,
 * and raises onChanged if the text differs. Focus belongs to the EventSystem, and losing it ends
 * the edit in onFocusLost, with or without an event.
 */
#include "engine/ui/TextField.h"

#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"
#include "engine/ui/InputValidator.h"
#include "platform/Platform.h"

namespace brackwell {

DESCRIBE(TextField) {
    BASE(Control);
    FIELD_AS("text", content);
    FIELD_AS("characterLimit", editor.characterLimit);
    FIELD_AS("validator", validatorNode);
    FIELD_AS("placeholder", style.placeholder);
    FIELD_AS("password", style.isPassword);
    FIELD_AS("sprite", style.sprite);
    FIELD_AS("focusedSprite", style.focusedSprite);
    FIELD_AS("padding", style.padding);
    FIELD_AS("font", style.font);
    FIELD_AS("fontSize", style.fontSize);
    FIELD_AS("align", style.align);
    FIELD_AS("color", style.color);
    FIELD_AS("placeholderColor", style.placeholderColor);
    FIELD_AS("selectionColor", style.selectionColor);
    FIELDS(autoFocus, onChanged, onSubmit, onEndEdit);
    HANDLERS(focus);
}

void TextField::setText(std::string_view value) {
    editor.setText(value);
    commitEdit();
}

void TextField::setTextWithoutNotify(std::string_view value) {
    editor.setText(value);
    // Read back from the editor, since the limit may have cut the value.
    content = editor.text();
    refreshView();
}

void TextField::setPlaceholder(std::string value) {
    style.placeholder = std::move(value);
    refreshView();
}

void TextField::focus() {
    if (isFocused() || !isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    EventSystem::setFocus(this);
    const Rect area = node().worldRect();
    const IVec2 min(Canvas::worldToScreen(area.min()));
    const IVec2 max(Canvas::worldToScreen(area.max()));
    // The window is told where the field lies in whole screen units, as a corner and a size.
    Platform::window().startTextInput({min.x, min.y, max.x - min.x, max.y - min.y});
    editor.moveTo(editor.length(), false);
    refreshView();
}

void TextField::unfocus() {
    if (isFocused()) {
        EventSystem::setFocus(nullptr);
    }
}

void TextField::unfocusQuietly() {
    // The flag is read by onFocusLost, which has to run inside unfocus for it to count.
    isEndingQuietly = true;
    unfocus();
    isEndingQuietly = false;
}

void TextField::selectAll() {
    editor.selectAll();
    refreshView();
}

void TextField::awake() {
    view.build(node());
    // The template fills content but not the editor, so the text is loaded here and cut to the
    // limit, with no event.
    setTextWithoutNotify(content);
}

void TextField::start() {
    if (autoFocus) {
        focus();
    }
}

void TextField::update() {
    if (isFocused() && !isInteractable()) {
        // A field that stops being interactable while it has the keyboard gives it up without
        // onEndEdit.
        unfocusQuietly();
    } else if (isFocused()) {
        view.blink(editor);
    }
}

void TextField::onDisable() {
    Control::onDisable();
    unfocusQuietly();
}

void TextField::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    if (acceptsInput()) {
        // Worked out before focus, which puts the caret at the end and may slide a long text away
        // from under the pointer.
        const int position = view.positionAt(event.worldPosition, editor, style);
        focus();
        editor.moveTo(position, false);
        refreshView();
    }
}

void TextField::onDrag(const PointerEvent& event) {
    if (isFocused()) {
        // The anchor stays where the press put it, so the drag selects from there.
        editor.moveTo(view.positionAt(event.worldPosition, editor, style), true);
        refreshView();
    }
}

bool TextField::onKey(const WindowEvent& event) {
    switch (event.key) {
    case Key::RETURN:
    // A held Return is swallowed, so it cannot submit again and again.
    case Key::KEYPAD_ENTER: return event.isRepeat || finishEditing(true);
    case Key::ESCAPE: return finishEditing(false);
    case Key::BACKSPACE: editor.eraseBackward(); break;
    case Key::DELETE: editor.eraseForward(); break;
    case Key::LEFT: editor.moveLeft(event.isShiftDown); break;
    case Key::RIGHT: editor.moveRight(event.isShiftDown); break;
    case Key::HOME: editor.moveTo(0, event.isShiftDown); break;
    case Key::END: editor.moveTo(editor.length(), event.isShiftDown); break;
    default:
        if (event.isControlDown) {
            applyShortcut(event.key);
        }
    }
    // Also reached by keys that only move the caret; commitEdit then redraws without an event.
    // Keys with no use here still count as handled.
    commitEdit();
    return true;
}

// When something has opened over the field meanwhile, such as an alert, the key is meant for that.
bool TextField::finishEditing(bool isSubmitted) {
    const Node* onTop = EventSystem::hitAt(Canvas::worldToScreen(node().worldRect().center()));
    if (onTop && !onTop->isBeneath(node())) {
        unfocusQuietly();
        return false;
    }
    unfocus();
    // Losing focus raises onEndEdit, and a listener may have destroyed the field by now.
    if (isSubmitted && isAlive()) {
        onSubmit(content);
    }
    return true;
}

void TextField::applyShortcut(Key key) {
    if (key == Key::A) {
        editor.selectAll();
    } else if (key == Key::V) {
        // Pasting takes the same path as typing, so the validator and limit apply. It commits by
        // itself, and the commit in onKey then finds nothing new.
        onText(Platform::window().clipboardText());
    } else if ((key == Key::C || key == Key::X) && editor.hasSelection() && !style.isPassword) {
        Platform::window().setClipboardText(editor.slice(editor.selectionStart(), editor.selectionEnd()));
        if (key == Key::X) {
            editor.eraseBackward();
        }
    }
}

void TextField::onText(const std::string& typed) {
    editor.insert(typed, (validatorNode ? *validatorNode : node()).getComponent<InputValidator>());
    commitEdit();
}

void TextField::onFocusLost() {
    Platform::window().stopTextInput();
    refreshView();
    if (!isEndingQuietly) {
        onEndEdit(content);
    }
}

void TextField::commitEdit() {
    const bool didChange = editor.text() != content;
    // Stored before the event, so a listener that reads text() gets the new value, and one that
    // calls setText starts from a settled state.
    content = editor.text();
    refreshView();
    if (didChange) {
        onChanged(content);
    }
}

void TextField::refreshView() {
    view.show(editor, style, isFocused());
}

} // namespace brackwell
