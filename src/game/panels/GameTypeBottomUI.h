// Names the counters and controls of the game screen in one place. It has no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class CollectionMeter;
class Label;

class GameTypeBottomUI : public Component {
public:
    Ref<Label> wordScoreLabel, wordCountLabel;
    Ref<Node> trash, wordMultiplierBox;
    Ref<Label> multiplierLabel, scoreLabel;
    Ref<Node> tileScoreElements;
    Ref<Label> tileCountLabel;
    Ref<Node> timedScoreElements;
    Ref<Label> timerLabel;
    Ref<Node> lowTimeGlow;
    Ref<CollectionMeter> comboMeter, increaseWildsOverlayMeter;
    Ref<Node> wildButton;
    Ref<Label> wildCountLabel;
};

} // namespace brackwell
