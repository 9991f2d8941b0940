/*
 * Draws a chat row from the state of a shared message and works out how tall the row must be. Both
 * init and a resending tap end in refreshVisual, which reads the message's flags afresh. Measuring
 * and resizing are separate: heightFor only returns a height, and setHeight applies one.
 */
#include "social/friends/PlayerMessageListItem.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerMessage.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

DESCRIBE(PlayerMessageListItem) {
    FIELDS(background, myBgSprite, friendBgSprite, sendingBgSprite, failureBgSprite);
    FIELDS(messageLabel, friendAvatar, sendFailureMessage);
    HANDLERS(onClick);
}

void PlayerMessageListItem::init(PlayerMessagePtr shownMessage) {
    message = std::move(shownMessage);
    refreshVisual();
}

// The text box widens as much as the row does. With a row of 300 by 80 and a box of 200 by 40, a
// rowWidth of 360 measures at 260, and a text 70 high gives 80 + 30 = 110. The measured text stays
// in the label until it is set again.
float PlayerMessageListItem::heightFor(const std::string& text, float rowWidth, bool withFailure) const {
    const Vec2 rowSize = node().size();
    const Vec2 box = messageLabel->node().size();
    messageLabel->setLiteralText(text);
    float needed = messageLabel->preferredSize(box.x + rowWidth - rowSize.x).y;
    if (withFailure) {
        // How far the failure line reaches up over the bottom of the text's box.
        const auto heightOf = [&](float worldY) { return node().worldToLocal(Vec3(0, worldY, 0)).y; };
        needed += std::max(0.0f, heightOf(sendFailureMessage->worldRect().max().y) -
                                     heightOf(messageLabel->node().worldRect().min().y));
    }
    // A text shorter than its box leaves the row at its present height.
    return rowSize.y + std::max(0.0f, needed - box.y);
}

void PlayerMessageListItem::setHeight(float height) {
    node().setSizeDelta({node().sizeDelta().x, height});
}

void PlayerMessageListItem::refreshVisual() {
    const bool isOwn = message->from == Friend::currentPlayer;
    background->setSprite(isOwn ? ownBgSprite() : friendBgSprite);
    messageLabel->setLiteralText(message->message);
    sendFailureMessage->setActive(message->isSendFailure);
    friendAvatar->init(message->from);
    // An own message has the avatar after the bubble, a friend's has it before.
    friendAvatar->node().setSiblingIndex(isOwn ? 1 : 0);
}

// The failure sprite needs isPendingResponse as well, while the failure line goes by isSendFailure
// alone.
const Sprite& PlayerMessageListItem::ownBgSprite() const {
    if (!message->isPendingResponse) {
        return myBgSprite;
    }
    return message->isSendFailure ? failureBgSprite : sendingBgSprite;
}

void PlayerMessageListItem::onClick() {
    if (message->isSendFailure) {
        message->sendPlayerMessage();
        refreshVisual();
    }
}

} // namespace brackwell
