/*
 * Switches three notices so that at most one is active. A successful outcome with rows turns all
 * of them off, and a failed one shows failedNotice whatever isEmpty says.
 */
#include "presentation/list/ListStatus.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(ListStatus) {
    FIELDS(loadingIndicator, emptyNotice, failedNotice, emptyLabel, emptyTexts);
}

void ListStatus::showLoading() {
    loadingIndicator->setActive(true);
    emptyNotice->setActive(false);
    failedNotice->setActive(false);
}

void ListStatus::showOutcome(bool didSucceed, bool isEmpty) {
    loadingIndicator->setActive(false);
    emptyNotice->setActive(didSucceed && isEmpty);
    failedNotice->setActive(!didSucceed);
}

// An index outside emptyTexts makes at() throw.
void ListStatus::chooseEmptyText(int index) {
    emptyLabel->setText(emptyTexts.at(static_cast<size_t>(index)));
}

} // namespace brackwell
