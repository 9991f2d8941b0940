/*
 * Checks the digests against known values, and PackedText by round trips, damaged input and a size
 * limit.
 */
#include "common/encoding/Digests.h"
#include "common/encoding/PackedText.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

TEST(Digests, MatchThePublishedValues) {
    EXPECT_EQ(Common::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Common::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(PackedText, ReadsStandardStreamsAndItsOwn) {
    // The line break inside the Base64 text is ignored.
    EXPECT_EQ(PackedText::unpack("eJzLSM3JyQcA\nBiwCFQ=="), "hello");
    // The length is given for the second text because a plain literal would end at its null
    // character.
    for (const std::string& text : {std::string(), std::string("a\0b", 3), std::string(100'000, 'x')}) {
        EXPECT_EQ(PackedText::unpack(PackedText::pack(text)), text);
    }
}

TEST(PackedText, RefusesDamagedAndOversizedInput) {
    // Two of these are the good stream from the first test, once cut short and once with its end
    // altered.
    for (const char* packed : {"", "not base64!", "aGVsbG8=", "eJzLSM3JyQcA", "eJzLSM3JyQcABiwCFg==", "eJz"}) {
        EXPECT_FALSE(PackedText::unpack(packed)) << packed;
    }
    const std::string large = PackedText::pack(std::string(100'000, 'x'));
    // The limit counts unpacked bytes and is inclusive: 100,000 pass at 100,000 and fail at
    // 99,999.
    EXPECT_TRUE(PackedText::unpack(large, 100'000));
    EXPECT_FALSE(PackedText::unpack(large, 99'999));
}

} // namespace
} // namespace brackwell
