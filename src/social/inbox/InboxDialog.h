// Lists what waits in the inbox, a row for each event, under the balances into which collected prizes fly.
#pragma once

#include "presentation/dialogs/DialogScript.h"
#include "presentation/list/IListViewAdapter.h"

namespace brackwell {

class CurrencyMeterBox;
class InboxListItemContainer;
class RecycledListView;

class InboxDialog : public DialogScript, public IListViewAdapter {
public:
    static inline Ref<InboxDialog> instance;

    static void showDialog();
    static void refreshOpenInbox();

    void refreshList();
    void closeClicked();

    int itemCount() const override;
    ListItem* CreateItem() override;
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void onDestroy() override;

    Ref<RecycledListView> listView;
    Ref<InboxListItemContainer> listItemTemplate;
    Ref<Node> noInboxItems;
    Ref<CurrencyMeterBox> coinMeterBox;
    Ref<CurrencyMeterBox> hintMeterBox;
};

} // namespace brackwell
