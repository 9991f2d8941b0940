/*
 * Writes the current prize into the help texts when a weekly dialog opens.
 */
#include "social/rankings/WeeklyListDialog.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/widgets/ChoiceRow.h"
#include "social/rankings/LeaderboardDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(WeeklyListDialog) {
    BASE(ServerListDialog);
    FIELDS(timeframeButtons, helpBox, prizeLabels);
    HANDLERS(timeframeFilterButtonClicked, helpInfoClicked, helpInfoCloseClicked);
}

void WeeklyListDialog::init() {
    for (const Ref<Label>& label : prizeLabels) {
        // The label's own text is the format, known only at run time, hence fmt::runtime. The
        // result replaces it, so the placeholder is gone afterwards.
        label->setText(fmt::format(fmt::runtime(label->text()), Common::formatNumber(LeaderboardDialog::prizeAmount)));
    }
}

} // namespace brackwell
