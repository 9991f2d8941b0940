/*
 * Shows one conversation as a recycled list whose rows differ in height. Opening, returning to the
 * dialog, sending and a change of width all lead to refreshMessageList, which reloads the
 * messages, marks them read, updates the rows and decides whether to scroll. The list asks back
 * through the adapter methods, which read dataList and the cached heights. A hidden row does the
 * measuring, so it has to exist before the first refresh.
 */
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
    // The text from the template is itself the format, known only at run time, and is overwritten
    // by the result.
    for (Label* label : {subheaderLabel.get(), noMessagesLabel.get()}) {
        label->setText(fmt::format(fmt::runtime(label->text()), Common::formatNumber(playerMessageDays)));
    }
    measuringRow = Common::createItemForLayout(*playerMessageListItemTemplate);
    // The list can't be scrolled to its end until it has its height.
    LayoutPass::runNow(node());
    // Hidden only after the layout pass, so the row is still active while it is laid out.
    measuringRow->setActive(false);
    listView->init(*this, playerMessageListItemTemplate->node().size().y + ROW_GAP);
    refreshMessageList();
}

void ChatDialog::reShow() {
    DialogScript::reShow();
    refreshMessageList();
}

void ChatDialog::update() {
    if (listWidth() != measuredWidth) {
        refreshMessageList();
    }
    // The timer is reset only when a poll is asked for. If it runs out during another call, the
    // poll follows as soon as the API is idle.
    if (!APIManager::isBusy() && refreshTimer.isExpired()) {
        APIManager::forceExpireKeepAliveTimer();
        refreshTimer.reset();
    }
}

void ChatDialog::refreshMessageList() {
    // Has to come before UpdateList, since heights cached for the old width would misplace the
    // rows.
    if (listWidth() != measuredWidth) {
        measuredWidth = listWidth();
        rowHeights.clear();
    }
    dataList = PlayerMessage::getMessagesForFriend(player);
    markAsRead();
    noMessagesLabel->setActive(dataList.empty());
    // A bubble that grows, as a failed send does, keeps the end in sight for a player who was there.
    ScrollView& scroll = listView->scrollRect();
    // Taken before UpdateList changes the content's size. Position 0 is the end, and content that
    // fits counts as well: 300 high in a viewport of 400.
    const bool wasAtEnd = scroll.verticalPosition() < 0.01f || scroll.content().size().y <= scroll.viewport().size().y;
    listView->UpdateList();
    // The count starts at 0, so the first refresh with messages goes to the end.
    if (itemCount() > lastMessageCount || wasAtEnd) {
        scroll.scrollToBottom();
    }
    lastMessageCount = itemCount();
}

void ChatDialog::markAsRead() {
    // The maximum of an empty range is undefined, so this return is needed.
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
    auto& row = static_cast<PlayerMessageListItem&>(item);
    // The list counts the gap as part of the row: a bubble of 40 takes 45 there and is set back to
    // 40 here.
    row.setHeight(itemHeight(item.Position) - ROW_GAP);
    row.init(dataList.at(static_cast<size_t>(item.Position)));
}

// However long, a message is shown whole: its bubble grows downwards.
float ChatDialog::itemHeight(int index) const {
    const PlayerMessage& message = *dataList.at(static_cast<size_t>(index));
    // The key is the text and not the message, so two messages "ok" share one height, while a
    // failed "ok" has its own. The 0 is a placeholder, replaced at once for a new entry.
    auto [entry, isNew] = rowHeights.try_emplace({message.message, message.isSendFailure}, 0.0f);
    if (isNew) {
        entry->second = measuringRow->heightFor(message.message, measuredWidth, message.isSendFailure) + ROW_GAP;
    }
    return entry->second;
}

float ChatDialog::listWidth() const {
    return listView->contentTransform().size().x;
}

} // namespace brackwell
