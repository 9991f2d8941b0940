/*
 * Shows the dialogs, the mascot and the toasts over a running app. Single pictures mostly come
 * from small functions that only open something, which overOfflineScreen wraps with the launch
 * before and the wait after. The toast tour instead walks through the menu's dialogs and a game in
 * one run, and relies on each step leaving the screen that the next one starts from.
 */
#include "engine/templates/Templates.h"
#include "gallery/GalleryEntry.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/InputDialog.h"
#include "presentation/dialogs/Message.h"
#include "presentation/dialogs/PleaseWaitDialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "social/store/PurchasingDialog.h"

namespace brackwell {
namespace {

// Puts the shared templates side by side in one dialog, in their ordinary, chosen and disabled
// states and with texts too long for their space. The Repeat makes eight rows, one for each name
// in its list; the name becomes the look of the row, so the first is gold and the other seven are
// plain.
constexpr const char* KIT_SAMPLER = R"(<DialogScript anchor="fill">
  <Use template="Dialog Frame" style="tall" title="Kit" onClose="close">
    <Row height="100" spacing="8" padding="20 0" y="-20">
      <Use template="Tab" text="Chosen" interactable="false"/><Use template="Tab" text="Another tab"/>
    </Row>
    <Use template="Scroll Well">
      <Repeat each="Card Gold; Card; Card; Card; Card; Card; Card; Card">
        <Use template="List Row" look="$item">
          <Image sprite="Medal" size="112"/>
          <Column grow="1" align="center">
            <Label style="name left" text="Bartholomew Featherstonehaugh the Younger"/>
            <Label style="detail left" text="Row ${index}, with a detail"/>
          </Column>
          <Use template="Amount" text="12,500"/>
        </Use>
      </Repeat>
    </Use>
    <Use template="Text Field" placeholder="Text field"/>
    <Row spacing="20">
      <Use template="Slider" value="0.6" grow="1"/><Use template="Toggle" isOn="true"/>
      <Use template="Icon Button" icon="Inbox"><Use template="Counter Badge" text="2"/></Use>
    </Row>
    <Row spacing="12">
      <Use template="Choice" text="Chosen" interactable="false"/><Use template="Choice" text="Choice"/>
      <Use template="Link Button" text="A link" grow="1"/>
    </Row>
    <Use template="Divider"/>
    <Row spacing="16">
      <Use template="Button" style="red share" text="Red"/><Use template="Button" style="share" icon="Share" text="Share"/>
      <Use template="Button" style="share" text="Disabled" interactable="false"/>
    </Row>
    <Row spacing="16">
      <Use template="Button" style="gold share" picture="Coin" text="1,000"/>
      <Use template="Button" style="go share" text="A label that is far too long"/>
    </Row>
  </Use>
</DialogScript>)";

template <void (*Open)()>
void overOfflineScreen(Scenario& app) {
    app.launchOffline();
    app.settle();
    Open();
    app.wait(0.7);
}

void kit() {
    // The queue is given only the template's name, so the template has to be defined first.
    Templates::define("Kit Sampler", KIT_SAMPLER);
    Dialog::addToQueue("Kit Sampler");
}

void question() {
    AlertDialog::showYesNo("Are you sure you want to abandon this game? Your wager will be lost.", "Abandon Game?", {});
}

// Sixteen copies of a 55-character sentence make 880 characters, to go with a title that is too
// long as well.
void longAlert() {
    std::string message;
    for (int i = 0; i < 16; ++i) {
        message += "Books must be returned by the date last stamped below. ";
    }
    AlertDialog::showAlert(message, "A Title Much Too Long For Its Ribbon");
}

void input() {
    InputDialog::show("Enter your friend's player ID.", "Add Friend", "A1B2C3", {});
}

void busyWithToast() {
    PleaseWaitDialog::show("Checking for an unfinished game on this device...");
    Message::show("Match results are in!");
}

void pipkin() {
    // The two literals join into one string, so the nobr tag that opens in the first closes in the
    // second.
    PipkinDialog::show(
        "Word hints are granted whenever you lose a multiplayer game, so don't feel too bad <nobr>if you "
        "lose.</nobr>",
        "Word Hints 1");
}

void pipkinAsks() {
    PipkinDialog::show("What name shall I put on your library card?", "", {}, true);
}

// Goes on from the question of pipkinAsks: fills in the name, confirms it and waits for the reply
// to show.
void approval(Scenario& app) {
    overOfflineScreen<pipkinAsks>(app);
    app.tap("node:Name Field");
    app.type("Marian");
    app.tap("text:OK");
    app.wait(1.1);
}

// A toast that arrives while each of the dialogs and screens that the menu opens is showing.
void toasts(Scenario& app, const std::function<void()>& takePicture) {
    app.launchToMenu();
    // A toast left from the launch would otherwise get into the first picture.
    app.waitOutToasts();
    // Lets the opened screen come to rest before the toast arrives, and takes the picture half a
    // second into it. The toast is then given its whole display time and a second more, so that it
    // is gone before the next round. An empty close leaves the screen open for the next call.
    const auto withToast = [&](const std::function<void()>& open, const std::string& close) {
        open();
        app.settle();
        Message::show("Match results are in!");
        app.wait(0.5);
        takePicture();
        app.wait(Message::DISPLAYTIME + 1);
        if (!close.empty()) {
            app.choose(close);
        }
    };
    for (const char* button :
         {"node:Friends Button", "node:Inbox Button", "node:Settings Button", "text:Word Guess Challenge"}) {
        withToast([&] { app.choose(button); }, "node:Close Button");
    }
    withToast([] { PurchasingDialog::showDialog(0, ""); }, "node:Close Button");
    // The game is left open on purpose, as the Menu Button chosen by the next step belongs to it.
    // These two have to stay last and in this order.
    withToast([&] { app.run({"start", "word_count", "abc"}); }, "");
    withToast([&] { app.choose("node:Menu Button"); }, "");
}

const GalleryEntry TOASTS{"dialogs-toasts", toasts};

// Nothing else here refers to the entries, so constructing them at startup is what makes them
// known.
const GalleryEntry ENTRIES[] = {
    {"dialogs-kit", overOfflineScreen<kit>},
    {"dialogs-question", overOfflineScreen<question>},
    {"dialogs-long-alert", overOfflineScreen<longAlert>},
    {"dialogs-input", overOfflineScreen<input>},
    {"dialogs-busy-and-toast", overOfflineScreen<busyWithToast>},
    {"dialogs-pipkin", overOfflineScreen<pipkin>},
    {"dialogs-pipkin-name", overOfflineScreen<pipkinAsks>},
    {"dialogs-pipkin-approval", approval},
};

} // namespace
} // namespace brackwell
