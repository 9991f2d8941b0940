// The base of every row of a RecycledListView. One row shows many entries in turn as the list scrolls.
#pragma once

#include "engine/scene/Component.h"
#include <any>

namespace brackwell {

class IListViewAdapter;

class ListItem : public Component {
public:
    // Free for the list's owner.
    std::any Tag;
    // The index of the entry that the row shows.
    int Position = 0;

    void SetAdapter(IListViewAdapter* owner) { adapter = owner; }

protected:
    IListViewAdapter* adapter = nullptr;
};

} // namespace brackwell
