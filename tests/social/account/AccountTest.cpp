/*
 * Drives the account dialogs as a player would, by tapping and typing, and then compares what is
 * on screen, the player_id saved on the device and the player as the server has it. The helpers
 * expect a certain screen to be open already, so the order of calls in a test matters. Facebook
 * and Apple logins are answered through a test sheet, while some states are set up by calling the
 * server directly. AccountChoiceTest begins where a Facebook identity already belongs to another
 * player. The last test searches the log and the stored files for secrets.
 */
#include "engine/core/Log.h"
#include "online/actions/DynamicAction.h"
#include "online/player/PlayerData.h"
#include "online/signin/AppleSignInFunctions.h"
#include "online/signin/FBFunctions.h"
#include "platform/Platform.h"
#include "platform/desktop/TestAppleSignIn.h"
#include "platform/desktop/TestFacebook.h"
#include "social/account/SignInDialog.h"
#include "support/ShellTest.h"

#include <filesystem>
#include <fstream>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* PASSWORD = "b00kw0rm pie";
constexpr const char* EMAIL = "marian@example.com";

// Typing adds to whatever the field already holds. Where a field comes filled in with "marian",
// filling it with "<b>" gives "marian<b>".
void fill(DriverOperations& app, const std::string& field, const std::string& text) {
    app.choose("node:" + field + " Field");
    app.type(text);
}

// The login name is fixed, so a sign-in can succeed only after giveLogin or createLogin has made
// "marian". It needs a screen that shows "Sign In".
void signInWithPassword(DriverOperations& app, const std::string& password) {
    app.choose("text:Sign In");
    app.choose("node:Own Sign In Button");
    fill(app, "Login Name", "marian");
    fill(app, "Password", password);
    app.choose("node:Submit Button");
}

class AccountTest : public ShellTest {
protected:
    // Goes straight to the server, so a test can have a login in place without passing through the
    // form, and can give it to a player other than the one on this device.
    void giveLogin(const std::string& playerId) {
        callAs(playerId, "createLogin", {{"loginName", "marian"}, {"pw", PASSWORD}, {"email", EMAIL}});
    }

    // Starts from the open sign-in dialog, so callers choose "Sign In" or show that dialog first.
    // It leaves whatever the submitted form brings up for the test to examine.
    void createLogin(const std::string& name, const std::string& password, const std::string& again,
                     const std::string& email) {
        choose("text:Create Login");
        fill(*this, "Login Name", name);
        fill(*this, "Password", password);
        fill(*this, "Confirm Password", again);
        fill(*this, "E-Mail", email);
        choose("node:Submit Button");
    }

    // Facebook and Apple logins both bring up this sheet. The text typed into it becomes the
    // identity's user id.
    void answerSheet(const std::string& userId) {
        fill(*this, "Test Sheet", userId);
        choose("node:Test Sheet Main Button");
    }

    void connectFacebook(const std::string& userId) {
        choose("text:Sign In");
        choose("node:Facebook Button");
        answerSheet(userId);
    }

    // The member may be a path into nested data, such as "loginData.email". A missing member reads
    // as an empty string, so comparing with "" covers both an absent and a cleared value.
    std::string onServer(const std::string& playerId, const std::string& member) {
        return playerOnServer(playerId).getValue(member, "");
    }
};

TEST_F(AccountTest, ALoginFindsItsPlayerAfterSigningOutAndFromASecondDevice) {
    const std::string playerId = launchToMenu({{"balances", Dictionary{{"coins", 4321}}}});
    choose("text:Sign In");
    // The blanks around the name and inside the address are there to be dropped: the server must
    // end up with the plain address, and the menu must say "marian".
    createLogin("  marian ", PASSWORD, PASSWORD, "marian@ example.com");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(onServer(playerId, "loginData.email"), EMAIL);

    choose("text:Signed in as marian");
    choose("text:Sign Out");
    choose("text:Yes");
    EXPECT_TRUE(shows("Signed Out"));
    EXPECT_EQ(pref("player_id"), "");
    EXPECT_FALSE(PlayerData::isConnected());

    // The second device gets a player of its own before its process starts. Finding the first
    // player's id there afterwards proves that signing in switched players, and 4,321 is the
    // balance that the first player was launched with.
    signUp("two");
    for (DriverOperations* device : std::array<DriverOperations*, 2>{&launchProcess("two"), this}) {
        signInWithPassword(*device, PASSWORD);
        EXPECT_EQ(device->pref("player_id"), playerId);
        EXPECT_TRUE(device->shows("Signed in as marian"));
        EXPECT_TRUE(device->shows("4,321"));
    }
}

TEST_F(AccountTest, AWrongPasswordChangesNothingAndTheLoginCanBeRecovered) {
    // The login belongs to another player than the one on this device, so a sign-in that wrongly
    // went through would show up as a changed player_id.
    giveLogin(signUp("owner"));
    const std::string playerId = launchToMenu();
    signInWithPassword(*this, "not the one");
    EXPECT_TRUE(shows("Authentication Failed"));
    choose("text:OK");

    choose("text:Forgot your password?");
    fill(*this, "E-Mail", EMAIL);
    choose("node:Submit Button");
    EXPECT_TRUE(shows("E-Mail Sent"));
    EXPECT_TRUE(shows("A recovery e-mail has been sent."));
    choose("text:OK");
    EXPECT_THAT(dialogs(), ElementsAre("QY Sign In Dialog"));
    EXPECT_EQ(pref("player_id"), playerId);
    EXPECT_FALSE(PlayerData::isConnected());
    EXPECT_EQ(PlayerData::qyEmail, "");
}

TEST_F(AccountTest, TheFormRefusesWhatWillNotDoAndStaysOpen) {
    giveLogin(signUp("owner"));
    launchToMenu();
    choose("text:Sign In");
    // Each row breaks one rule. " ab " leaves two characters once trimmed. "ééééé" is five
    // characters but ten bytes in UTF-8, so it is refused only if characters are counted, while
    // the six of "secret" are enough. The last row uses the address that the owner's login already
    // has, which brings an offer to recover that login instead of a plain refusal.
    const struct {
        const char *name, *password, *again, *email, *complaint, *answer;
    } cases[] = {
        {" ab ", "secret", "secret", "a@b.org", "Invalid Login Name", "OK"},
        {"ann", "secret", "Secret", "a@b.org", "Passwords Don't Match", "OK"},
        {"ann", "ééééé", "ééééé", "a@b.org", "Password Too Short", "OK"},
        {"ann", "secret", "secret", "a.b.org", "Invalid E-Mail", "OK"},
        {"ann", "secret", "secret", EMAIL, "Would you like to recover it?", "No"},
    };
    for (const auto& each : cases) {
        createLogin(each.name, each.password, each.again, each.email);
        EXPECT_TRUE(shows(each.complaint)) << each.complaint;
        choose(std::string("text:") + each.answer);
        EXPECT_THAT(dialogs(), ElementsAre("Sign In Dialog", "QY Sign Up Dialog"));
        // Closing the form returns to the sign-in dialog, where createLogin can find "Create
        // Login" again for the next row.
        choose("node:Close Button");
    }
    // Here the address is free and the name is taken. After the complaint the player lands in the
    // password sign-in dialog instead of staying in the form.
    createLogin("marian", "secret", "secret", "a@b.org");
    choose("text:OK");
    EXPECT_THAT(dialogs(), ElementsAre("QY Sign In Dialog"));
    EXPECT_FALSE(PlayerData::isConnected());
}

TEST_F(AccountTest, ALoginIsRememberedByTheServerAndUpdatedWithoutItsPassword) {
    const std::string playerId = signUp();
    giveLogin(playerId);
    // The login was made on the server before the launch, so the client can know of it only from
    // the server's data.
    launch();
    choose("node:Settings Button");
    choose("text:Signed in as marian");
    // Nothing is typed into the password or e-mail field. The update must go through all the same
    // and keep the stored address, and the tag in the name must appear as plain text.
    fill(*this, "Login Name", "<b>");
    choose("node:Submit Button");
    EXPECT_THAT(dialogs(), ElementsAre("Settings Dialog"));
    EXPECT_TRUE(shows("Signed in as marian<b>"));
    EXPECT_EQ(onServer(playerId, "qyLoginName"), "marian<b>");
    EXPECT_EQ(onServer(playerId, "loginData.email"), EMAIL);
}

// Sets up a conflict between two players over one identity: "fb-1" is linked to the previous
// player on the server, and then the device's own player connects with it. If the choice dialog
// does not appear, the assertion in SetUp fails and the test body is not run.
class AccountChoiceTest : public AccountTest {
protected:
    void SetUp() override {
        // The empty name lets the test that switches players recognise the previous player, since
        // the game then asks for a name.
        previous = signUp("previous", {{"name", ""}});
        callAs(previous, "socialConnect", {{"fbId", "fb-1"}});
        device = launchToMenu();
        connectFacebook("fb-1");
        ASSERT_THAT(dialogs(), ElementsAre("Sign In Dialog", "Social Connect Choice Dialog"));
    }

    std::string previous, device;
};

TEST_F(AccountChoiceTest, PreviousSwitchesToTheIdentitysPlayer) {
    choose("text:Previous Player");
    EXPECT_EQ(pref("player_id"), previous);
    EXPECT_EQ(PlayerData::name(), "");
    EXPECT_TRUE(shows("What's your name?"));
    EXPECT_TRUE(FBFunctions::isConnected);
}

TEST_F(AccountChoiceTest, DeviceMovesTheIdentityToThisPlayer) {
    choose("text:This Device's Player");
    EXPECT_EQ(pref("player_id"), device);
    EXPECT_EQ(onServer(device, "fbId"), "fb-1");
    // The identity has to leave the previous player as it reaches this one, or two players would
    // share it.
    EXPECT_EQ(onServer(previous, "fbId"), "");

    choose("node:Facebook Button");
    EXPECT_TRUE(shows("Disconnect?"));
    choose("text:Yes");
    EXPECT_TRUE(shows("Signed Out"));
    // Disconnecting must also end the session in the Facebook service itself, not just the link to
    // the player.
    EXPECT_FALSE(Platform::service<FacebookService>().isLoggedIn());
}

TEST_F(AccountChoiceTest, CancelLeavesBothAsTheyWere) {
    choose("text:Cancel");
    EXPECT_THAT(dialogs(), ElementsAre("Sign In Dialog"));
    EXPECT_EQ(pref("player_id"), device);
    EXPECT_EQ(PlayerData::fbId, "");
    EXPECT_EQ(onServer(previous, "fbId"), "fb-1");
}

TEST_F(AccountTest, AFacebookLoginThatComesToNothingLeavesThePlayerAtTheChooser) {
    launchToMenu();
    choose("text:Sign In");
    // A cancelled and a failed login both end inside the service, so the server must not have been
    // asked. Afterwards the login itself succeeds and the server's answer is the part that fails.
    for (const char* answer : {"text:Cancel", "text:Fail"}) {
        choose("node:Facebook Button");
        choose(answer);
        EXPECT_THAT(dialogs(), ElementsAre("Sign In Dialog"));
    }
    EXPECT_THAT(requests("socialConnect"), IsEmpty());

    spoil("socialConnect", "error");
    allowWarning("socialConnect");
    choose("node:Facebook Button");
    answerSheet("fb-1");
    EXPECT_TRUE(shows("Error while connecting to Facebook."));
    EXPECT_FALSE(PlayerData::isConnected());
}

TEST_F(AccountTest, TheServersFacebookActionIsOfferedUntilThePlayerIsLinked) {
    const std::string playerId = launchToMenu();
    const auto action = DynamicAction::create("facebook_connect");
    ASSERT_TRUE(action && action->isValid());
    action->execute();
    answerSheet("fb-1");
    EXPECT_EQ(onServer(playerId, "fbId"), "fb-1");
    // The same action object is asked again, so its validity must follow the player's current
    // state and not the state at its creation.
    EXPECT_FALSE(action->isValid());
}

// Stands in for the network: it answers a get at once with a blank 128 by 128 picture, and it
// keeps a posted form for inspection without calling the result handler.
struct RecordingFacebook : TestFacebook {
    void get(const std::string&, ResultHandler onResult) override {
        onResult(Result{.picture = Bitmap::blank(128, 128)});
    }
    void post(const std::string&, const std::vector<FormField>& form, ResultHandler) override { posted = form; }

    std::vector<FormField> posted;
};

TEST_F(AccountTest, FacebookGivesThePlayersPictureAndTakesAScreenshot) {
    launchOffline();
    // Installed after the launch and before the first Facebook call, so that both calls below
    // reach this service. The returned reference gives access to the recorded form.
    const auto& facebook = Platform::install<FacebookService>(std::make_unique<RecordingFacebook>());
    int width = 0;
    FBFunctions::getPlayerPic({UNOWNED, [&width](const Bitmap& picture) { width = picture.width; }});
    EXPECT_EQ(width, 128);

    FBFunctions::instance->postScreenshot();
    // The form is examined only after one more step of the game.
    harness().step();
    // Has to be an assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(facebook.posted.empty());
    // A slash would split the name into folders and Windows does not allow a colon in file names,
    // so neither may occur in the part after "Screenshot_".
    EXPECT_THAT(facebook.posted.front().fileName, testing::MatchesRegex("Screenshot_[^/:]+\\.png"));
    EXPECT_TRUE(Bitmap::decode(facebook.posted.front().content));
}

TEST_F(AccountTest, AppleLinksThroughItsFullLoginAndLetsGoWhenRevoked) {
    const std::string playerId = launchToMenu();
    AppleSignInFunctions::login();
    choose("text:Cancel");
    EXPECT_THAT(dialogs(), IsEmpty());

    AppleSignInFunctions::login();
    answerSheet("apple-1");
    EXPECT_EQ(onServer(playerId, "appleId"), "apple-1");
    EXPECT_TRUE(shows("Apple"));

    // The cast to a reference throws if another service is installed, so revoke() is never called
    // on the wrong type.
    dynamic_cast<TestAppleSignIn&>(Platform::service<AppleSignInService>()).revoke();
    settle();
    EXPECT_TRUE(shows("Sign In"));
}

TEST_F(AccountTest, ProductionOffersNoTestSheet) {
    // Set before the launch, so that the game starts as production.
    options.environment = "prod";
    launchOffline();
    settle();
    for (const auto login : {FBFunctions::login, AppleSignInFunctions::login}) {
        login();
        settle();
        EXPECT_THAT(dialogs(), ElementsAre("Alert Dialog"));
        EXPECT_TRUE(shows("isn't available"));
        choose("text:OK");
    }
}

TEST_F(AccountTest, ADeletedAccountCannotBeSignedIntoAndANewPlayerCanBeMade) {
    const std::string playerId = signUp();
    giveLogin(playerId);
    launch();
    // Deleting asks for confirmation twice, hence the two "Yes" steps.
    for (const char* target : {"node:Settings Button", "text:Delete Account", "text:Yes", "text:Yes"}) {
        choose(target);
    }
    signInWithPassword(*this, PASSWORD);
    EXPECT_TRUE(shows("Authentication Failed"));
    // Works back from the refusal: the alert is answered and two dialogs are closed before the
    // button for a new player can be reached.
    for (const char* target : {"text:OK", "node:Close Button", "node:Close Button", "text:Create New Player"}) {
        choose(target);
    }
    EXPECT_THAT(PlayerData::playerId, testing::AllOf(Not(IsEmpty()), Not(playerId)));
    EXPECT_FALSE(PlayerData::isConnected());
}

TEST_F(AccountTest, NoPasswordOrTokenReachesALogOrAFile) {
    // The hook captures nothing, so the string it writes to must be static. That also keeps the
    // string alive for lines logged after the test body has ended.
    static std::string logged;
    Log::addHook([](LogType, const std::string& line) { logged += line + '\n'; });
    // A tester's log holds every request and reply.
    launchToMenu({{"badges", "1"}});
    connectFacebook("fb-1");
    // Disconnecting and connecting again sends the token through more than one round before the
    // password is used to create a login and to sign in.
    choose("node:Facebook Button");
    choose("text:Yes");
    connectFacebook("fb-1");
    SignInDialog::showDialog();
    createLogin("marian", PASSWORD, PASSWORD, EMAIL);
    PlayerData::clearAndResetGame();
    signInWithPassword(*this, PASSWORD);
    ASSERT_TRUE(shows("Signed in as marian"));
    // Without this check an empty log would pass the search for secrets. The search for the e-mail
    // address further down does the same for the files.
    ASSERT_THAT(logged, HasSubstr("authenticate"));
    // Writes the preferences out before the folders are read, so that the search covers their
    // current values.
    preferences().save();

    std::string stored;
    for (const std::string& folder : {dataFolder(), server().dataFolder()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_regular_file()) {
                std::ifstream bytes(file.path(), std::ios::binary);
                stored.append(std::istreambuf_iterator<char>(bytes), {});
            }
        }
    }
    ASSERT_TRUE(stored.find(EMAIL) != std::string::npos);
    for (const char* secret : {PASSWORD, TestFacebook::ACCESS_TOKEN}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

} // namespace
} // namespace brackwell
