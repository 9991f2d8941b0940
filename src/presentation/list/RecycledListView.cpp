/*
 * Shows a long list with few row objects. UpdateList measures every entry into rowTops and sizes
 * the content; UpdateItemsInTheList then turns the scroll position into a first and last index,
 * pools the rows outside them, places the missing ones and has the adapter fill them. Scrolling or
 * a new viewport height repeats only that second step. Call init first, since both steps return at
 * once without an adapter.
 */
#include "presentation/list/RecycledListView.h"

#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include <algorithm>

namespace brackwell {

DESCRIBE(RecycledListView) {
    FIELDS(viewportRect, contentRect);
}

void RecycledListView::init(IListViewAdapter& owner, float rowHeight) {
    adapter = &owner;
    itemHeight = rowHeight;
}

void RecycledListView::UpdateList() {
    if (!adapter) {
        return;
    }
    // Keeps the leading 0 and appends one end per entry. With itemHeight 40 and adapter heights
    // 50, 0 and 60, rowTops becomes 0, 50, 90, 150.
    rowTops.resize(1);
    for (int index = 0; index < adapter->itemCount(); ++index) {
        const float height = adapter->itemHeight(index);
        rowTops.push_back(rowTops.back() + (height > 0 ? height : itemHeight));
    }
    contentTransform().setSizeDelta({0, std::max(1.0f, rowTops.back())});
    // A list that has become shorter pulls its scroll position in before its rows are chosen.
    scrollRect().refresh();
    viewportHeight = currentViewportHeight();
    UpdateItemsInTheList(true);
}

void RecycledListView::UpdateItemsInTheList(bool updateAllVisibleItems) {
    if (!adapter) {
        return;
    }
    // The window takes in one unit more on either side.
    const float y = contentTransform().anchoredPosition().y;
    const int top = indexAt(y - 1);
    // In an empty list indexAt gives 0 but the count gives -1, so the loop below is skipped and
    // every row is released.
    const int bottom = std::min(indexAt(y - 1 + viewportHeight + 2), adapter->itemCount() - 1);
    // Comes before placing, so that placeRow can reuse these rows instead of creating new ones.
    releaseRowsOutside(top, bottom);

    std::vector<std::pair<int, Ref<ListItem>>> toFill;
    for (int index = top; index <= bottom; ++index) {
        const bool isNew = !items.contains(index);
        // Rows that differ in height move when one above them changes.
        if (isNew || updateAllVisibleItems) {
            placeRow(index);
            toFill.emplace_back(index, items[index]);
        }
    }
    // Walks a separate list, so a call back into this view from SetItemContent can't disturb the
    // loop.
    for (const auto& [index, row] : toFill) {
        row->Position = index;
        adapter->SetItemContent(*row);
    }
}

void RecycledListView::OnViewportDimensionsChanged() {
    viewportHeight = currentViewportHeight();
    UpdateItemsInTheList();
}

ScrollView& RecycledListView::scrollRect() const {
    return *Ref<ScrollView>(getComponent<ScrollView>());
}

Node& RecycledListView::contentTransform() const {
    return contentRect ? *contentRect : scrollRect().content();
}

void RecycledListView::start() {
    scrollRect().onScrolled.add({this, [this] { UpdateItemsInTheList(); }});
    // The owner may have scrolled the list already, as a chat does to its newest message.
    if (!items.empty()) {
        OnViewportDimensionsChanged();
    }
}

void RecycledListView::onLayout() {
    if (!items.empty() && viewportHeight != currentViewportHeight()) {
        OnViewportDimensionsChanged();
    }
}

float RecycledListView::currentViewportHeight() const {
    return (viewportRect ? *viewportRect : scrollRect().viewport()).size().y;
}

void RecycledListView::releaseRowsOutside(int top, int bottom) {
    std::erase_if(items, [&](const auto& entry) {
        const auto& [index, row] = entry;
        const bool isOutside = index < top || index > bottom;
        if (isOutside) {
            row->setActive(false);
            pooledItems.push_back(row);
        }
        return isOutside;
    });
}

void RecycledListView::placeRow(int index) {
    if (!items.contains(index)) {
        if (pooledItems.empty()) {
            pooledItems.emplace_back(&createRow());
        }
        items[index] = pooledItems.back();
        pooledItems.pop_back();
    }
    ListItem& row = *items[index];
    row.node().setAnchoredPosition({1, -rowTops.at(static_cast<size_t>(index))});
    row.setActive(true);
}

int RecycledListView::indexAt(float y) const {
    // The last element is an end and not a row, so the search leaves it out. With 0, 50, 90, 150,
    // y = 50 gives row 1, y = 500 gives row 2, and y = -1 is raised to row 0.
    const auto after = std::upper_bound(rowTops.begin(), rowTops.end() - 1, y);
    return std::max(static_cast<int>(after - rowTops.begin()) - 1, 0);
}

ListItem& RecycledListView::createRow() {
    ListItem& row = *Ref<ListItem>(adapter->CreateItem());
    Node& rowNode = row.node();
    if (rowNode.parent() != &contentTransform()) {
        rowNode.setParent(contentTransform());
    }
    // With anchors and pivot at the top, the negative offset in placeRow measures down from the
    // content's upper edge.
    rowNode.setAnchors({rowNode.anchorMin().x, 1}, {rowNode.anchorMax().x, 1});
    rowNode.setPivot({rowNode.pivot().x, 1});
    row.SetAdapter(adapter);
    return row;
}

} // namespace brackwell
