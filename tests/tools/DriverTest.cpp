/*
 * Tests the driver that the other scenario tests rely on, from the splitting of a command line up
 * to whole programs that take commands. The first two tests need no app. The rest launch one, in
 * this process or in another, and check how targets are found, how failures are reported and what
 * settle() waits for.
 */
#include "support/ScenarioTest.h"

#include "driver/ShellWords.h"
#include "engine/templates/Templates.h"
#include "platform/Configuration.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/App.h"

namespace brackwell {
namespace {

using testing::HasSubstr;

TEST(ShellWordsTest, SplitsAsAShellWouldAndJoinsBack) {
    // The first line shows that blanks separate words and that a # at the start of a word begins a
    // comment. In the second, quoted and escaped pieces join into one word, \n stays two
    // characters, '' is an empty word, and the # inside x#y is ordinary. In the third, nothing is
    // expanded.
    const std::vector<std::pair<std::string, Words>> cases{
        {"  tap\t\"text:Play Word\" # why", {"tap", "text:Play Word"}},
        {R"(text:'a "b'\ c "\"\n" '' x#y)", {"text:a \"b c", "\"\\n", "", "x#y"}},
        {R"("it's" * $HOME \#)", {"it's", "*", "$HOME", "#"}},
    };
    for (const auto& [line, words] : cases) {
        EXPECT_EQ(splitShellWords(line), words);
        // Joining need not restore the line, only one that splits into the same words.
        EXPECT_EQ(splitShellWords(joinShellWords(words)), words);
    }
    EXPECT_THROW(splitShellWords("type 'open"), DriverError);
}

TEST(OptionsTest, ReadsGoodOptionsAndRefusesBadOnes) {
    const PlatformOptions options =
        App::parseOptions({"--env", "local", "--offline", "--size", "30x40", "--env", "prod"});
    // Of the two --env options the later one wins.
    EXPECT_EQ(std::tuple(options.width, options.height, options.isOffline, options.environment),
              std::tuple(30, 40, true, "prod"));
    for (const char* line :
         {"--size 540", "--size 0x9", "--dpi 1e9", "--env live", "--server host", "--data", "--salt x"}) {
        EXPECT_THROW(App::parseOptions(splitShellWords(line)), std::invalid_argument) << line;
    }
}

using DriverTest = ScenarioTest;

TEST_F(DriverTest, ATextTargetIsTheTopmostVisibleLabelThatFitsBest) {
    launchOffline();
    // Two labels read zebra once case and tags are ignored, and the later one lies on top, so it
    // wins over the one at 400. The longer text fits less well, and the last four labels cannot be
    // seen: inactive, off the screen, transparent and masked away.
    Templates::instantiateXml(R"(
        <Node size="1000 1000">
          <Label text="Zebra" y="400"/>
          <Label text="&lt;b>ZEBRA&lt;/b>" y="200"/>
          <Label text="Zebra crossing" y="-200"/>
          <Label text="Zebra" active="false"/>
          <Label text="Zebra" y="5000"/>
          <CanvasGroup alpha="0"><Label text="Zebra"/></CanvasGroup>
          <Mask size="100 100"><Label text="Zebra" y="300"/></Mask>
        </Node>)",
                              Scene::root());
    // The new nodes need a frame before they can be located.
    harness().step();
    // A canvas unit is half a pixel here and the middle is at 480, so y="200" lies at 580.
    EXPECT_NEAR(Driver::locate("text:zebra").y, 480 + 100, 8);
    // No label is exactly this text, so the topmost one that contains it is taken, at -200 units
    // or 380.
    EXPECT_NEAR(Driver::locate("text:ebra").y, 480 - 100, 8);
    // Typed positions count from the top, and screen positions from the bottom: 960 - 60 = 900.
    EXPECT_EQ(Driver::locate("10,60"), Vec2(10, 900));
    EXPECT_EQ(std::ranges::count(texts(), "Zebra"), 1);
    EXPECT_THAT(answer({"tap", "text:Okapi"}), HasSubstr("no visible label"));
}

TEST_F(DriverTest, AnUnexpectedWarningIsReportedUntilAllowed) {
    launchOffline();
    Templates::instantiateXml(R"(<Image sprite="No Such Sprite"/>)", Scene::root());
    EXPECT_THAT(unexpectedWarnings(), testing::ElementsAre(HasSubstr("No Such Sprite")));
    // Also allows the warning, without which the fixture would fail this test at its end.
    expectWarning("No Such Sprite");
}

TEST_F(DriverTest, TheProgramAnswersEveryLineAndFailsIfAnyCommandDid) {
    options.isOffline = true;
    // Stored before the program starts. The line break must come back intact, although commands
    // and answers travel as lines.
    preferences().setString("note", "two\nlines");
    DriverProcess& first = launchProcess("main");
    EXPECT_EQ(first.pref("note"), "two\nlines");
    EXPECT_EQ(first.pref("absent"), std::nullopt);
    // The space in the path checks that arguments are quoted on their way to the program.
    first.screenshot(dataFolder() + "/a shot.png");
    EXPECT_EQ(Bitmap::load(dataFolder() + "/a shot.png").value().height, 960);
    EXPECT_EQ(first.quit(), 0);

    DriverProcess& second = launchProcess("main");
    for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "tap cellar", "key Any", "network up",
                             "type unheard", "screenshot /no/such/folder.png"}) {
        EXPECT_THROW(second.run(splitShellWords(line)), DriverError) << line;
    }
    // The program still answers after all those failures, and remembers them in its exit code.
    second.settle();
    EXPECT_EQ(second.quit(), 1);
}

TEST_F(DriverTest, SettleWaitsOutARequestWithTheClockStopped) {
    launch();
    settle();
    const std::string address = "https://" + Platform::service<Configuration>().server + "/qy/apiStatus.json";
    // The status is read after settle(), which must have waited for the transfer. Meanwhile the
    // platform's clock may advance by less than 0.2 seconds.
    const auto fetch = [&] {
        auto transfer = Platform::http().send({.url = address});
        const double start = Platform::clock().realSeconds();
        settle();
        EXPECT_LT(Platform::clock().realSeconds() - start, 0.2);
        return transfer->status();
    };
    EXPECT_EQ(fetch(), 200);
    server().stop();
    // Without a server there is no HTTP answer, so the status is 0, and settle() must still
    // return.
    EXPECT_EQ(fetch(), 0);
    server().start();
    EXPECT_EQ(fetch(), 200);
    EXPECT_NE(run({"server", R"({"control":"makePlayer"})"}).getValue("reply.playerId", ""), "");
}

TEST_F(DriverTest, AnswersADialogByTouch) {
    launchOffline();
    settle();
    Dialog::addToQueue("Alert Dialog", {{"title", "Tea?"}, {"message", "It is brewed."}});
    settle();
    EXPECT_THAT(dialogs(), testing::ElementsAre("Alert Dialog"));
    EXPECT_TRUE(shows("brewed"));
    choose("text:yes");
    EXPECT_THAT(dialogs(), testing::IsEmpty());
}

TEST_F(DriverTest, ThePupilSaysSoWhenNoLessonIsOnTheScreen) {
    launchOffline();
    // Turns the exception into text. If none is thrown, the other text makes the expectation fail.
    const auto pupilError = [&] {
        try {
            run({"pupil"});
        } catch (const DriverError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(pupilError(), HasSubstr("no lesson")) << "on the menu";
    run({"start", "word_count", "abc"});
    EXPECT_THAT(pupilError(), HasSubstr("no lesson")) << "in a game";
}

} // namespace
} // namespace brackwell
