// The conversation with one other player, oldest message first. What it shows counts as read, and while it is open the
// server is asked for new messages more often than usual.
#pragma once

#include "common/time/GameTimer.h"
#include "presentation/dialogs/DialogScript.h"
#include "presentation/list/IListViewAdapter.h"

#include <map>

namespace brackwell {

class Friend;
class Label;
class PlayerMessage;
class PlayerMessageListItem;
class RecycledListView;
class TextField;

class ChatDialog : public DialogScript, public IListViewAdapter {
public:
    static constexpr int DEFAULT_MESSAGE_DAYS = 7;
    static constexpr int POLL_SECONDS = 10;

    // How long the server keeps messages.
    static inline int playerMessageDays = DEFAULT_MESSAGE_DAYS;

    static void show(std::shared_ptr<Friend> otherPlayer);

    void refreshMessageList();
    void reShow() override;

    void sendClicked();
    void closeClicked();

    int itemCount() const override;
    ListItem* CreateItem() override;
    void SetItemContent(ListItem& item) override;
    float itemHeight(int index) const override;

private:
    DESCRIBED;

    void init() override;
    void update() override;
    void markAsRead();
    float listWidth() const;

    Ref<Label> headerLabel;
    // The template's texts of these two are formats: {0} is the number of days.
    Ref<Label> subheaderLabel;
    Ref<Label> noMessagesLabel;
    Ref<PlayerMessageListItem> playerMessageListItemTemplate;
    Ref<RecycledListView> listView;
    Ref<TextField> inputField;

    // A row that is never shown, laid out once, which measures what each message needs.
    Ref<PlayerMessageListItem> measuringRow;
    // Of each text, with and without the line of a failed send, at the list's width of the time, which a new width
    // forgets.
    mutable std::map<std::pair<std::string, bool>, float> rowHeights;
    float measuredWidth = 0;

    std::vector<std::shared_ptr<PlayerMessage>> dataList;
    std::shared_ptr<Friend> player;
    GameTimer refreshTimer{POLL_SECONDS};
    int lastMessageCount = 0;
};

} // namespace brackwell
