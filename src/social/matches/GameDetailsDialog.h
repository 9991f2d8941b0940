// One player's game, word by word. A word-count game that was recorded can be watched from here.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Friend;
class Label;
class TopWordEntry;
struct GameScore;

class GameDetailsDialog : public DialogScript {
public:
    // There is no player in an offline game.
    static void show(std::shared_ptr<GameScore> gameScore, std::shared_ptr<Friend> player);

    void watchReplayClicked();
    void closeClicked() { close(); }

private:
    DESCRIBED;

    void init() override;

    Ref<Label> scoreLabel;
    Ref<Label> wordsHeaderLabel;
    std::vector<Ref<Node>> gameTypeIcons;
    Ref<TopWordEntry> entryTemplate;
    Ref<Node> noWordsNotice;
    Ref<Node> replayableContent;

    std::shared_ptr<GameScore> gameScore;
    std::shared_ptr<Friend> player;
};

} // namespace brackwell
