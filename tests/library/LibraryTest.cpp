// The library as a player uses it, against the real server.
#include "common/pictures/UICameraViewport.h"
#include "driver/Driver.h"
#include "library/LibraryViewUI.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "online/api/APIManager.h"
#include "shell/menu/MainMenu.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LibraryTest : public WholeGameTest {
protected:
    static LibraryViewUI& view() { return *MainMenu::instance->libraryView; }

    void openLibrary(int subject, int booksPlaced, int books) {
        launchToMenu(
            {{"balances", Dictionary{{"librarySubject", subject}, {"booksPlaced", booksPlaced}, {"books", books}}}});
        choose("node:Library Button");
    }

    // Such as "Mystery 12", and empty while the library is closed.
    std::string room() {
        const JSON seen = state();
        const std::string name = seen.getValue("librarySubject", "");
        return name.empty() ? "" : name + " " + std::to_string(seen.getValue("booksOnShelves", -1));
    }

    static std::vector<std::int64_t> subjectPlacedAndBooks() {
        return {PlayerData::getBalance(PlayerStat::librarySubject), PlayerData::getBalance(PlayerStat::booksPlaced),
                PlayerData::getBalance(PlayerStat::books)};
    }

    // After the last books of the first room, however many times they were sent: each time as the same request.
    void expectYoungAdultUnlocked() {
        waitFor("text:finished filling the Mystery area");
        readPage("The Young Adult area is now unlocked.");
        EXPECT_EQ(room(), "Young Adult 0");
        EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(1, 0, 3));
        const std::vector<JSON> sent = requests("placeLibraryBooks");
        EXPECT_GT(sent.size(), 1u);
        for (const JSON& request : sent) {
            EXPECT_EQ(request.getValue("callId", ""), sent.front().getValue("callId", ""));
        }
    }

    static std::string rig() { return view().view3D->currentVCam->parent()->name; }
};

TEST_F(LibraryTest, BooksEarnedInAMatchArePlacedOnTheFirstVisit) {
    server().control("configure", {{"matchSeed", "match"}});
    signUp();
    preferences().setInt("did_visit_library", 0);
    launch();
    joinMatch(*this);
    Bot(*this, Bot::Style::PLAIN).play(2);
    abandon(*this);
    choose("text:Continue");
    const std::int64_t earned = PlayerData::getBalance(PlayerStat::books);
    ASSERT_GT(earned, 0);
    if (!dialogs().empty()) {
        readPage("new personal best");
    }

    choose("node:Library Button");
    readPage("Books are collected");
    EXPECT_EQ(pref("did_visit_library"), "1");
    EXPECT_FALSE(isAtMenu());
    choose("text:Place Books");
    EXPECT_EQ(room(), "Mystery " + std::to_string(earned));
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(0, earned, 0));
    EXPECT_TRUE(shows("no books to place"));

    choose("node:Close Button");
    EXPECT_TRUE(isAtMenu());
    choose("node:Library Button");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(room(), "Mystery " + std::to_string(earned));
}

TEST_F(LibraryTest, TheCameraFollowsTouchesAndThenTheBooks) {
    openLibrary(0, 59, 3);
    choose("bookshelf:2");
    EXPECT_EQ(rig(), "bay2");
    choose("bookshelf:2");
    EXPECT_EQ(view().view3D->currentVCam, view().view3D->vCamWide);

    tap("text:Place Books");
    wait(0.85);
    tap("bookshelf:0");
    EXPECT_EQ(rig(), "bay0") << "a touch does nothing while books are placed";
    EXPECT_EQ(room(), "Mystery 59");
    EXPECT_FALSE(shows("Place Books"));
    wait(0.6);
    EXPECT_EQ(room(), "Mystery 62");
    EXPECT_EQ(rig(), "bay1");
    wait(2);
    EXPECT_EQ(view().view3D->currentVCam, view().view3D->vCamWide);
}

TEST_F(LibraryTest, AFinishedRoomUnlocksTheNextAndItsBadgeWaitsForTheLibraryToClose) {
    openLibrary(0, 178, 5);
    // Also proves that the server's rooms are as large as these.
    tap("text:Place Books");
    wait(3);
    EXPECT_EQ(room(), "Mystery 180");
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(1, 0, 3));
    EXPECT_FALSE(shows("A badge was earned!"));

    waitFor("text:A badge was earned!");
    EXPECT_EQ(room(), "");
    EXPECT_TRUE(shows("finished filling the Mystery area"));
    readPage("The Young Adult area is now unlocked.");
    EXPECT_EQ(room(), "Young Adult 0");
    EXPECT_TRUE(shows("Place Books"));
}

TEST_F(LibraryTest, TheLastRoomOpensAgainOnceItIsFinished) {
    openLibrary(12, 179, 2);
    choose("text:Place Books");
    readPage("Watch for new areas to fill in the future.");
    EXPECT_EQ(room(), "Gardening 180");
    EXPECT_TRUE(shows("This area is full!"));
    EXPECT_FALSE(shows("Place Books"));

    choose("node:Subject Button");
    wait(2);
    EXPECT_FALSE(shows("Locked"));
    choose("text:Adventure");
    EXPECT_EQ(room(), "Adventure 180");
}

TEST_F(LibraryTest, AFailedCallTakesTheBooksBack) {
    openLibrary(0, 10, 4);
    allowWarning("placeLibraryBooks");
    // A refusal was undone on the server, and carries no balances.
    for (const char* kind : {"error", "refusal"}) {
        spoil("placeLibraryBooks", kind);
        choose("text:Place Books");
        EXPECT_EQ(room(), "") << kind;
        readPage("take your books back off the shelves");
        EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(0, 10, 4)) << kind;

        choose("node:Library Button");
        EXPECT_EQ(room(), "Mystery 10") << kind;
    }
    choose("text:Place Books");
    EXPECT_EQ(room(), "Mystery 14");
}

// The server filled the room, and its answer was lost. The unlock is still celebrated, and no room gets another's
// books.
TEST_F(LibraryTest, APlacingWhoseAnswerWasLostIsSettledWhileTheBooksAreOnTheShelves) {
    openLibrary(0, 178, 5);
    spoil("placeLibraryBooks", "lost");
    allowWarning("placeLibraryBooks");
    choose("text:Place Books");
    expectYoungAdultUnlocked();
}

TEST_F(LibraryTest, APlacingWhoseAnswersWereLostIsSettledByTheNextPress) {
    openLibrary(0, 178, 5);
    spoil("placeLibraryBooks", "lost", -1);
    allowWarning("placeLibraryBooks");
    choose("text:Place Books");
    waitFor("text:take your books back off the shelves");
    spoil("placeLibraryBooks", "lost", 0);
    readPage("take your books back off the shelves");
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(0, 178, 5));
    choose("node:Library Button");
    EXPECT_EQ(room(), "Mystery 178");
    choose("text:Place Books");
    expectYoungAdultUnlocked();
}

// The server filled the room, every answer was lost, and the app was killed. The restart asks after the placing, and
// the library celebrates the filled room when it next opens.
TEST_F(LibraryTest, ARoomFilledByAPlacingLostBeforeAKillIsCelebratedWhenTheLibraryNextOpens) {
    signUp("main", {{"balances", Dictionary{{"librarySubject", 0}, {"booksPlaced", 178}, {"books", 5}}}});
    spoil("placeLibraryBooks", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("placeLibraryBooks");
    DriverProcess& earlier = launchProcess("main");
    earlier.choose("node:Library Button");
    earlier.choose("text:Place Books");
    earlier.waitFor("text:take your books back off the shelves");
    earlier.kill();

    launch();
    settle();
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(1, 0, 3));
    EXPECT_EQ(room(), "");
    choose("node:Library Button");
    expectYoungAdultUnlocked();
    // Only once.
    choose("node:Close Button");
    choose("node:Library Button");
    EXPECT_EQ(room(), "Young Adult 0");
}

TEST_F(LibraryTest, WithoutANetworkNothingIsPlaced) {
    options.environment = "prod"; // The local server counts as reachable whatever the network.
    openLibrary(0, 10, 4);
    network(false);
    choose("text:Place Books");
    EXPECT_EQ(room(), "");
    EXPECT_TRUE(shows("No internet detected."));
    EXPECT_THAT(requests("placeLibraryBooks"), IsEmpty());
}

TEST_F(LibraryTest, TheShelvesAreRebuiltWhenTheServerCountsOtherwise) {
    openLibrary(0, 10, 4);
    server().control("setPlayer", {{"playerId", PlayerData::playerId}, {"balances", Dictionary{{"books", 2}}}});
    choose("text:Place Books");
    EXPECT_EQ(room(), "Mystery 12");
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(0, 12, 0));
}

TEST_F(LibraryTest, ASuccessWithoutADocumentAppliesNothingAndGivesTheButtonsBack) {
    openLibrary(2, 10, 4);
    // The server never repeats an answer unasked, so its error is overruled by hand before the first book flies.
    spoil("placeLibraryBooks", "error");
    allowWarning("placeLibraryBooks");
    tap("text:Place Books");
    wait(0.5);
    view().placeLibraryBooksCallback("", JSON(), true);
    settle();
    EXPECT_EQ(room(), "Fantasy 10");
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(2, 10, 4));
    EXPECT_TRUE(shows("Place Books"));
}

TEST_F(LibraryTest, TheSubjectListOpensEveryRoomUpToTheCurrentOne) {
    openLibrary(2, 33, 4);
    choose("node:Subject Button");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Filled", "Filled", "33/180", "Locked"}));
    choose("text:Computers");
    EXPECT_THAT(dialogs(), ElementsAre("Library Subject Dialog"));
    choose("node:Close Button");
    EXPECT_EQ(room(), "Fantasy 33");

    choose("node:Subject Button");
    choose("text:Mystery");
    EXPECT_EQ(room(), "Mystery 180");
    EXPECT_TRUE(shows("This area is full!"));
    EXPECT_FALSE(shows("Place Books"));
}

// The menu closes the library whenever it must, as for a notice from the server: between the frames that build a room
// and show it, while rooms switch, while the subject list closes, and while a placing's books fly.
TEST_F(LibraryTest, ClosingOrSwitchingWhileARoomLoadsLeavesNoRoomBehind) {
    openLibrary(2, 33, 4);
    choose("node:Close Button");
    for (const int frames : {0, 1, 2}) {
        tap("node:Library Button");
        harness().step(frames);
        view().hide();
        settle();
        EXPECT_EQ(room(), "") << frames;
        EXPECT_FALSE(view().view3D) << frames;
    }

    choose("node:Library Button");
    choose("node:Subject Button");
    tap("text:Mystery");
    harness().stepUntil([] { return view().isBusy(); });
    view().show(LibrarySubject::find(1));
    settle();
    EXPECT_EQ(room(), "Young Adult 180");
    choose("node:Subject Button");
    choose("text:Fantasy");

    // A subject is opened once its list has gone: the library may have been closed meanwhile.
    choose("node:Subject Button");
    tap("text:Mystery");
    view().hide();
    settle();
    EXPECT_EQ(room(), "");
    choose("node:Library Button");
    EXPECT_EQ(room(), "Fantasy 33");

    // Its answer is in, and its books still flying.
    tap("text:Place Books");
    wait(1.5);
    view().hide();
    settle();
    EXPECT_THAT(subjectPlacedAndBooks(), ElementsAre(2, 37, 0));
    choose("node:Library Button");
    EXPECT_EQ(room(), "Fantasy 37");
}

// The menu stays in sight for the frames in which the room is built and uploaded: a quick second touch on one of its
// buttons then does nothing, as it does once the room covers it.
TEST_F(LibraryTest, AMenuButtonTouchedBeforeTheRoomShowsOpensNothing) {
    launchToMenu();
    for (const char* button : {"node:Play Button", "node:Inbox Button", "node:Settings Button"}) {
        harness().tap(Driver::locate("node:Library Button"));
        harness().tap(Driver::locate(button));
        settle();
        EXPECT_EQ(room(), "Mystery 0") << button;
        EXPECT_THAT(dialogs(), IsEmpty()) << button;
        choose("node:Close Button");
        choose("node:Settings Button");
        EXPECT_THAT(dialogs(), ElementsAre("Settings Dialog")) << "the menu answers again after " << button;
        choose("node:Close Button");
    }
}

// A room is switched on by a task, after the updates of its frame: its camera still keeps to its part of the screen
// from the first frame on, so that the first picture is not drawn whole and then again.
class LibrarySizesTest : public LibraryTest, public testing::WithParamInterface<IVec2> {};

// On a phone, a taller phone and a tablet, whose rooms sit in other parts of the screen.
INSTANTIATE_TEST_SUITE_P(Screens, LibrarySizesTest,
                         testing::Values(IVec2(540, 960), IVec2(540, 1170), IVec2(768, 1024)));

TEST_P(LibrarySizesTest, ARoomsFirstFrameHasItsCameraInItsOwnPartOfTheScreen) {
    options.width = GetParam().x;
    options.height = GetParam().y;
    launchToMenu();
    const auto viewport = [] { return view().view3D->uiCameraViewport->viewportCamera->viewport; };
    tap("node:Library Button");
    ASSERT_TRUE(harness().stepUntil([] { return view().view3D && view().view3D->node().isActiveInHierarchy(); }));
    const Rect first = viewport();
    settle();
    EXPECT_EQ(first, viewport());
    EXPECT_LT(first.height, 1);
}

TEST_F(LibraryTest, ABalanceThatNamesNoSubjectStillOpensARoom) {
    launchToMenu();
    for (const auto& [balance, expected] :
         {std::pair<std::int64_t, const char*>{14, "Gardening 180"}, {1LL << 32, "Gardening 180"}, {-1, "Mystery 0"}}) {
        PlayerData::setStatBalance(PlayerStat::librarySubject, balance, true);
        choose("node:Library Button");
        EXPECT_EQ(room(), expected);
        choose("node:Subject Button");
        choose("node:Close Button");
        choose("node:Close Button");
    }
}

} // namespace
} // namespace brackwell
