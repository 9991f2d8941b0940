/*
 * Checks which tags of the markup take effect, what is shown as written, and how styles nest and
 * end.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

TEST(RichText, TagsAreDroppedAndAnythingElseIsShown) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a <nobr>b c</nobr>", "a b c"},
        {"proceed?</nobr></size></color></b>", "proceed?"},
        {"<size=120%><sprite=\"Coin Icon\" index=0></size> 5", " 5"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<blink>x</blink><", "<blink>x</blink><"},
        {"<size=huge><size=-5><size=nan><color=#12>", "<size=huge><size=-5><size=nan><color=#12>"},
    };
    // Closing tags with nothing open are dropped too, while an unknown tag, or a known one whose
    // value cannot be read, stays visible.
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(RichText::plainText(markup), plain);
    }
}

TEST(RichText, EscapedTextIsShownExactlyAndCannotCloseTheTagsAroundIt) {
    for (const std::string text : {"<size=900%>big", "</b>", "<lt>", "<<b>>", "<sprite=\"Coin\">", "I <3 you <"}) {
        const auto spans = RichText::parse("<b>" + RichText::escape(text) + "</b>");
        // One span means that nothing in the text was taken for a tag; a closing tag left live
        // would end the bold early.
        ASSERT_EQ(spans.size(), 1U) << text;
        EXPECT_EQ(spans[0].text, text);
        EXPECT_TRUE(spans[0].style.isBold);
    }
}

TEST(RichText, NestedSizesCountFromTheLabelsOwnAndUnwindInOrder) {
    const auto spans = RichText::parse("<size=150%><size=200%>a</size>b</size>c");
    ASSERT_EQ(spans.size(), 3U);
    // The inner 200% is of the label's 10, so 20, not the 30 it would be on top of 150%.
    EXPECT_EQ(spans[0].style.size.resolve(10), 20);
    EXPECT_EQ(spans[1].style.size.resolve(10), 15);
    EXPECT_EQ(spans[2].style.size.resolve(10), 10);
}

} // namespace
} // namespace brackwell
