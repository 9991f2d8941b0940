// Pipkin speaks to the player, a page at a time, each optionally with a voice clip. A tap turns the page after a short
// pause; a page can instead ask for the player's name.
#pragma once

#include "common/time/GameTimer.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Animator;
class Label;
class TextField;

class PipkinDialog : public DialogScript {
public:
    struct Data {
        // "{player_name}" in it stands for the player's name.
        std::string text;
        std::string soundName;
        bool showNameInput = false;
    };

    // Handed down at start-up: the player's name, and how a newly entered one is stored and sent.
    static inline Callback<std::string()> playerName;
    static inline Callback<void(const std::string& name)> playerNameEntered;

    static void show(std::vector<Data> dataList, DialogCallback callback = {});
    static void show(std::string text, std::string soundName, DialogCallback callback = {}, bool showNameInput = false);

    void showNextData(bool playSound = true);
    void playerNameChanged(const std::string& newValue);
    void touchedToContinue();
    Task<> nameOkClicked();

private:
    DESCRIBED;

    static constexpr float PAGE_PAUSE_SECONDS = 0.5f;

    void init() override;
    void update() override;

    Ref<Label> label;
    Ref<Node> nameInputBox;
    Ref<TextField> nameInput;
    Ref<Node> nameOkButton;
    Ref<Animator> applicationApprovedAnim;
    Ref<Label> applicantLabel;
    Ref<Node> touchToContinueArea;
    Ref<Node> continuePrompt;
    bool showNameInput = false;
    size_t dataIndex = 0;
    std::vector<Data> dataList;
    GameTimer waitTimer{PAGE_PAUSE_SECONDS};
};

} // namespace brackwell
