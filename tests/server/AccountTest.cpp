/*
 * Tests logins, linked identities and tester commands by sending requests to the server and
 * reading its replies and its database. The helpers tell three outcomes apart: ok() for a normal
 * reply, refused() for a reply that says no and can give reasons, and error() for a request that
 * is rejected. An empty first argument is a caller without a player.
 */
#include "ServerTest.h"
#include "storage/Files.h"

#include <filesystem>

namespace brackwell::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerAccounts : public ServerTest {
protected:
    static Dictionary login(const char* name, const char* password, const char* email = "ann@example.com") {
        return {{"loginName", name}, {"pw", password}, {"email", email}};
    }
    // A failed login is still an ok() reply, just without a player id. A wrong password and an
    // unknown name therefore both give "".
    std::string signIn(const char* name, const char* password) {
        return ok("", "authenticate", login(name, password)).getValue("newPlayerId", "");
    }
    JSON connect(const std::string& player, const std::string& chosen = "") {
        return ok(player, "socialConnect", {{"fbId", "face"}, {"appleId", ""}, {"chosenPlayerId", chosen}});
    }
};

TEST_F(ServerAccounts, ALoginFindsItsPlayerOnlyWithItsPassword) {
    refused(ann, "createLogin", login("annie", "short"));
    // The line break in the address would otherwise add a header to a mail sent to it.
    error(ann, "createLogin", login("annie", "hunter22", "a@b.c\nBcc: x@y.z"));
    ok(ann, "createLogin", login("annie", "hunter22"));
    EXPECT_EQ(signIn("ANNIE", "hunter22"), ann);
    EXPECT_EQ(signIn("annie", "hunter23"), "");
    EXPECT_EQ(signIn("nobody", "hunter22"), "");
    // Names are compared without regard to case, so "Annie" is taken. The next request has a free
    // name but, by default, the address that ann already uses.
    EXPECT_TRUE(refused(bob, "createLogin", login("Annie", "123456", "b@b.b")).getValue("existingPlayer", false));
    EXPECT_TRUE(refused(bob, "createLogin", login("bobby", "123456")).getValue("existingEmail", false));

    // An empty password keeps the old one while the name changes.
    ok(ann, "updateLogin", login("anne", ""));
    EXPECT_EQ(signIn("anne", "hunter22"), ann);
    ok(ann, "updateLogin", login("anne", "hunter33"));
    EXPECT_EQ(signIn("anne", "hunter22"), "");
    EXPECT_EQ(describe(ann).getValue("loginData.login_name", ""), "anne");
    ok(ann, "deletePlayer");
    EXPECT_EQ(signIn("anne", "hunter33"), "");
}

TEST_F(ServerAccounts, NoTableOrMailHoldsThePassword) {
    ok(ann, "createLogin", login("annie", "hunter22"));
    EXPECT_THAT(db.text("SELECT password_hash FROM logins"), testing::StartsWith("$argon2id$"));
    refused("", "forgotPassword", {{"email", "nobody@example.com"}});
    ok("", "forgotPassword", {{"email", "ann@example.com"}});

    // Takes the first file of the folder, so there has to be a mail by now. The refused request
    // before must not have left one.
    const std::string mail = Files::read(std::filesystem::directory_iterator(folder.file("mail"))->path());
    EXPECT_THAT(mail, testing::AllOf(HasSubstr("annie"), Not(HasSubstr("hunter22")), Not(HasSubstr("argon2"))));
    // The tables are read from the database's own schema, so a table added later is searched as
    // well.
    for (const Row& table : db.rows("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        EXPECT_THAT(JSON::createJsonString(db.inspect("SELECT * FROM " + table.text("name"))),
                    Not(HasSubstr("hunter22")));
    }
}

TEST_F(ServerAccounts, AnIdentityGoesOnlyToTheCallerOrItsOwner) {
    EXPECT_EQ(connect(ann).getValue("newPlayerId", ""), ann);
    EXPECT_EQ(connect("").getValue("newPlayerId", ""), ann);
    // The identity belongs to ann, so bob gets her id back as a conflict and nothing is moved
    // until he chooses.
    EXPECT_EQ(connect(bob).getValue("existingPlayerId", ""), ann);
    // The chosen player is neither the caller nor the owner of the identity.
    error(bob, "socialConnect", {{"fbId", "face"}, {"chosenPlayerId", makePlayer()}});
    // The same text as an Apple id is another identity. It does not belong to ann, so bob cannot
    // choose her by it.
    error(bob, "socialConnect", {{"appleId", "face"}, {"chosenPlayerId", ann}});

    // Choosing the owner switches the caller to her and leaves the identity where it is. Choosing
    // himself, below, takes it away from ann and gives it to bob.
    EXPECT_EQ(connect(bob, ann).getValue("newPlayerId", ""), ann);
    EXPECT_EQ(describe(bob).getValue("fbId", ""), "");
    EXPECT_EQ(connect(bob, bob).getValue("newPlayerId", ""), bob);
    EXPECT_EQ(describe(bob).getValue("fbId", ""), "face");
    EXPECT_EQ(describe(ann).getValue("fbId", ""), "");

    // With no caller and an unknown identity, a new player is made to hold it.
    const std::string newcomer = ok("", "socialConnect", {{"appleId", "new"}}).getValue("newPlayerId", "");
    EXPECT_EQ(describe(newcomer).getValue("appleId", ""), "new");
}

TEST_F(ServerAccounts, DeveloperCommandsNeedTheTesterBadge) {
    const Dictionary daily{{"clientDate", "2024-03-06"}, {"gameType", "word_guess"}, {"currency", "coins"}};
    const Dictionary grant{{"currency", "books"}, {"amount", 30}};
    const Dictionary search{{"requesterId", ann}};
    error(ann, "addCurrency", grant);
    error(ann, "resetDailyBonus", daily);
    // The start of an id is searched for here, so the badge is looked up on the requesterId, ann,
    // and not on the player being found.
    error(bob.substr(0, 8), "getPlayerIds", search);

    order("setPlayer", {{"playerId", ann}, {"badges", "1"}});
    EXPECT_EQ(ok(ann, "addCurrency", grant).getValue("balance", 0), 30);
    EXPECT_THAT(ok(bob.substr(0, 8), "getPlayerIds", search).getStringArray("playerIds"), testing::ElementsAre(bob));
    ok(ann, "startBonusGame", daily);
    ok(ann, "resetDailyBonus", daily);
    // The reset clears the date of the last challenge, so the game can be started again for the
    // same day.
    EXPECT_EQ(describe(ann).getValue("lastDailyChallengeDate", ""), "");
    ok(ann, "startBonusGame", daily);
}

} // namespace
} // namespace brackwell::server
