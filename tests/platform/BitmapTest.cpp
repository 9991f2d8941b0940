/*
 * Checks that pictures survive encoding, that unsuitable data is refused and that resizing blends
 * colours, all on one two-coloured picture.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

// Red on the left half, half-transparent blue on the right.
Bitmap twoColours(int width, int height) {
    Bitmap bitmap = Bitmap::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.pixel(x, y)[x < width / 2 ? 0 : 2] = 255;
            bitmap.pixel(x, y)[3] = x < width / 2 ? 255 : 128;
        }
    }
    return bitmap;
}

TEST(BitmapTest, SurvivesPngExactlyAndJpegClosely) {
    // An odd width puts 16 red columns beside 17 blue ones. The half-transparent side shows that
    // PNG keeps alpha; JPEG is lossy, so its red is checked with a tolerance, away from the edge.
    const Bitmap original = twoColours(33, 7);
    EXPECT_EQ(Bitmap::decode(original.encodePng()).value().pixels, original.pixels);

    const Bitmap photo = Bitmap::decode(original.encodeJpeg(95)).value();
    EXPECT_EQ(photo.width, 33);
    EXPECT_NEAR(photo.pixel(2, 3)[0], 255, 8);
    EXPECT_NEAR(photo.pixel(2, 3)[2], 0, 8);
}

TEST(BitmapTest, RefusesWhatIsTooLargeBrokenOrOfAnotherKind) {
    const Bitmap tall = twoColours(8, 65);
    for (const std::string& bytes : {tall.encodePng(), tall.encodeJpeg()}) {
        EXPECT_TRUE(Bitmap::decode(bytes, 65));
        // The limit is inclusive and applies to the height too: 65 rows pass at 65 but not at 64.
        EXPECT_FALSE(Bitmap::decode(bytes, 64));
        for (std::size_t length = 0; length < 26; ++length) {
            EXPECT_FALSE(Bitmap::decode(bytes.substr(0, length)));
        }
    }
    EXPECT_FALSE(Bitmap::decode("P6\n1 1\n255\nabc"));
}

TEST(BitmapTest, ResizingBlendsNeighbours) {
    const Bitmap wide = twoColours(2, 2).resized(9, 3);
    EXPECT_EQ(wide.pixel(0, 1)[0], 255);
    // Column 4 of 9 lies midway between the two source pixels, so red is about 128. Weighting by
    // alpha would give about 170.
    EXPECT_NEAR(wide.pixel(4, 1)[0], 128, 8);
    EXPECT_EQ(wide.pixel(8, 1)[0], 0);
}

} // namespace
} // namespace brackwell
