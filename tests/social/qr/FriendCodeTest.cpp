// Reading friend codes, through the camera and from pictures.
#include "social/friends/FriendsTest.h"

#include "platform/headless/HeadlessCamera.h"
#include "social/qr/QRCode.h"

#include <fstream>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendCodeTest : public FriendsTest {
protected:
    // The cast is to a reference, so any other kind of camera throws std::bad_cast instead of
    // giving a null pointer.
    static HeadlessCamera& camera() { return dynamic_cast<HeadlessCamera&>(Platform::service<DeviceCamera>()); }
    static Bitmap codeOf(const std::string& text) { return QRCode::Encode(text, 300, 300); }

    // Every call writes to the same path, so a file must be picked before the next one is made.
    // The temporary stream is closed at the end of its statement, which means the bytes are
    // complete when the path is returned.
    std::string fileOf(const std::string& bytes) {
        const std::string path = dataFolder() + "/picked.png";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The gallery's answer has to be set before the tap that asks for it.
    void pick(const std::string& path) {
        run({"gallery", path});
        tap("text:Pick A Picture");
        wait(0.1);
        settle();
    }

    void openScanner() {
        choose("node:Friends Button");
        choose("node:Add Friend Button");
    }
};

TEST_F(FriendCodeTest, TheCameraRunsFromThePermissionUntilTheFirstCode) {
    launchToMenu();
    const std::string stranger = makePlayer({{"name", "Basil"}});
    openScanner();
    // Refused permission leaves the camera off, and the same button can be tried again afterwards.
    camera().grantsPermission = false;
    tap("text:Scan A Code");
    wait(1);
    EXPECT_FALSE(camera().isOn());

    camera().grantsPermission = true;
    tap("text:Scan A Code");
    // A second tap while the camera is starting must do no harm.
    tap("text:Scan A Code");
    wait(1);
    // A frame without a code keeps the camera running.
    camera().show(Bitmap::blank(64, 48));
    wait(0.1);
    EXPECT_TRUE(camera().isOn());
    EXPECT_TRUE(shows("Point the camera"));

    camera().show(codeOf(stranger));
    // Exactly one step lies between the two frames. The first code must settle the matter, so the
    // text in the later frame is never looked up.
    harness().step();
    camera().show(codeOf("a later frame"));
    waitFor("text:Added friend: Basil");
    settle();
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog"));
    EXPECT_THAT(texts(), testing::Contains("Basil"));
    EXPECT_FALSE(camera().isOn());
}

TEST_F(FriendCodeTest, ACodeThatAddsNobodySaysWhy) {
    launchWithAda();
    choose("node:Friends Button");
    // The markup in Ada's name must appear as plain characters. The quotes in the last text check
    // that any scanned content can be sent in a request.
    const std::pair<std::string, std::string> cases[] = {
        {me, "Marian is already a friend."},
        {ada, "<b>Ada is already a friend."},
        {"https://example.com/\"menu\"", "That player couldn't be found."},
    };
    for (const auto& [text, alert] : cases) {
        choose("node:Add Friend Button");
        pick(fileOf(codeOf(text).encodePng()));
        dismiss(alert);
    }
    // Only the unknown text reaches the server; the player's own code and Ada's are recognised in
    // the app.
    EXPECT_THAT(requests("addFriend"), testing::SizeIs(1));
}

TEST_F(FriendCodeTest, APickThatComesToNothingLeavesTheDialogOpen) {
    launchToMenu();
    openScanner();
    choose("text:Pick A Picture");
    EXPECT_THAT(log(), IsEmpty()) << "the player cancelled";

    pick(fileOf("no picture"));
    // One pixel wider than the limit, so the picture is turned away for its size alone.
    pick(fileOf(Bitmap::blank(Bitmap::DEFAULT_MAX_SIDE + 1, 1).encodePng()));
    // This file never ends, so the reader has to stop by itself.
    pick("/dev/zero");
    EXPECT_THAT(log(), testing::SizeIs(3));
    expectWarning("is no PNG or JPEG picture");

    // A valid picture this time, merely without a code, so the player gets a message instead of a
    // log entry.
    pick(fileOf(Bitmap::blank(1, 4000).encodePng()));
    dismiss("Couldn't read a QR code on the selected image.");
    EXPECT_THAT(dialogs(), ElementsAre("Friends Dialog", "QR Scanner Dialog"));

    // The friendship is made from the other side while the scanner is open, so the app learns of
    // it only by asking.
    callAs(makePlayer({{"name", "Basil"}}), "addFriend", {{"friendId", Friend::currentPlayer->playerId}});
    choose("node:Close Button");
    EXPECT_THAT(texts(), testing::Contains("Basil")) << "closing asks who has scanned the code";
}

TEST_F(FriendCodeTest, AScreenshotOfASharedCodeCanBeReadOnAScreenOfAnyShape) {
    launchWithAda();
    openAdasDetails();
    choose("node:Share Button");
    EXPECT_FALSE(shows("Scan A Code"));
    harness().resize(540, 1170);
    settle();
    // Taken while the shared code is on screen, and as JPEG, so the reader also has to cope with
    // lossy compression.
    const std::string fromPhone = Harness::screenshot().encodeJpeg();
    harness().resize(768, 1024);
    settle();
    const std::string fromTablet = Harness::screenshot().encodeJpeg();
    choose("node:Close Button");
    choose("node:Close Button");

    for (const std::string& picture : {fromPhone, fromTablet}) {
        choose("node:Add Friend Button");
        pick(fileOf(picture));
        dismiss("<b>Ada is already a friend.");
        // The phone's picture was read on the tablet's shape, which was still set; the tablet's is
        // now read on the phone's.
        harness().resize(540, 1170);
    }
}

} // namespace
} // namespace brackwell
