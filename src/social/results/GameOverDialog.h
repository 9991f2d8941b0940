// Closes every word-block game: it says how the game ended and with what score or time, and leads to the words that
// were played. A personal best is celebrated.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Animator;
class Label;
class Share;
struct GameScore;
enum class GameType;

class GameOverDialog : public DialogScript {
public:
    static void show(std::string matchId, GameType gameType, std::shared_ptr<GameScore> score, bool didAbandon,
                     DialogCallback callback);

    void detailsButtonClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    Ref<Label> messageLabel;
    Ref<Label> scoreLabel;
    // By game type.
    std::vector<Ref<Node>> gameTypeBoxes;
    // Has the states "Finished", "Best" and "Abandoned".
    Ref<Animator> celebration;
    Ref<Node> bestBanner;
    Ref<Share> share;
    std::shared_ptr<GameScore> score;
};

} // namespace brackwell
