// The desktop's picture chooser, with small programs in place of the real one, and the frames of its camera.
#include "platform/TemporaryFolder.h"
#include "platform/desktop/DesktopPictureChooser.h"
#include "platform/desktop/V4l2Feed.h"

#include <gmock/gmock.h>

#include <thread>

namespace brackwell {
namespace {

// Polls without a time limit, so a chooser that comes to no result hangs the test.
PictureChoice chooseWith(std::vector<DesktopPictureChooser::Command> commands) {
    DesktopPictureChooser chooser(std::move(commands));
    chooser.open();
    std::optional<PictureChoice> choice;
    while (!(choice = chooser.takeChoice())) {
        std::this_thread::yield();
    }
    // A choice is handed out once; asking again gives nothing.
    EXPECT_FALSE(chooser.takeChoice());
    return *choice;
}

TEST(DesktopPictureChooserTest, LoadsThePathThatTheFirstProgramFoundPrints) {
    const TemporaryFolder folder;
    // A shell would split or expand this name, so it arrives whole only if the program gets it as
    // one plain argument.
    const std::string path = folder.path() + "/it's $(my) code; 1.png";
    ASSERT_TRUE(Bitmap::blank(3, 2).savePng(path));
    // The first program can't be started, so the second is taken, and its output is the path to
    // load.
    const PictureChoice choice = chooseWith({{"no-such-chooser"}, {"echo", path}, {"false"}});
    ASSERT_TRUE(choice.picture) << choice.error;
    EXPECT_EQ(choice.picture->width, 3);
}

TEST(DesktopPictureChooserTest, TellsACancelFromAFailure) {
    EXPECT_EQ(chooseWith({{"false"}}).error, "");
    EXPECT_NE(chooseWith({{"no-such-chooser"}}).error, "");
    EXPECT_NE(chooseWith({{"echo", "/no/such/file.png"}}).error, "");
}

TEST(DesktopPictureChooserTest, NeverWaitsForThePlayer) {
    // Opening, asking and the chooser's destructor must all return while the program still sleeps,
    // or this test would take ten minutes.
    DesktopPictureChooser chooser({{"sleep", "600"}});
    chooser.open();
    EXPECT_FALSE(chooser.takeChoice());
}

TEST(V4l2FeedTest, UnpacksWholeFramesOnly) {
    // Two rows of a white and a black pixel, each padded to six bytes.
    const std::string bytes = "\xEB\x80\x10\x80..\x10\x80\xEB\x80..";
    const V4l2Feed::Format yuyv{.width = 2, .height = 2, .bytesPerRow = 6};
    Bitmap frame;
    ASSERT_TRUE(V4l2Feed::unpack(bytes, yuyv, frame));
    // 0xEB is 235, so a result above 250 shows that the narrower video range is stretched to the
    // full one.
    EXPECT_GT(frame.pixel(0, 0)[1], 250);
    EXPECT_LT(frame.pixel(0, 1)[1], 5);
    EXPECT_EQ(frame.pixel(0, 1)[3], 255);
    // Seven bytes end inside the second row.
    EXPECT_FALSE(V4l2Feed::unpack(bytes.substr(0, 7), yuyv, frame));

    // A JPEG brings its own size, so the format gives none and the frame is resized from 2 to 8
    // wide.
    EXPECT_TRUE(V4l2Feed::unpack(Bitmap::blank(8, 4).encodeJpeg(), {.isJpeg = true}, frame));
    EXPECT_EQ(frame.width, 8);
    EXPECT_FALSE(V4l2Feed::unpack(bytes, {.isJpeg = true}, frame));
}

} // namespace
} // namespace brackwell
