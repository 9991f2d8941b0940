// A vertical list of rows, on the node of a ScrollView, all of one height unless the adapter gives each its own. Only
// the rows in the window are active: those that scroll out wait in a pool, and are filled again as others scroll in.
#pragma once

#include "engine/ui/Layout.h"
#include "presentation/list/IListViewAdapter.h"
#include "presentation/list/ListItem.h"
#include <map>

namespace brackwell {

class ScrollView;

class RecycledListView : public Component, public LayoutListener {
public:
    // The adapter must outlive the list, as the dialog around it does.
    void init(IListViewAdapter& owner, float rowHeight);
    // After the owner's entries have changed.
    void UpdateList();
    void UpdateItemsInTheList(bool updateAllVisibleItems = false);
    void OnViewportDimensionsChanged();

    ScrollView& scrollRect() const;
    // The parent of the rows.
    Node& contentTransform() const;

private:
    DESCRIBED;

    void start() override;
    void onLayout() override;
    float currentViewportHeight() const;
    void releaseRowsOutside(int top, int bottom);
    void placeRow(int index);
    // The row at that distance below the top of the content.
    int indexAt(float y) const;
    ListItem& createRow();

    // Those of the scroll view, unless set.
    Ref<Node> viewportRect;
    Ref<Node> contentRect;

    IListViewAdapter* adapter = nullptr;
    float itemHeight = 0;
    // Where each row begins, and after them the end of the last.
    std::vector<float> rowTops{0};
    float viewportHeight = 0;
    std::map<int, Ref<ListItem>> items;
    std::vector<Ref<ListItem>> pooledItems;
};

} // namespace brackwell
