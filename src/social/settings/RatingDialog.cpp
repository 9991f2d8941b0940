/*
 * Decides whether to ask for a rating, then sorts the answer by its stars. showDialog queues the
 * dialog or turns the request down, init opens it on the star page, and ratingClicked keeps the
 * number that submitClicked acts on. The count of finished games lives in a static mirrored in the
 * preferences, so initPrefs has to run before ratingCounter can give the stored value.
 */
#include "social/settings/RatingDialog.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "online/api/Url.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "platform/ReviewPrompt.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

namespace {

constexpr const char* POSITIVE_RATING_KEY = "did_submit_positive_rating";
constexpr int POSITIVE_STARS = 4;
constexpr float SUBMIT_START_SCALE = 0.1f;

} // namespace

DESCRIBE(RatingDialog) {
    BASE(DialogScript);
    FIELDS(mainContent, feedbackContent, submitButton, starsAnimator);
    HANDLERS(ratingClicked, submitClicked, visitFacebook, closeClicked);
}

// The version is part of the key, so each version counts by itself, and clearPrefs removes the
// count of the running version alone.
std::string RatingDialog::ratingDialogCounterKey() {
    return fmt::format("rating_dialog_counter_{0}", Platform::appVersion());
}

void RatingDialog::initPrefs() {
    finishedGames = Platform::preferences().getInt(ratingDialogCounterKey());
}

void RatingDialog::clearPrefs() {
    finishedGames = 0;
    Platform::preferences().deleteKey(ratingDialogCounterKey());
    Platform::preferences().deleteKey(POSITIVE_RATING_KEY);
    Platform::preferences().save();
}

void RatingDialog::setRatingCounter(int value) {
    finishedGames = value;
    Platform::preferences().setInt(ratingDialogCounterKey(), value);
    Platform::preferences().save();
}

bool RatingDialog::showDialog(DialogCallback callback, bool force) {
    Log::info("Checking to show RatingDialog");
    if (PlayerData::isBetaTester() && !PlayerData::isDeveloper()) {
        return false;
    }
    // The platform's own prompt takes the dialog's place even when `force` is set. As the result
    // is false, the callback does not run.
    if (auto& nativePrompt = Platform::service<ReviewPrompt>(); nativePrompt.isAvailable()) {
        Log::info("Requesting native iOS rating prompt.");
        nativePrompt.request();
        return false;
    }
    if (!force && Platform::preferences().getInt(POSITIVE_RATING_KEY) == 1) {
        return false;
    }
    Dialog::addToQueue("Rating Dialog", {}, std::move(callback));
    return true;
}

void RatingDialog::init() {
    mainContent->setActive(true);
    feedbackContent->setActive(false);
    submitButton->setLocalScale(Vec3(SUBMIT_START_SCALE));
    submitButton->setActive(false);
}

void RatingDialog::ratingClicked(int stars) {
    Log::info("Rating clicked: {0}", stars);
    rating = stars;
    starsAnimator->setInteger("Rating", stars);
    if (!submitButton->isActive()) {
        submitButton->setActive(true);
        Tween::scaleTo(*submitButton, Vec3(1), {.time = 1, .ease = Ease::OUT_ELASTIC});
    }
}

void RatingDialog::submitClicked() {
    // Three stars turn to the feedback page and store nothing, while four are remembered and lead
    // to the store.
    if (rating < POSITIVE_STARS) {
        mainContent->setActive(false);
        feedbackContent->setActive(true);
        return;
    }
    Platform::preferences().setInt(POSITIVE_RATING_KEY, 1);
    Platform::preferences().save();
    Url::open(Url::GOOGLE_RATING);
    close();
}

void RatingDialog::visitFacebook() {
    closeClicked();
    Url::open(Url::FACEBOOK);
}

void RatingDialog::closeClicked() {
    // Both values are taken before close(), while they still describe the open dialog. Leaving the
    // feedback page queues the dialog anew with the same callback, but a click during the closing
    // does not.
    const DialogCallback callback = info.callback;
    const bool doAskAgain = feedbackContent->isActive() && !isClosing;
    close();
    if (doAskAgain) {
        showDialog(callback, true);
    }
}

} // namespace brackwell
