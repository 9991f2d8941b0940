// The inbox, the new-game dialogs and the settings.
#include "gallery/GalleryEntry.h"
#include "online/player/Friend.h"
#include "social/inbox/InboxData.h"
#include "social/inbox/InboxDialog.h"
#include "social/newgame/NewGameDialog.h"
#include "social/newgame/NewGameSimpleDialog.h"
#include "social/newgame/NumberPickerDialog.h"
#include "social/settings/RatingDialog.h"

namespace brackwell {
namespace {

// Gives a friend with a long name.
FriendPtr launchWithSamples(Scenario& app) {
    // The samples are made before the launch so that the app loads them, and the friend is looked
    // up after it.
    const JSON samples = app.server().control("makeSamples", {{"playerId", app.signUp()}});
    app.launch();
    app.waitOutToasts();
    return Friend::find(samples.getStringArray("friendIds").at(2));
}

// The samples bring records of many kinds, and all but the wanted ones are deleted before the
// inbox opens, so it is built from what is left.
void inboxOf(Scenario& app, const std::set<InboxData::Type>& kinds) {
    launchWithSamples(app);
    // Walks a copy, because the loop deletes records from the list while it goes through them.
    for (const InboxDataPtr& record : std::vector(InboxData::all)) {
        if (!kinds.contains(record->type)) {
            InboxData::deleteInboxEvent(*record);
        }
    }
    app.choose("node:Inbox Button");
}

void inboxResults(Scenario& app) {
    inboxOf(app, {InboxData::Type::MATCH_RESULT});
}

void inboxFromPlayers(Scenario& app) {
    using enum InboxData::Type;
    inboxOf(app, {INVITATION, GIFTED_CURRENCY, CURRENCY_REQUEST, FRIEND_REQUEST});
}

void inboxPrizes(Scenario& app) {
    using enum InboxData::Type;
    inboxOf(app, {LEADERBOARD_PRIZE, RAFFLE_PRIZE});
}

void inboxBadgesOneBusy(Scenario& app) {
    inboxOf(app, {InboxData::Type::BADGE_RECEIVED});
    // The inbox is already open at this point, so it has to be told to refresh. Only the first
    // record is made busy, which leaves the others to compare it with; the samples must hold at
    // least one badge.
    InboxData::all.front()->isAcceptPending = true;
    InboxDialog::refreshOpenInbox();
    app.settle();
}

void inboxEmpty(Scenario& app) {
    app.launchToMenu();
    app.choose("node:Inbox Button");
}

void newGame(Scenario& app) {
    app.launchToMenu();
    app.choose("node:Play Button");
    app.choose("node:Word Count");
}

void challenge(Scenario& app) {
    // The friend is an argument, so the launch is over before the dialog is asked for.
    NewGameSimpleDialog::show({}, launchWithSamples(app));
    app.settle();
}

// Differs from challenge in the seed and game type that it passes, which fix the game to be played
// again.
void rematch(Scenario& app) {
    NewGameSimpleDialog::show({}, launchWithSamples(app), "seed", GameType::WORD_COUNT);
    app.settle();
}

void fullNewGame(Scenario& app) {
    app.launchToMenu();
    NewGameDialog::show({});
    app.settle();
}

// The two large amounts show how the picker fits long numbers next to the coin.
void numberPicker(Scenario& app) {
    app.launchToMenu();
    NumberPickerDialog::show("Send How Many Coins?", {25000, 50000}, Sprite("Coin"), {});
    app.settle();
}

void settings(Scenario& app) {
    app.launchToMenu();
    app.choose("text:Settings");
}

// Goes on from the settings screen that settings has opened, so it depends on how that one ends.
void colorBlind(Scenario& app) {
    settings(app);
    app.choose("text:Choose");
    app.choose("text:Color Blind");
}

void rating(Scenario& app) {
    app.launchToMenu();
    RatingDialog::showDialog({});
    app.choose("node:Star 3");
    app.wait(1);
}

// Continues from rating with three stars already chosen, so another number of stars there would
// alter this picture as well.
void feedback(Scenario& app) {
    rating(app);
    app.choose("text:Submit");
}

const GalleryEntry INBOX_RESULTS{"inbox-results", inboxResults};
const GalleryEntry INBOX_FROM_PLAYERS{"inbox-from-players", inboxFromPlayers};
const GalleryEntry INBOX_PRIZES{"inbox-prizes", inboxPrizes};
const GalleryEntry INBOX_BADGES{"inbox-badges", inboxBadgesOneBusy};
const GalleryEntry INBOX_EMPTY{"inbox-empty", inboxEmpty};
const GalleryEntry NEW_GAME{"newgame-simple", newGame};
const GalleryEntry CHALLENGE{"newgame-challenge", challenge};
const GalleryEntry REMATCH{"newgame-rematch", rematch};
const GalleryEntry FULL_NEW_GAME{"newgame-full", fullNewGame};
const GalleryEntry NUMBER_PICKER{"newgame-number-picker", numberPicker};
const GalleryEntry SETTINGS{"settings-main", settings};
const GalleryEntry COLOR_BLIND{"settings-color-blind", colorBlind};
const GalleryEntry RATING{"settings-rating", rating};
const GalleryEntry FEEDBACK{"settings-feedback", feedback};

} // namespace
} // namespace brackwell
