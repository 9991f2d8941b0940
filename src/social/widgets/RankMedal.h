// A place in a ranking: on a medal for the first three, and on a plain disc for the rest.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Label;

class RankMedal : public Component {
public:
    void setRank(int rank);

private:
    DESCRIBED;

    // Gold, silver, bronze and then the disc.
    std::vector<Ref<Node>> looks;
    Ref<Label> rankLabel;
};

} // namespace brackwell
