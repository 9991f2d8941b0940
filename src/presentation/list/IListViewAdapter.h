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
    // For a list whose rows differ: the room that the entry's row takes, gap included. 0 is the list's own row height.
    virtual float itemHeight(int /*index*/) const { return 0; }
};

} // namespace brackwell
