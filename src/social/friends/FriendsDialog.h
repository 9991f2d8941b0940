// The player's friends, by name. A row leads to a friend's details or chat, and a button to the friend codes. As a
// picker it only lets the player choose one: the result "friend" is that record, and is missing when none was chosen.
#pragma once

#include "presentation/dialogs/DialogScript.h"
#include "presentation/list/IListViewAdapter.h"

namespace brackwell {

class Friend;
class FriendListItem;
class Label;
class RecycledListView;

class FriendsDialog : public DialogScript, public IListViewAdapter {
public:
    // With a callback it is a picker. An empty header keeps the usual title.
    static void showDialog(std::string headerText = "", DialogCallback pickerCallback = {});

    void refreshFriendsList();
    void reShow() override;

    void addFriendClicked();
    void closeClicked();

    int itemCount() const override;
    ListItem* CreateItem() override;
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void friendClickCallback(const std::shared_ptr<Friend>& player);
    static void friendRequestDialogCallback(const Dictionary& result);

    Ref<Node> addFriendsButton;
    Ref<Label> headerLabel;
    Ref<FriendListItem> friendListItemTemplate;
    Ref<Node> noFriends;
    Ref<RecycledListView> listView;

    std::vector<std::shared_ptr<Friend>> dataList;
    bool isPickerMode = false;
};

} // namespace brackwell
