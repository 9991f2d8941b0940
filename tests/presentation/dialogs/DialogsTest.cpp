/*
 * Plays the dialogs through taps, keys and passing time, and compares what their callbacks wrote
 * down. The fixture builds the layers that dialogs, Pipkin and toasts live in, and the callbacks
 * from noteAs add "name:answer" to one list, so the list also proves the order of events. The
 * stack of dialogs is reached through static functions, and the helpers look into whichever dialog
 * is on top at that moment. Closing the top dialog takes time, so a test has to wait before it
 * looks for the answer.
 */
#include "presentation/dialogs/Dialog.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/InputDialog.h"
#include "presentation/dialogs/Message.h"
#include "presentation/dialogs/PleaseWaitDialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/script/ScriptCommandManager.h"
#include "presentation/sound/Sound.h"
#include "support/EngineTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In seconds; long enough for the top dialog to close and run its callback, which close() doesn't
// do at once.
constexpr double TRANSITION = 0.3;

struct DialogsTest : EngineTest {
    std::vector<std::string> answers;

    DialogsTest() {
        instantiate(R"(<Canvas>
            <Sound/><Use template="Pipkin Stage"/><Use template="Dialog Layer"/><Use template="Toast"/>
          </Canvas>)");
    }

    // A dash stands for a dialog that closed without an answer. The callback keeps a pointer to
    // the fixture, whose list it fills.
    DialogCallback noteAs(std::string name) {
        return {UNOWNED, [this, name](const Dictionary& args) {
                    answers.push_back(name + ":" + DictionaryExt::getValueWithDefault(args, "answer", "-"));
                }};
    }
    // With doStack the question opens over the current one; without it, it waits until the dialogs
    // before it are gone.
    void ask(const std::string& name, bool doStack) { AlertDialog::showYesNo(name, "", noteAs(name), {}, doStack); }

    // The name must exist in the top dialog. The same name finds another node once the stack
    // changes, so a test that needs a covered button must fetch it beforehand.
    static Node& inTop(std::string_view name) { return *Ref<Node>(Dialog::stackTop()->node().find(name)); }
    static std::string topText(std::string_view name = "message") {
        return inTop(name).getComponent<Label>()->plainText();
    }
    // Runs a frame before reading where the node is, then waits out the transition that the tap
    // may have started.
    void touch(const Node& node) {
        step();
        tap(Canvas::worldToScreen(node.worldRect().center()));
        wait(TRANSITION);
    }
};

TEST_F(DialogsTest, StackedRequestsShowAtOnceAndPlainOnesWaitTheirTurn) {
    ask("first", false);
    ask("second", false);
    ask("urgent", true);
    // These are "first" and "urgent"; "second" is still in the queue and isn't counted.
    EXPECT_EQ(Dialog::openDialogs().size(), 2U);
    EXPECT_EQ(topText(), "urgent");

    touch(inTop("no"));
    EXPECT_EQ(topText(), "first");
    touch(inTop("yes"));
    EXPECT_EQ(topText(), "second");
    // Asked for while "second" is open, so it can't be done before the last tap.
    const Task<> allClosed = Dialog::waitForAllClosed();
    touch(inTop("yes"));

    EXPECT_THAT(answers, ElementsAre("urgent:no", "first:yes", "second:yes"));
    EXPECT_TRUE(allClosed.isDone());
    EXPECT_EQ(Dialog::instance->node().childCount(), 1) << "only the mask's template is left";
}

TEST_F(DialogsTest, ACallbackRunsOnceWithTheDialogBelowAlreadyCurrent) {
    ask("below", true);
    DialogScript* below = Dialog::currentDialog();
    std::vector<DialogScript*> seen;
    AlertDialog::showAlert("above", "", {UNOWNED, [&](const Dictionary&) { seen.push_back(Dialog::currentDialog()); }});
    DialogScript* above = Dialog::currentDialog();
    above->close();
    // The second call falls into the closing transition and must not lead to a second callback.
    above->close();
    EXPECT_THAT(seen, IsEmpty());
    wait(TRANSITION);
    // The closed dialog has left the stack before its callback runs, so a callback sees the dialog
    // below as the current one.
    EXPECT_THAT(seen, ElementsAre(below));
}

// The sounds are heard in the order of everything else that happens.
TEST_F(DialogsTest, ADialogUnderTheTopGoesAtOnceAndPipkinComesAndGoesInSilence) {
    Sound::instance->logSounds = true;
    const int hook = Log::addHook([this](LogType, const std::string& line) {
        if (line.starts_with("Playing sound ")) {
            // Keeps the sound's name: what lies between the prefix and the last " at ".
            answers.push_back(line.substr(0, line.rfind(" at ")).substr(std::string_view("Playing sound ").size()));
        }
    });
    ask("lower", true);
    DialogScript* lower = Dialog::currentDialog();
    ask("upper", true);
    wait(TRANSITION);
    lower->close();
    EXPECT_EQ(topText(), "upper");
    // There is no wait after close(): a covered dialog skips the transition, so its callback has
    // run already, and before the closing sound.
    EXPECT_THAT(answers, ElementsAre("Dialog Open", "Dialog Open", "lower:-", "Dialog Close"));

    answers.clear();
    PipkinDialog::show("Hoo", "", noteAs("pipkin"));
    // This tap comes too soon to count, which is why two taps give one sound.
    touch(inTop("speech"));
    wait(0.5);
    touch(inTop("speech"));
    // The hook writes into the fixture, so it has to go before the fixture does.
    Log::removeHook(hook);
    EXPECT_THAT(answers, ElementsAre("Show Next Pipkin Message", "pipkin:-"));
}

TEST_F(DialogsTest, OneKeyPressAnswersOnlyTheTopAlert) {
    ask("lower", true);
    ask("upper", true);
    wait(TRANSITION);
    key(Key::ESCAPE);
    wait(TRANSITION);
    // Had the key reached both alerts, "lower:no" would be here too.
    EXPECT_THAT(answers, ElementsAre("upper:no"));
    key(Key::RETURN);
    wait(TRANSITION);
    EXPECT_THAT(answers, ElementsAre("upper:no", "lower:yes"));
}

TEST_F(DialogsTest, ABusyDialogBlocksTouchesAndItsHandleClosesNoOther) {
    ask("question", true);
    const Node& yes = inTop("yes");
    const auto busy = PleaseWaitDialog::show("Working");
    // Lands where the covered button is, but the busy dialog lies over it.
    touch(yes);
    EXPECT_THAT(answers, IsEmpty());

    ask("over", true);
    busy.close();
    // The handle took away the busy dialog from the middle of the stack, which leaves "question"
    // and "over".
    EXPECT_EQ(Dialog::openDialogs().size(), 2U);
    EXPECT_EQ(topText(), "over");

    ask("waiting", false);
    Dialog::killAllDialogs();
    EXPECT_FALSE(Dialog::isShowing());
    ask("later", true);
    // The handle's own dialog is long gone, and closing it again must not hit "later", which is
    // now on top.
    busy.close();
    wait(TRANSITION);
    EXPECT_EQ(topText(), "later");
    // Killing the dialogs runs none of their callbacks, nor that of "waiting", which was still
    // queued.
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DialogsTest, AnUnknownDialogIsDroppedWithAnError) {
    Dialog::addToQueue("No Such Dialog");
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Invalid dialog name specified: No Such Dialog")));
}

TEST_F(DialogsTest, AVeryLongAlertKeepsItsButtonOnASquatScreen) {
    resize(768, 1024);
    step();
    std::string message;
    // The sentence has 30 characters, so it is added 84 times, to 2520.
    while (message.size() < 2500) {
        message += "Quiet in the library, please. ";
    }
    AlertDialog::showAlert(message, "Rules", noteAs("long"));
    wait(TRANSITION);
    // World positions count upwards from the middle of the screen, so half the height is its upper
    // edge.
    EXPECT_LT(inTop("ribbon").worldRect().max().y, Canvas::size().y / 2);
    touch(inTop("ok"));
    EXPECT_THAT(answers, ElementsAre("long:yes"));
}

TEST_F(DialogsTest, InputGivesTrimmedTextOrNothingWhenCancelled) {
    InputDialog::show("Name?", "Title", " Ann", noteAs("typed"));
    touch(inTop("field"));
    type("ie  ");
    touch(inTop("Button"));
    InputDialog::show("Name?", "Title", "Bob", noteAs("cancelled"));
    touch(inTop("Close Button"));
    // " Ann" and "ie  " join to " Annie  " before trimming. The cancelled dialog gives no answer,
    // although its field held "Bob".
    EXPECT_THAT(answers, ElementsAre("typed:Annie", "cancelled:-"));
}

TEST_F(DialogsTest, PipkinTurnsPagesAfterAPauseAndTakesANameLiterally) {
    std::string name;
    PipkinDialog::playerName = {UNOWNED, [&] { return name; }};
    PipkinDialog::playerNameEntered = {UNOWNED, [&](const std::string& entered) { name = entered; }};
    // The third value marks the page that asks for a name. The last page needs that name, which
    // doesn't exist yet when the pages are handed over.
    PipkinDialog::show({{"Hello"}, {"Who are you?", "", true}, {"{player_name}, {player_name}!"}}, noteAs("done"));

    touch(inTop("speech"));
    EXPECT_EQ(topText("speech"), "Hello") << "too early";
    wait(0.5);
    touch(inTop("speech"));
    wait(0.5);
    // The tap before this one turned the page; this one changes nothing, because the page waits
    // for a name.
    touch(inTop("speech"));
    EXPECT_EQ(topText("speech"), "Who are you?");

    touch(inTop("Name Field"));
    type("  ");
    // Blanks alone don't count as a name.
    EXPECT_FALSE(inTop("ok").isActive());
    type("<size=9>Al");
    touch(inTop("ok"));
    wait(2.5);
    // The tag is still there in the plain text, so it was shown as typed and not read as markup.
    // The blanks typed first are gone.
    EXPECT_EQ(topText("speech"), "<size=9>Al, <size=9>Al!");
    touch(inTop("speech"));
    EXPECT_THAT(answers, ElementsAre("done:-"));
}

TEST_F(DialogsTest, ToastsShowInOrderAndATapRunsTheCommandOnce) {
    const Node& banner = find("Toast Banner");
    const Label& label = *banner.getComponentInChildren<Label>(true);
    Message::show("one");
    Message::show("two", "invalidSwap");
    Message::show("three");

    // "one" has no command, and the tap doesn't shorten its stay: it is still there 1.8 seconds
    // later, 0.3 of them spent in touch.
    touch(banner);
    wait(1.5);
    EXPECT_EQ(label.text(), "one");
    wait(0.8);
    EXPECT_EQ(label.text(), "two");
    // Runs the command, which opens one dialog, and brings on "three" before the time of "two" is
    // up.
    touch(banner);
    EXPECT_EQ(Dialog::openDialogs().size(), 1U);
    EXPECT_EQ(label.text(), "three");
    wait(2.5);
    // The banner's lower edge is at or above the top of the screen, so it is out of sight.
    EXPECT_GE(banner.worldRect().y, Canvas::size().y / 2);
}

TEST_F(DialogsTest, TheInvalidSwapCommandExplainsTheRuleOverWhateverIsOpen) {
    ask("first", false);
    ScriptCommandManager::execute("invalidSwap");
    // In the queue, the explanation would have left "first" on top.
    EXPECT_THAT(topText(), HasSubstr("the swap is invalid"));
}

} // namespace
} // namespace brackwell
