// The player's recent word-guess games on their own, newest first. The match history lists them too, among the matches.
#pragma once

#include "common/json/JSON.h"
#include "social/widgets/ServerListDialog.h"

namespace brackwell {

class Label;

class WordGuessHistoryDialog : public ServerListDialog {
public:
    static void showDialog();
    // Makes the next opening ask the server.
    static void expireHistory();

    int itemCount() const override { return static_cast<int>(dataList.size()); }
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void selectRows(const JSON& reply) override { dataList = reply.getJsonArray("history"); }

    Ref<Label> gameDaysLabel;
    std::vector<JSON> dataList;
};

} // namespace brackwell
