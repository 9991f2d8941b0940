// What the views of all kinds of inbox event share: the record, its sender's picture, and the busy look while an
// answer is on its way. A view shows many records in turn, so init sets everything that any record changes.
#pragma once

#include "common/currency/PlayerStat.h"
#include "common/scene/SceneObjects.h"
#include "engine/scene/Component.h"
#include "online/scores/GameType.h"
#include "social/inbox/InboxData.h"

namespace brackwell {

class FriendAvatar;
class Label;

class InboxListItemBase : public Component {
public:
    virtual void init(const InboxDataPtr& record);

protected:
    void setGameTypeIcon(GameType type) const { Common::showOnly(gameTypeIcons, static_cast<int>(type)); }
    void refreshLoadingIndicator() const;
    void answer(Dictionary extraArgs = {}) const;
    void decline() const { answer({{"declined", true}}); }

    // Read from the record. The name is rich text.
    std::string senderName() const;
    PlayerStat currency() const;
    std::int64_t amountOf(std::string_view key) const { return inboxData->data.getValue(key, std::int64_t{0}); }

    Ref<Label> mainLabel;
    InboxDataPtr inboxData;

private:
    DESCRIBED;

    Ref<FriendAvatar> friendAvatar;
    Ref<Node> loadingIndicator;
    std::vector<Ref<Node>> gameTypeIcons;
};

} // namespace brackwell
