/*
 * Tests a scrolling list that shows many entries with a few reused rows. The fixture is itself the
 * list's adapter: it gives the count, clones rows from a template and notes which entries it is
 * asked to fill. The tests change the count, scroll or resize, then compare those notes, the
 * number of clones and the entry found at a given height. The window is 1000 units high and a row
 * 100, so ten rows fit.
 */
#include "presentation/list/RecycledListView.h"
#include "engine/ui/ScrollView.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;

class RecycledListViewTest : public UiTest, public IListViewAdapter {
protected:
    RecycledListViewTest() {
        list = show(R"(<ScrollView id="list" script="RecycledListView" anchor="fill" inset="0 460">
                         <Node><ListItem id="template" anchor="fill-top" height="100" active="false"/></Node>
                       </ScrollView>)")
                   .getComponent<RecycledListView>();
        list->init(*this, 100);
    }

    int itemCount() const override { return count; }
    ListItem* CreateItem() override {
        ++created;
        return Templates::clone(find("template"), list->contentTransform()).getComponent<ListItem>();
    }
    // The list has to set Position before this call, as it is what tells the entries apart in
    // filled.
    void SetItemContent(ListItem& item) override { filled.push_back(item.Position); }

    void setCount(int value) {
        count = value;
        list->UpdateList();
    }
    std::vector<ListItem*> rows() const { return list->node().getComponentsInChildren<ListItem>(); }
    // The entry whose row lies that far from the middle of the window, or -1.
    int entryAt(float y) const {
        for (const ListItem* row : rows()) {
            if (row->node().worldRect().contains({0, y})) {
                return row->Position;
            }
        }
        return -1;
    }

    Ref<RecycledListView> list;
    int count = 0;
    int created = 0;
    std::vector<int> filled;
};

TEST_F(RecycledListViewTest, ScrollingFillsOnlyTheRowsThatComeIntoView) {
    setCount(50);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // The window now spans 151 to 1151, which is entries 1 to 11. The row of entry 0 has left it
    // and is reused for entry 11, so created stays at 11.
    list->scrollRect().setScrollOffset({0, 151});
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(11));
    EXPECT_EQ(created, 11);

    list->UpdateList();
    EXPECT_EQ(std::exchange(filled, {}).size(), 11U);
    resize(1080, 2120);
    EXPECT_THAT(filled, ElementsAre(12, 13));
}

TEST_F(RecycledListViewTest, ShrinkingWhileScrolledFarShowsWhatIsLeft) {
    setCount(500);
    list->scrollRect().scrollToBottom();
    EXPECT_EQ(entryAt(-450), 499);
    // Three rows take 300 units, less than the window, so the old offset of 49,000 has to fall
    // back to 0.
    setCount(3);
    EXPECT_EQ(rows().size(), 3U);
    EXPECT_EQ(entryAt(450), 0);
    setCount(0);
    EXPECT_TRUE(rows().empty());
    setCount(30);
    EXPECT_EQ(entryAt(-450), 9);
}

TEST_F(RecycledListViewTest, TenThousandEntriesScrollOnAWindowOfRows) {
    setCount(10'000);
    ScrollView& view = list->scrollRect();
    const auto isAtRest = [&] {
        const float offset = view.scrollOffset().y;
        // The last offset is 10,000 * 100 - 1000 = 999,000. From there on the window may reach
        // past the last row, where entryAt() gives -1.
        if (offset < 999'000) {
            EXPECT_NEAR(entryAt(499), offset / 100, 1);
            EXPECT_NEAR(entryAt(-499), offset / 100 + 9.5, 1);
        }
        return !view.isMoving();
    };
    for (int flicks = 0; flicks < 400 && view.verticalPosition() > 0; ++flicks) {
        drag(at("list", {0, -480}), at("list", {0, 900}), 3);
        stepUntil(isAtRest, 0.3);
    }
    ASSERT_TRUE(stepUntil(isAtRest, 5));
    EXPECT_EQ(entryAt(-450), 9'999);
    EXPECT_LE(created, 12);
}

} // namespace
} // namespace brackwell
