/*
 * Shows the inbox as a list whose rows fetch their records by position from InboxData::all. The
 * dialog keeps no copy, so a change to the inbox must be followed by refreshOpenInbox, which does
 * nothing while no dialog is open.
 */
#include "social/inbox/InboxDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/RecycledListView.h"
#include "shell/flyers/CurrencyMeterBox.h"
#include "social/inbox/items/InboxListItemContainer.h"

namespace brackwell {

DESCRIBE(InboxDialog) {
    BASE(DialogScript);
    FIELDS(listView, listItemTemplate, noInboxItems, coinMeterBox, hintMeterBox);
    HANDLERS(closeClicked);
}

void InboxDialog::showDialog() {
    // A toast can be tapped while the inbox is open, and only one inbox hears of changes.
    if (!instance || instance->isClosing) {
        Dialog::addToQueue("Inbox Dialog", {{"stack", true}});
    }
}

void InboxDialog::refreshOpenInbox() {
    if (instance) {
        instance->refreshList();
    }
}

void InboxDialog::init() {
    instance = this;
    coinMeterBox->refreshAmount(true);
    hintMeterBox->refreshAmount(true);
    // The list needs its adapter and the row height, taken from the template, before refreshList
    // can update it.
    listView->init(*this, listItemTemplate->node().size().y);
    refreshList();
}

void InboxDialog::onDestroy() {
    DialogScript::onDestroy();
    // Icons may still be on their way to this dialog's balance boxes.
    IconFlyer::cleanupAllFlyingIcons();
}

void InboxDialog::refreshList() {
    noInboxItems->setActive(itemCount() == 0);
    listView->UpdateList();
}

void InboxDialog::closeClicked() {
    close();
}

int InboxDialog::itemCount() const {
    return InboxData::inboxMessageCount();
}

ListItem* InboxDialog::CreateItem() {
    return Common::createItemForLayout(*listItemTemplate);
}

void InboxDialog::SetItemContent(ListItem& item) {
    // The position must lie below itemCount, or at() throws.
    static_cast<InboxListItemContainer&>(item).init(InboxData::all.at(static_cast<size_t>(item.Position)));
}

} // namespace brackwell
