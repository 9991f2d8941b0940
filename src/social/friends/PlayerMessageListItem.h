// One bubble of a chat, beside its sender's avatar. Its look tells whether an own message is on its way, has arrived or
// has failed, and a tap sends a failed one again.
#pragma once

#include "engine/render/Sprite.h"
#include "presentation/list/ListItem.h"

namespace brackwell {

class FriendAvatar;
class Image;
class Label;
class PlayerMessage;

class PlayerMessageListItem : public ListItem {
public:
    void init(std::shared_ptr<PlayerMessage> shownMessage);
    void onClick();
    // The row's height, grown as far as a message of that text needs at the given width of the row, and further to
    // keep its last line clear of the line that tells of a failed send, when that shows.
    float heightFor(const std::string& text, float rowWidth, bool withFailure) const;
    // Makes the row as tall as its list gives it room for.
    void setHeight(float height);

private:
    DESCRIBED;

    void refreshVisual();
    const Sprite& ownBgSprite() const;

    Ref<Image> background;
    Sprite myBgSprite;
    Sprite friendBgSprite;
    Sprite sendingBgSprite;
    Sprite failureBgSprite;
    Ref<Label> messageLabel;
    // In a row with the bubble.
    Ref<FriendAvatar> friendAvatar;
    Ref<Node> sendFailureMessage;

    std::shared_ptr<PlayerMessage> message;
};

} // namespace brackwell
