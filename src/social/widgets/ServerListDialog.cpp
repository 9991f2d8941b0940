/*
 * Ties a recycled list to a cached server reply. load puts up the loading look and asks for the
 * reply, and refreshList, its callback, turns the finished reply into rows.
 */
#include "social/widgets/ServerListDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"
#include "online/api/CachedServerList.h"
#include "presentation/list/ListStatus.h"
#include "presentation/list/RecycledListView.h"

namespace brackwell {

DESCRIBE(ServerListDialog) {
    BASE(DialogScript);
    FIELDS(listView, listItemTemplate, listStatus);
    HANDLERS(closeClicked);
}

bool ServerListDialog::load(CachedServerList& list) {
    // Kept before asking, because refreshList reads it.
    source = &list;
    listView->init(*this, listItemTemplate->node().size().y);
    listStatus->showLoading();
    return list.load({this, &ServerListDialog::refreshList});
}

void ServerListDialog::refreshList() {
    if (source->isRequesting()) {
        return;
    }
    // The rows are picked first, since both the empty look and the list's update depend on the new
    // count.
    selectRows(source->reply());
    listStatus->showOutcome(source->didRequestSucceed(), itemCount() == 0);
    listView->UpdateList();
    listView->scrollRect().scrollToTop();
}

void ServerListDialog::redrawRows() {
    listView->UpdateItemsInTheList(true);
}

ListItem* ServerListDialog::CreateItem() {
    return Common::createItemForLayout(*listItemTemplate);
}

} // namespace brackwell
