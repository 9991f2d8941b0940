/*
 * Plays a chat between this client and Ada, whose messages are put on the server directly and
 * arrive when the client checks for events or polls. Messages from this side go through the real
 * text field, and the sprite of the bubble tells whether one is being sent, has failed or was
 * taken by the server. Lost deliveries are staged by spoiling sendPlayerMessage before writing.
 * Several tests measure labels, rectangles and the scroll position, since the layout is part of
 * what must hold.
 */
#include "social/friends/FriendsTest.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerMessage.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/DialogScript.h"
#include "presentation/dialogs/Message.h"
#include "social/friends/ChatDialog.h"
#include "social/friends/FriendDetailsDialog.h"

namespace brackwell {
namespace {

class ChatTest : public FriendsTest {
protected:
    // Without an id the text doubles as the id, so two messages with the same text would share
    // one. Pass an id where a text can repeat. Both ada and me must be set, so launch first.
    void adaSays(const std::string& text, const std::string& messageId = "") {
        callAs(ada, "sendPlayerMessage",
               {{"messageId", messageId.empty() ? text : messageId}, {"toPlayerId", me}, {"message", text}});
    }

    void openChat() {
        choose("node:Friends Button");
        choose("node:Chat Button");
    }

    // Leaves the text unsent, so that a test can choose between the Return key and the Send
    // button.
    void write(const std::string& text) {
        tap("node:Chat Field");
        type(text);
    }

    // A bubble must be on screen, because the node is used without a check.
    static std::string bubbleLook() {
        return ScreenQueries::activeNode("bubble")->getComponent<Image>()->sprite.name();
    }
};

TEST_F(ChatTest, OpensAtTheNewestMessageAndFollowsOnlyWhatIsNew) {
    launchWithAda();
    for (int line = 1; line <= 23; ++line) {
        adaSays("Line " + std::to_string(line) + ".");
    }
    APIManager::checkEvents();
    choose("node:Friends Button");
    // The opening message count is 23, and the same number must stand in two places. Opening the
    // chat then brings the total to zero, although the oldest lines are still out of view.
    EXPECT_EQ(std::ranges::count(texts(), "23"), 2) << "on the top bar and in her row";
    choose("node:Chat Button");
    EXPECT_TRUE(shows("Line 23."));
    EXPECT_FALSE(shows("Line 1."));
    EXPECT_EQ(PlayerMessage::getUnreadMessageCountTotal(), 0);

    ScreenQueries::activeNode("list")->getComponent<ScrollView>()->scrollToTop();
    FriendDetailsDialog::showDialog(Friend::find(ada));
    choose("node:Close Button");
    EXPECT_TRUE(shows("Line 1."));

    // The tag must appear as typed and not enlarge the text. One second more than the polling
    // interval is enough for the message to arrive by itself.
    adaSays("<size=900>Hello");
    wait(ChatDialog::POLL_SECONDS + 1);
    EXPECT_TRUE(shows("<size=900>Hello"));
    choose("node:Close Button");
    EXPECT_EQ(ScreenQueries::activeNode("Unread Messages"), nullptr);
}

TEST_F(ChatTest, TheLongestMessageThatTheFieldTakesArrivesAndShowsWholeOnBothSides) {
    const auto times200 = [](std::string_view character) {
        std::string text;
        for (int index = 0; index < 200; ++index) {
            text += character;
        }
        return text;
    };
    // Even one long word keeps the bubble's font size, over as many lines as it takes, in a bubble tall enough.
    const auto expectWhole = [](const std::string& text) {
        int shown = 0;
        for (const Label* label : ScreenQueries::activeNode("list")->getComponentsInChildren<Label>()) {
            // The comparison is with the whole text, so a message that lost even one character on
            // the way is not counted.
            if (label->isActiveAndEnabled() && label->text() == text) {
                ++shown;
                EXPECT_FALSE(label->layout().isTruncated) << text;
                EXPECT_EQ(label->layout().fontSize, label->format.fontSize) << text;
            }
        }
        // Without this, a missing message would pass, as the checks inside the loop would never
        // run.
        EXPECT_GT(shown, 0) << text;
    };
    launchWithAda();
    openChat();
    const std::string emoji = times200("\U0001F600");
    // Types 201 emoji. The field must stop at 200, which is the text looked for afterwards.
    write(emoji + "\U0001F600");
    key("Return");
    settle();
    EXPECT_EQ(bubbleLook(), "Chat Bubble Own") << "taken by the server";
    expectWhole(emoji);
    int sent = 0;
    // The limit is 200 code points, whatever their size in bytes. A thumb with a skin tone is two
    // code points and eight bytes, so 200 of them make 1,600 bytes. Cutting at 800 leaves 100
    // whole thumbs, again 200 code points, and splits none.
    for (const std::string& text :
         {emoji, times200("\u6F22"), times200("W"), times200("\U0001F44D\U0001F3FD").substr(0, 800)}) {
        adaSays(text, "ada " + std::to_string(++sent));
        wait(ChatDialog::POLL_SECONDS + 1);
        expectWhole(text);
    }
}

TEST_F(ChatTest, ANoticeKeepsClearOfTheTitleWhenTheChatOpensUnderIt) {
    launchWithAda();
    choose("node:Friends Button");
    Message::show("Match results are in!");
    tap("node:Chat Button");
    wait(0.6);
    const Rect banner = ScreenQueries::activeNode("Toast Banner")->worldRect();
    const Rect title = Dialog::currentDialog()->node().find("Dialog Title")->worldRect();
    // The banner's greatest y must lie below the title's least y, so the two cannot overlap at any
    // width.
    EXPECT_LT(banner.max().y, title.min().y);
    EXPECT_TRUE(shows("Match results are in!"));
}

TEST_F(ChatTest, AMessageShowsAtOnceAndATapSendsAFailedOneAgain) {
    server().control("configure", {{"system", Dictionary{{"playerMessageDays", 1200}}}});
    launchWithAda();
    openChat();
    EXPECT_TRUE(shows("Chat with <b>Ada"));
    // A message of blanks is dropped and the field emptied. It must not reach the server, which
    // the count of two requests at the end confirms: one failed try and one repeat.
    write("   ");
    choose("node:Send Button");
    EXPECT_TRUE(shows("No messages in the last 1,200 days."));
    EXPECT_EQ(ScreenQueries::activeNode("Chat Field")->getComponent<TextField>()->text(), "");

    spoil("sendPlayerMessage", "error");
    allowWarning("sendPlayerMessage");
    // The outer blanks are trimmed, while "{0}" must come through as it is and not be treated as a
    // placeholder.
    write(" Hello {0} ");
    key("Return");
    settle();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Hello {0}", "Not sent. Tap to try again."}));
    EXPECT_EQ(bubbleLook(), "Chat Bubble Failed");

    // Calling the handler directly leaves no time for the answer, so the sending state can be seen
    // before settle() lets it finish.
    ScreenQueries::activeNode("Chat Bubble")->getComponent<Button>()->onClick();
    EXPECT_EQ(bubbleLook(), "Chat Bubble Sending");
    settle();
    EXPECT_EQ(bubbleLook(), "Chat Bubble Own");
    // Tapping a delivered bubble must send nothing, so the number of requests stays at two.
    choose("node:Chat Bubble");
    EXPECT_THAT(requests("sendPlayerMessage"), testing::SizeIs(2));
}

TEST_F(ChatTest, AFailedLongMessageMakesRoomForItsFailureLineAndKeepsTheEndInView) {
    launchWithAda();
    for (int line = 1; line <= 20; ++line) {
        adaSays("Line " + std::to_string(line) + ".");
    }
    openChat();
    waitFor("text:Line 20.");
    spoil("sendPlayerMessage", "error");
    allowWarning("sendPlayerMessage");
    std::string text;
    // Sixteen times eleven characters plus "end" gives 179, long enough for several lines and
    // still within the 200 that the field takes.
    for (int word = 0; word < 16; ++word) {
        text += "many words ";
    }
    text += "end";
    write(text);
    key("Return");
    settle();
    const auto bubbleHeight = [&] {
        for (const Label* label : ScreenQueries::activeNode("list")->getComponentsInChildren<Label>()) {
            if (label->isActiveAndEnabled() && label->text() == text) {
                // The label's parent is the bubble, whose height includes the failure line while
                // there is one.
                return label->node().parent()->worldRect().size().y;
            }
        }
        return 0.0F;
    };
    ASSERT_NE(ScreenQueries::activeNode("failure"), nullptr);
    const float failedHeight = bubbleHeight();
    EXPECT_LT(ScreenQueries::activeNode("list")->getComponent<ScrollView>()->verticalPosition(), 0.01F);

    choose("node:failure");
    ASSERT_EQ(ScreenQueries::activeNode("failure"), nullptr);
    EXPECT_LT(bubbleHeight(), failedHeight);
}

TEST_F(ChatTest, AFailedMessageWithAnEarlierTimeMakesNothingUnreadAgain) {
    launchWithAda();
    // Ada's message is stamped an hour ahead of this client, so the failed reply carries an
    // earlier time although it comes later in the list. If the reply's time replaced the newest
    // one read, her message would count as unread again.
    server().control("advanceClock", {{"seconds", 3600}});
    adaSays("From a server whose clock is ahead");
    openChat();
    waitFor("text:From a server");
    spoil("sendPlayerMessage", "error");
    allowWarning("sendPlayerMessage");
    write("Hello");
    choose("node:Send Button");
    EXPECT_EQ(PlayerMessage::getUnreadMessageCountTotal(), 0);
}

} // namespace
} // namespace brackwell
