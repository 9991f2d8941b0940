// The developer panel's two lists of players to switch to: the current player's friends, and a search by id.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class DevPanelPlayerButton;

class DevPanelPicker : public Component {
public:
    virtual void show() { setActive(true); }
    void hide();

protected:
    void addButton(std::string playerId, const std::string& caption);
    void clearButtons();

private:
    DESCRIBED;

    Ref<DevPanelPlayerButton> buttonTemplate;
    std::vector<Ref<DevPanelPlayerButton>> buttons;
};

class DevPanelFriendPicker : public DevPanelPicker {
public:
    void show() override;
};

class DevPanelPlayerIdPicker : public DevPanelPicker {
public:
    // Lists the players whose id contains what was typed into the panel's field.
    void getPlayerIds();
};

} // namespace brackwell
