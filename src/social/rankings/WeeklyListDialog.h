// What the leaderboards and the raffles share: a tab for this week and one for the past, and a help box that names
// the prize.
#pragma once

#include "social/widgets/ServerListDialog.h"

namespace brackwell {

class ChoiceRow;
class Label;

class WeeklyListDialog : public ServerListDialog {
public:
    void timeframeFilterButtonClicked() { refreshList(); }
    void helpInfoClicked() { helpBox->setActive(true); }
    void helpInfoCloseClicked() { helpBox->setActive(false); }

protected:
    // An override calls this first.
    void init() override;

    Ref<ChoiceRow> timeframeButtons;

private:
    DESCRIBED;

    Ref<Node> helpBox;
    // The template's texts have "{0}" for the prize.
    std::vector<Ref<Label>> prizeLabels;
};

} // namespace brackwell
