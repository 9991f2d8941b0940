// What lies over a list that comes from the server while it has no rows to show: a spinner, a notice that it is empty,
// or one that it could not be fetched. Its template is the piece "List Status".
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class ListStatus : public Component {
public:
    void showLoading();
    // Shows nothing over a list that arrived with rows.
    void showOutcome(bool didSucceed, bool isEmpty);
    // Which of the template's texts an empty list shows, where that depends on a filter.
    void chooseEmptyText(int index);

private:
    DESCRIBED;

    Ref<Node> loadingIndicator;
    Ref<Node> emptyNotice;
    Ref<Node> failedNotice;
    Ref<Label> emptyLabel;
    std::vector<std::string> emptyTexts;
};

} // namespace brackwell
