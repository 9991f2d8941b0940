#include "social/friends/ChatDialog.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerMessage.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/RecycledListView.h"
#include "shell/TopCommon.h"
#include "social/friends/PlayerMessageListItem.h"

namespace brackwell {
namespace {

constexpr float ROW_GAP = 5;

} // namespace

DESCRIBE(ChatDialog) {
    BASE(DialogScript);
    FIELDS(headerLabel, subheaderLabel, noMessagesLabel, playerMessageListItemTemplate, listView, inputField);
    HANDLERS(sendClicked, closeClicked);
}

void ChatDialog::show(FriendPtr otherPlayer) {
    Dialog::addToQueue("Chat Dialog", {{"friend", otherPlayer}, {"stack", true}});
}

void ChatDialog::init() {
    player = arg("friend", FriendPtr());
    headerLabel->setText(fmt::format("Chat with {0}", player->escapedName()));
    for (Label* label : {subheaderLabel.get(), noMessagesLabel.get()}) {
        label->setText(fmt::format(fmt::runtime(label->text()), Common::formatNumber(playerMessageDays)));
    }
    // The list can't be scrolled to its end until it has its height.
    LayoutPass::runNow(node());
    listView->init(*this, playerMessageListItemTemplate->node().size().y + ROW_GAP);
    refreshMessageList();
}

void ChatDialog::reShow() {
    DialogScript::reShow();
    refreshMessageList();
}

void ChatDialog::update() {
    if (!APIManager::isBusy() && refreshTimer.isExpired()) {
        APIManager::forceExpireKeepAliveTimer();
        refreshTimer.reset();
    }
}

void ChatDialog::refreshMessageList() {
    dataList = PlayerMessage::getMessagesForFriend(player);
    markAsRead();
    noMessagesLabel->setActive(dataList.empty());
    listView->UpdateList();
    if (itemCount() > lastMessageCount) {
        listView->scrollRect().scrollToBottom();
    }
    lastMessageCount = itemCount();
}

void ChatDialog::markAsRead() {
    if (dataList.empty()) {
        return;
    }
    // Not simply the last: an unconfirmed message has only an estimate of the server's time, which may lag.
    player->setLastReadMessageTimestamp(std::ranges::max(dataList, {}, &PlayerMessage::timestamp)->timestamp);
    TopCommon::refreshAllCounters();
}

void ChatDialog::sendClicked() {
    std::string text = Common::trim(inputField->text());
    inputField->setTextWithoutNotify("");
    if (!text.empty()) {
        PlayerMessage::create(Friend::currentPlayer, player, std::move(text));
        refreshMessageList();
    }
}

void ChatDialog::closeClicked() {
    close();
}

int ChatDialog::itemCount() const {
    return static_cast<int>(dataList.size());
}

ListItem* ChatDialog::CreateItem() {
    return Common::createItemForLayout(*playerMessageListItemTemplate);
}

void ChatDialog::SetItemContent(ListItem& item) {
    static_cast<PlayerMessageListItem&>(item).init(dataList.at(static_cast<size_t>(item.Position)));
}

} // namespace brackwell
