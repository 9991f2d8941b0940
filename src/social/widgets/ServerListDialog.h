// The base of the dialogs that list a cached server reply. It runs the recycled list and its loading, empty and failed
// looks. A subclass calls load from init, picks its rows from the reply, and fills them in SetItemContent.
#pragma once

#include "presentation/dialogs/DialogScript.h"
#include "presentation/list/IListViewAdapter.h"

namespace brackwell {

class CachedServerList;
class JSON;
class ListStatus;
class RecycledListView;

class ServerListDialog : public DialogScript, public IListViewAdapter {
public:
    // Picks the rows again and shows them from the top, as after a change of filter. Waits for a reply on its way.
    void refreshList();
    // Fills the visible rows again, where they are.
    void redrawRows();
    void closeClicked() { close(); }

    ListItem* CreateItem() override;

protected:
    // The list must outlive the dialog, as a static does. Returns whether the server was asked.
    bool load(CachedServerList& list);
    // The reply is invalid when the request failed.
    virtual void selectRows(const JSON& reply) = 0;

    Ref<ListStatus> listStatus;

private:
    DESCRIBED;

    Ref<RecycledListView> listView;
    Ref<ListItem> listItemTemplate;
    const CachedServerList* source = nullptr;
};

} // namespace brackwell
