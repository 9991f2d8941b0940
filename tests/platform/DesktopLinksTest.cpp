/*
 * Checks how the desktop turns an app link into a web address, or into nothing if it isn't one it
 * knows.
 */
#include "platform/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

TEST(DesktopLinks, StoreAndVideoLinksBecomeWebPagesAndNothingElseOpens) {
    // The scheme is put in lower case, but the path keeps its case, as servers may tell the two
    // apart.
    EXPECT_EQ(DesktopDevice::webAddressOf("HTTPS://a.example/B"), "https://a.example/B");
    EXPECT_EQ(DesktopDevice::webAddressOf("market://details?id=q"), "https://play.google.com/store/apps/details?id=q");
    EXPECT_EQ(DesktopDevice::webAddressOf("itms-apps://a.example/app/1"), "https://a.example/app/1");
    EXPECT_EQ(DesktopDevice::webAddressOf("vnd.youtube://abc"), "https://www.youtube.com/watch?v=abc");
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "http", ""}) {
        EXPECT_EQ(DesktopDevice::webAddressOf(link), std::nullopt) << link;
    }
}

} // namespace
} // namespace brackwell
