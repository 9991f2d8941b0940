// What the owner of a RecycledListView supplies: how many entries there are, and how a row is made and filled.
#pragma once

namespace brackwell {

class ListItem;

class IListViewAdapter {
public:
    virtual ~IListViewAdapter() = default;

    virtual int itemCount() const = 0;
    virtual ListItem* CreateItem() = 0;
    // Fills the row from the entry at item.Position.
    virtual void SetItemContent(ListItem& item) = 0;
};

} // namespace brackwell
