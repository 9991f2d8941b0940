/*
 * Shows the one look that suits a rank and writes the number beside it.
 */
#include "social/widgets/RankMedal.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(RankMedal) {
    FIELDS(looks, rankLabel);
}

void RankMedal::setRank(int rank) {
    const int medalCount = static_cast<int>(looks.size()) - 1;
    // With four looks, rank 2 picks index 1, while 0 or 4 picks index 3, the disc.
    Common::showOnly(looks, rank >= 1 && rank <= medalCount ? rank - 1 : medalCount);
    rankLabel->setText(Common::formatNumber(rank));
}

} // namespace brackwell
