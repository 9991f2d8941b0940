// The friends list, a player's details, the chat and the friend codes.
#include "gallery/GalleryEntry.h"
#include "online/player/PlayerMessage.h"
#include "presentation/dialogs/Message.h"
#include "social/friends/ChatDialog.h"
#include "social/friends/FriendDetailsDialog.h"
#include "social/qr/QRScannerDialog.h"

namespace brackwell {
namespace {

// Positions in the friendIds that makeSamples returns, so they depend on the order in which it
// lists the friends.
constexpr int ADA = 0;
constexpr int LONG_NAMED = 2;

// Gives one of the sample friends.
FriendPtr launchWithFriends(Scenario& app, int which = ADA) {
    // The player, the samples and the extra friends are all on the server before the launch, so
    // the app finds them when it starts. The friend is looked up only after that, once the app has
    // its own records. The position given must lie within friendIds.
    const std::string playerId = app.signUp();
    const JSON samples = app.server().control("makeSamples", {{"playerId", playerId}});
    // One name is as wide as names get and one holds markup, to show how a row copes with them;
    // the rest make the list longer.
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWW", "<b>Edith</b>", "Fitz", "Greta", "Hugo", "Ines"}) {
        app.makePlayer({{"name", name}, {"friendOf", playerId}});
    }
    app.launch();
    app.waitOutToasts();
    return Friend::find(samples.getStringArray("friendIds").at(which));
}

void list(Scenario& app) {
    launchWithFriends(app);
    app.choose("node:Friends Button");
}

void emptyList(Scenario& app) {
    app.launchToMenu();
    app.choose("node:Friends Button");
}

void picker(Scenario& app) {
    launchWithFriends(app);
    app.choose("node:Play Button");
    app.choose("node:Challenge A Friend");
}

void details(Scenario& app) {
    FriendDetailsDialog::showDialog(launchWithFriends(app));
    app.settle();
}

// Starts where details ends, with the dialog of the first friend open, so a change there changes
// this picture too.
void coinAmount(Scenario& app) {
    details(app);
    app.choose("node:Request Coins Button");
}

void strangerDetails(Scenario& app) {
    const FriendPtr player = launchWithFriends(app, LONG_NAMED);
    // Turns the sample friend into a stranger before the dialog opens, so the dialog is built for
    // a stranger from the start.
    player->makeIntoFakeFriend();
    FriendDetailsDialog::showDialog(player);
    app.settle();
}

// Makes three messages that end differently: one sent, one refused by the server and one still
// waiting for its reply.
void chat(Scenario& app) {
    const FriendPtr ada = launchWithFriends(app);
    // Settles after each message, so its request is over before the next step changes anything,
    // and hands the message back so that the caller can alter it.
    const auto say = [&](const char* text) {
        const PlayerMessagePtr message = PlayerMessage::create(Friend::currentPlayer, ada, text);
        app.settle();
        return message;
    };
    say("I would, but the kettle is on, the cat is asleep on my dictionary, and I have promised myself not to start "
        "another game until I have found out whether <b>QI</b> really is a word. Give me ten minutes!");
    // Comes after the first message has settled, so that one still goes through. The refusal logs
    // a warning, which has to be allowed or the shot would count as failed.
    app.spoil("sendPlayerMessage", "error");
    app.allowWarning("sendPlayerMessage");
    say("Ready now?");
    // Set by hand once the send is over, since a request really in progress would have ended by
    // the time the app settles. The chat opens afterwards and so shows the message as pending.
    say("Hello?")->isPendingResponse = true;
    ChatDialog::show(ada);
    app.settle();
}

// The longest that the field takes, in wide letters, emoji and ideographs, and lines that only another client sends.
void longChat(Scenario& app) {
    const FriendPtr ada = launchWithFriends(app);
    // The count is of repeats, not bytes or code points. The ideograph takes 3 bytes in UTF-8, so
    // 200 of them are 600 bytes; the thumb with its skin tone is two code points, so 100 of them
    // make 200 code points and 800 bytes.
    const auto repeated = [](std::string_view text, int count) {
        std::string all;
        for (int index = 0; index < count; ++index) {
            all += text;
        }
        return all;
    };
    // The newest, in view when the chat opens, is one long word.
    for (const std::string& text :
         {"a" + repeated("\n", 40) + "z", repeated("\u6F22", 200), repeated("\U0001F600", 200),
          repeated("\U0001F44D\U0001F3FD", 100), repeated("W", 200)}) {
        PlayerMessage::create(Friend::currentPlayer, ada, text);
    }
    ChatDialog::show(ada);
    app.settle();
}

void chatWithToast(Scenario& app) {
    ChatDialog::show(launchWithFriends(app));
    app.settle();
    Message::show("Match results are in!");
    app.wait(0.5);
}

// Creates no messages of its own, so the chat is empty only as long as the samples hold none with
// this friend.
void emptyChat(Scenario& app) {
    ChatDialog::show(launchWithFriends(app, LONG_NAMED));
    app.settle();
}

void ownCode(Scenario& app) {
    emptyList(app);
    app.choose("node:Add Friend Button");
}

void friendsCode(Scenario& app) {
    QRScannerDialog::showDialog(launchWithFriends(app, LONG_NAMED));
    app.settle();
}

// The app's own friends list serves as the view of the camera. It has to be saved before the
// camera command names the file, and before the scanner opens and covers the list.
void scanning(Scenario& app) {
    emptyList(app);
    const std::string view = app.dataFolder() + "/view.png";
    app.screenshot(view);
    app.run({"camera", view});
    app.choose("node:Add Friend Button");
    app.choose("text:Scan A Code");
    app.wait(1);
}

const GalleryEntry LIST{"friends-list", list};
const GalleryEntry EMPTY_LIST{"friends-list-empty", emptyList};
const GalleryEntry PICKER{"friends-picker", picker};
const GalleryEntry DETAILS{"friends-details", details};
const GalleryEntry COIN_AMOUNT{"friends-details-amount", coinAmount};
const GalleryEntry STRANGER_DETAILS{"friends-details-stranger", strangerDetails};
const GalleryEntry CHAT{"friends-chat", chat};
const GalleryEntry LONG_CHAT{"friends-chat-long", longChat};
const GalleryEntry CHAT_TOAST{"friends-chat-toast", chatWithToast};
const GalleryEntry EMPTY_CHAT{"friends-chat-empty", emptyChat};
const GalleryEntry OWN_CODE{"friends-code-own", ownCode};
const GalleryEntry FRIENDS_CODE{"friends-code-shared", friendsCode};
const GalleryEntry SCANNING{"friends-code-scanning", scanning};

} // namespace
} // namespace brackwell
