/*
 * Types, pastes, selects and deletes in a text field through simulated keys and taps, and checks
 * its text, what is drawn and what its listeners hear. Each test first calls open, which builds
 * the field, joins the reports of all three listeners into one string and taps the field to begin
 * editing. Because the reports share a string, their order is checked too.
 */
#include "engine/ui/TextField.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

class TextFieldTest : public UiTest {
protected:
    void open(const std::string& attributes = "") {
        field = show(R"(<TextField id="field" size="600 100" )" + attributes + "/>").getComponent<TextField>();
        field->onChanged.add({UNOWNED, [this](const std::string& text) { heard += "changed:" + text + " "; }});
        field->onEndEdit.add({UNOWNED, [this](const std::string& text) { heard += "ended:" + text + " "; }});
        field->onSubmit.add({UNOWNED, [this](const std::string& text) { heard += "submitted:" + text + " "; }});
        // Near the right end of the field, so that the caret lands behind any text already there.
        tap(at("field", {280, 0}));
    }
    static std::string shown() { return find<Label>("Text").plainText(); }

    Ref<TextField> field;
    std::string heard;
};

TEST_F(TextFieldTest, ReportsEditsAndTheirEndButNotWhatIsSetQuietly) {
    open(R"(placeholder="Name")");
    EXPECT_TRUE(platform.window.isTextInputOn());
    EXPECT_TRUE(find("Placeholder").isActive());
    field->setTextWithoutNotify("A");
    type("b");
    key(Key::LEFT);
    platform.window.push({.type = WindowEvent::Type::KEY_DOWN, .key = Key::RETURN});
    step();
    // The field uses up the key, so that nothing else acts on the same press.
    EXPECT_FALSE(Input::wasKeyPressed(Key::RETURN));
    type("ignored");
    // Typing after Return adds nothing, because editing is over by then. The exchange empties the
    // string for the next part.
    EXPECT_EQ(std::exchange(heard, {}), "changed:Ab ended:Ab submitted:Ab ");
    EXPECT_FALSE(find("Placeholder").isActive());

    tap(at("field"));
    tap(at("field", {0, 400}));
    EXPECT_EQ(std::exchange(heard, {}), "ended:Ab ");

    tap(at("field"));
    // A field destroyed while it is being edited reports no end, but must still switch text input
    // off.
    field->node().destroy();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(platform.window.isTextInputOn());
}

TEST_F(TextFieldTest, LeavesReturnToWhatHasOpenedOverIt) {
    open();
    show(R"(<HitArea anchor="fill"/>)");
    platform.window.push({.type = WindowEvent::Type::KEY_DOWN, .key = Key::RETURN});
    step();
    EXPECT_TRUE(Input::wasKeyPressed(Key::RETURN));
    EXPECT_EQ(heard, "");
}

TEST_F(TextFieldTest, EditsWholeCharactersAndShowsTagsAsTyped) {
    open();
    type("<b>e\u0301\U0001F44D\U0001F3FD!");
    // The caret goes in front of the exclamation mark, so one backspace has to take the thumb
    // together with its skin tone.
    key(Key::LEFT);
    key(Key::BACKSPACE);
    EXPECT_EQ(shown(), "<b>e\u0301!");
    // This selects the accented e, which is then cut. Delete removes the bracket at the start, and
    // the paste puts the letter there.
    key(Key::LEFT, false, true);
    key(Key::X, true);
    key(Key::HOME);
    key(Key::DELETE);
    key(Key::V, true);
    EXPECT_EQ(field->text(), "e\u0301b>!");
}

TEST_F(TextFieldTest, PasteIsCutToOneLineAndToTheLimit) {
    open(R"(text="old" characterLimit="6")");
    platform.window.setClipboardText("ab\r\ncdéfgh");
    key(Key::A, true);
    key(Key::V, true);
    // The line break, two characters long, becomes a single space. The accented letter counts as
    // one towards the six, though it takes two bytes.
    EXPECT_EQ(field->text(), "ab cdé");
}

// A character that doesn't fit whole is left out, never half kept: half a flag shows as a stray letter.
TEST_F(TextFieldTest, LimitNeverCutsACharacterInTwo) {
    // The limit counts code points. A flag has two, so it fits after four letters but not after
    // five, and the family has five, which after three letters makes eight.
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"abcd\U0001F1EF\U0001F1F5", "abcd\U0001F1EF\U0001F1F5"},
        {"abcde\U0001F1EF\U0001F1F5", "abcde"},
        {"abc\U0001F468\u200D\U0001F469\u200D\U0001F467", "abc"},
        {"abcde\u0301f", "abcde\u0301"},
        {"abcdee\u0301", "abcde"},
    };
    open(R"(characterLimit="6")");
    for (const auto& [typed, kept] : cases) {
        // Selects what the last case left, so that typing replaces it.
        key(Key::A, true);
        type(typed);
        EXPECT_EQ(field->text(), kept) << typed;
        field->setText(typed);
        EXPECT_EQ(field->text(), kept) << typed;
    }
}

TEST_F(TextFieldTest, PasswordIsNeitherShownNorCopied) {
    open(R"(password="true")");
    type("pé");
    key(Key::A, true);
    key(Key::C, true);
    EXPECT_EQ(shown(), "••");
    EXPECT_EQ(platform.window.clipboardText(), "");
}

TEST_F(TextFieldTest, DragSelectsAndLongTextKeepsTheCaretInSight) {
    open(R"(text="one two")");
    const auto& label = find<Label>("Text");
    const Vec2 beforeTwo(label.node().localToWorld({label.caretRect(4).center(), 0}));
    drag(Canvas::worldToScreen(beforeTwo), at("field", {290, 0}));
    // Replaces the selected second word with far more than fits. The spaces at the end must move
    // the caret as well.
    type(std::string(60, 'w') + "  ");
    EXPECT_THAT(field->text(), testing::StartsWith("one ww"));
    EXPECT_NEAR(rectOf("Caret").max().x, rectOf("Window").max().x, 0.1);
    key(Key::HOME);
    EXPECT_NEAR(rectOf("Caret").x, rectOf("Window").x, 0.1);
}

} // namespace
} // namespace brackwell
