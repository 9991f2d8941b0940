// One row of the friends list: avatar and name, and a chat button that counts the unread messages.
#pragma once

#include "presentation/list/ListItem.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

class FriendListItem : public ListItem {
public:
    void init(std::shared_ptr<Friend> shownPlayer, bool isPickerMode, FriendAvatar::ClickCallback onRowClicked);

    void onClick();
    void chatClicked();

private:
    DESCRIBED;

    Ref<Label> nameLabel;
    Ref<FriendAvatar> friendAvatar;
    Ref<Node> detailsIcon;
    Ref<Node> chatIcon;
    Ref<Node> chatMessagesCircle;
    Ref<Label> chatMessagesLabel;

    std::shared_ptr<Friend> player;
    FriendAvatar::ClickCallback clickCallback;
};

} // namespace brackwell
