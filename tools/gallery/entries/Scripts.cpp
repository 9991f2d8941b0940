// Players named in scripts that need fonts of the machine's, and two right-to-left ones that ours already have.
#include "gallery/GalleryEntry.h"
#include "online/player/Friend.h"
#include "social/friends/ChatDialog.h"
#include "social/friends/FriendsDialog.h"

namespace brackwell {
namespace {

// In threes, as they play: the first match has the own name and the two with the most involved shaping.
constexpr const char* OWN_NAME = "王秀英";
// These eight and the own name make nine players, which is three full matches.
constexpr const char* FRIEND_NAMES[] = {"प्रियंका शर्मा",   "สมชาย ใจดี", "佐藤さくら",      "김민준",
                                        "فاطمة الزهراء", "נועה כהן",  "क्षितिज श्रीवास्तव", "ศรีสุวรรณภูมิวงศ์ษา"};
// Counts within FRIEND_NAMES, while players has the own id in front, hence the 1 added below: the
// chat is with players[2], the Thai name.
constexpr int CHAT_FRIEND = 1;

// Fills the server with players, finished matches and chat before the app starts, then walks
// through four screens and takes a picture on each.
void scripts(Scenario& app, const std::function<void()>& takePicture) {
    const std::string own = app.signUp("main", {{"name", OWN_NAME}});
    Words players{own};
    for (const char* name : FRIEND_NAMES) {
        // The size is read before the push, so the friends get the avatars 1 to 8.
        players.push_back(app.makePlayer({{"name", name}, {"friendOf", own}, {"avatar", std::ssize(players)}}));
    }
    // Lowered before each use: the own player gets 3700, the next one 3400 and the ninth 1300, so
    // nobody ties.
    int score = 4000;
    for (const std::string& id : players) {
        const JSON joined = app.joinMatchAs(id, {{"playerCountTier", 2}});
        app.callAs(id, "finishGame",
                   {{"retryId", id},
                    {"wordsData", ValueList{}},
                    {"matchId", joined.getValue("game_match_id", "")},
                    {"score", score -= 300}});
    }
    const std::string& chatter = players[1 + CHAT_FRIEND];
    const auto say = [&](const std::string& from, const std::string& to, const char* text) {
        // The id is made of sender and text, so one player can't send the same words twice here
        // without repeating an id.
        app.callAs(from, "sendPlayerMessage", {{"messageId", from + text}, {"toPlayerId", to}, {"message", text}});
    };
    say(chatter, own, "สวัสดีครับ! เล่นอีกตาไหม?");
    say(own, chatter, "好啊！这次我一定赢。");
    say(chatter, own, "नमस्ते 🙏 मैं तैयार हूँ। 안녕하세요, またね!");
    say(own, chatter, "مرحبا · شکریہ · שלום");

    app.launch();
    app.waitOutToasts();
    takePicture();
    app.choose("node:Friends Button");
    takePicture();
    ChatDialog::show(Friend::find(chatter));
    app.settle();
    takePicture();
    // The first closes the chat, the second the friends dialog that was opened before it.
    app.choose("node:Close Button");
    app.choose("node:Close Button");
    app.choose("node:History Button");
    app.choose("node:Players Button");
    takePicture();
}

const GalleryEntry SCRIPTS{"friends-scripts", scripts};

} // namespace
} // namespace brackwell
