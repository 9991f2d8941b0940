/*
 * Plays a game to its end and shares its picture, checking the picture's size, when its file is
 * used again and what the player sees if it can't be written.
 */
#include "platform/Bitmap.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "support/WholeGameTest.h"

#include <filesystem>
#include <fstream>

namespace brackwell {
namespace {

class ShareTest : public WholeGameTest {
protected:
    void finishAGame() {
        launchToMenu();
        joinMatch(*this);
        abandon(*this);
    }

    static std::string file() { return Platform::cacheFolder() + "/game_score.jpg"; }
    // A reference to the share sheet's own list, so it shows later shares too.
    static Words& shared() { return dynamic_cast<HeadlessShareSheet&>(Platform::service<ShareSheet>()).sharedFiles; }
};

TEST_F(ShareTest, ThePictureIsScaledDownAndKeptForAsLongAsItsFileIsThere) {
    options.width = 1080;
    options.height = 2400;
    finishAGame();
    choose("text:Share");
    EXPECT_THAT(shared(), testing::ElementsAre(file()));
    const Bitmap picture = Bitmap::load(file()).value();
    // The width comes down from 1080 to 1000, and the height with it: 2400 * 1000 / 1080 is
    // 2222.2, cut to 2222.
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(1000, 2222));
    EXPECT_TRUE(shows("Continue"));

    // Text in place of the picture shows whether sharing draws it again: the file still can't be
    // loaded afterwards, so it was used as it stood.
    std::ofstream(file()) << "kept";
    choose("text:Share");
    EXPECT_FALSE(Bitmap::load(file()));

    std::filesystem::remove_all(Platform::cacheFolder());
    choose("text:Share");
    EXPECT_TRUE(Bitmap::load(file()));
    EXPECT_EQ(shared().size(), 3u);
}

TEST_F(ShareTest, APictureThatCannotBeWrittenIsOwnedUpToAndNotShared) {
    finishAGame();
    // A folder of the same name keeps the file from being written, and must not be taken for a
    // picture that is already there.
    std::filesystem::create_directory(file());
    choose("text:Share");
    EXPECT_TRUE(shows("Unable to Share"));
    EXPECT_THAT(shared(), testing::IsEmpty());
    expectWarning("couldn't write");
    choose("text:OK");
    EXPECT_TRUE(shows("Continue"));
}

} // namespace
} // namespace brackwell
