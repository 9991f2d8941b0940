// The player's matches and word-guess games of the last days, newest first, with the finished ones apart from those
// that still wait for somebody.
#pragma once

#include "common/json/JSON.h"
#include "social/widgets/ServerListDialog.h"

namespace brackwell {

class ChoiceRow;
class Label;

class GameHistoryDialog : public ServerListDialog {
public:
    enum class FilterOption { FINISHED, PENDING };

    static constexpr int DEFAULT_HISTORY_DAYS = 7;
    // How far back the server's lists go, as it says at start-up.
    static inline int gameHistoryDays = DEFAULT_HISTORY_DAYS;

    static void showDialog();

    void filterButtonClicked() { refreshList(); }
    static void highScoresClicked();

    int itemCount() const override { return static_cast<int>(dataList.size()); }
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void selectRows(const JSON& reply) override;

    Ref<Label> gameDaysLabel;
    Ref<ChoiceRow> filterButtons;
    std::vector<JSON> dataList;
};

} // namespace brackwell
