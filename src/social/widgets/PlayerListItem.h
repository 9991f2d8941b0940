// The base of a row that ranks one player. It shows their avatar and name, and marks the current player's own row.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Friend;
class FriendAvatar;
class JSON;
class Label;

class PlayerListItem : public Component {
protected:
    // From a row of a server list.
    void showPlayer(const JSON& row);

    std::shared_ptr<Friend> player;

private:
    DESCRIBED;

    Ref<FriendAvatar> friendAvatar;
    Ref<Label> nameLabel;
    Ref<Node> currentPlayerHighlight;
};

} // namespace brackwell
