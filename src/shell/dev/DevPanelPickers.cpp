/*
 * Fills lists of buttons, one for each player who can be switched to. Both pickers share the
 * base's handling: addButton makes a button from the template and records it, and clearButtons
 * destroys the recorded ones. The friend list is rebuilt on each show from data at hand, while the
 * id search asks the server and fills in when the reply comes.
 */
#include "shell/dev/DevPanelPickers.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/text/RichText.h"
#include "engine/ui/TextField.h"
#include "online/api/APIManager.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "shell/dev/DevPanel.h"
#include "shell/dev/DevPanelPlayerButton.h"

namespace brackwell {

DESCRIBE(DevPanelPicker) {
    FIELDS(buttonTemplate);
    HANDLERS(hide);
}

DESCRIBE(DevPanelFriendPicker) {
    BASE(DevPanelPicker);
}

DESCRIBE(DevPanelPlayerIdPicker) {
    BASE(DevPanelPicker);
    HANDLERS(getPlayerIds);
}

void DevPanelPicker::hide() {
    clearButtons();
    setActive(false);
}

void DevPanelPicker::addButton(std::string playerId, const std::string& caption) {
    Common::createItemForLayout(*buttonTemplate, &buttons)->init(std::move(playerId), caption);
}

void DevPanelPicker::clearButtons() {
    Common::destroyLayoutItems(&buttons);
}

void DevPanelFriendPicker::show() {
    DevPanelPicker::show();
    // Without this, showing the list again would list each friend twice.
    clearButtons();
    for (const FriendPtr& player : Friend::all) {
        // Friend::all may hold the current player too, who is passed over.
        if (player != Friend::currentPlayer) {
            addButton(player->playerId, player->name());
        }
    }
}

void DevPanelPlayerIdPicker::getPlayerIds() {
    // The old results go at once, before the reply is in, and a failed request adds nothing.
    clearButtons();
    const auto onReply = [this](const std::string&, const JSON& reply, bool success) {
        if (success) {
            // An earlier search may have been answered meanwhile.
            clearButtons();
            for (const std::string& id : reply.getStringArray("playerIds")) {
                addButton(id, RichText::escape(id));
            }
        }
        return true;
    };
    // The search text takes the place of the envelope's id, so the server is told apart from that who is asking.
    APIManager::call("getPlayerIds", {this, onReply},
                     {{"playerId", node().getComponentInParent<DevPanel>()->playerIdInput->text()},
                      {"requesterId", PlayerData::playerId}});
}

} // namespace brackwell
