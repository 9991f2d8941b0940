/*
 * Holds a player id and hands it to the panel above it when tapped.
 */
#include "shell/dev/DevPanelPlayerButton.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "shell/dev/DevPanel.h"

namespace brackwell {

DESCRIBE(DevPanelPlayerButton) {
    FIELDS(label);
    HANDLERS(click);
}

void DevPanelPlayerButton::init(std::string id, const std::string& caption) {
    playerId = std::move(id);
    label->setText(caption);
}

void DevPanelPlayerButton::click() {
    // The call has the pickers destroy their buttons, so nothing may use this one afterwards.
    node().getComponentInParent<DevPanel>()->pickPlayerId(playerId);
}

} // namespace brackwell
