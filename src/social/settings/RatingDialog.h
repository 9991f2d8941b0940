// Asks the player for stars. A good rating leads to the store's page, and a poor one to a page that asks for feedback.
// It also keeps the count of finished games, for each version of the app, by which the game decides when to ask.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Animator;

class RatingDialog : public DialogScript {
public:
    static void initPrefs();
    static void clearPrefs();
    static int ratingCounter() { return finishedGames; }
    static void setRatingCounter(int value);
    static std::string ratingDialogCounterKey();

    // Returns whether the dialog was queued; only then does the callback run. `force` asks even a player who has
    // given a good rating.
    static bool showDialog(DialogCallback callback, bool force = false);

    void ratingClicked(int stars);
    void submitClicked();
    void visitFacebook();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    static inline int finishedGames = 0;

    Ref<Node> mainContent;
    Ref<Node> feedbackContent;
    Ref<Node> submitButton;
    Ref<Animator> starsAnimator;
    int rating = 0;
};

} // namespace brackwell
