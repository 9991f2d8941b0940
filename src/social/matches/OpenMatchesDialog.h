// The matches that others have started and that still wait for players, by game type. One tap joins a match.
// No screen offers this dialog at present.
#pragma once

#include "common/json/JSON.h"
#include "social/widgets/ServerListDialog.h"

namespace brackwell {

class ChoiceRow;
class Label;

class OpenMatchesDialog : public ServerListDialog {
public:
    static void showDialog();

    void filterButtonClicked() { refreshList(); }
    void newMatchClicked();

    int itemCount() const override { return static_cast<int>(dataList.size()); }
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void selectRows(const JSON& reply) override;
    void joinMatchCallback(const std::string& matchId, int wager);
    void takeSoloAnswer(const Dictionary& result);
    void takeNewGame(const Dictionary& result);

    Ref<ChoiceRow> filterButtons;
    // By game type.
    std::vector<Ref<Label>> countLabels;
    std::vector<JSON> dataList;
    bool isJoining = false;
};

} // namespace brackwell
