// One player's best result in each game type, and its age. The best word-count game can be watched from here.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Friend;
class Label;

class HighScoresDialog : public DialogScript {
public:
    static void show(std::shared_ptr<Friend> player);

    // Whose results these are.
    const std::shared_ptr<Friend>& player() const { return shownPlayer; }
    // Shows what the player's record holds now.
    void refreshData();

    void watchReplayClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    Ref<Node> loadingElements;
    Ref<Node> loadedElements;
    Ref<Label> nameLabel;
    Ref<Node> watchReplayButton;
    // By game type.
    std::vector<Ref<Label>> scoreLabels;
    std::vector<Ref<Label>> whenLabels;
    std::shared_ptr<Friend> shownPlayer;
};

} // namespace brackwell
