/*
 * Lists the open matches of one game type and joins the one that is tapped. selectRows() splits a
 * reply into a count for each type and the rows of the chosen type, which SetItemContent() then
 * reads by position. A tap on a row comes back to joinMatchCallback(), which checks the coins and
 * starts the join() task.
 */
#include "social/matches/OpenMatchesDialog.h"

#include "common/scene/Controls.h"
#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/APIManager.h"
#include "online/api/CachedServerList.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/widgets/ChoiceRow.h"
#include "shell/Loading.h"
#include "shell/menu/MainMenu.h"
#include "social/matches/OpenMatchListItem.h"
#include "social/newgame/NewGameDialog.h"
#include "social/newgame/NewGameSimpleDialog.h"

namespace brackwell {
namespace {

// Lives outside the dialog, so it outlasts any single opening.
CachedServerList openMatches{"getOpenMatches"};

// It has no owner: once the curtain is down, only the reply takes it up again.
Task<> join(std::string matchId, Ref<DialogScript> dialog) {
    Sound::play("Place Wager");
    co_await Loading::show();
    // The dialog may have gone while the curtain came down, so it is tested only after the wait.
    if (dialog) {
        dialog->close();
    }
    APIManager::call("joinMatch", &MainMenu::joinMatchCallback, {{"matchId", matchId}, {"sendEvents", "false"}});
}

} // namespace

DESCRIBE(OpenMatchesDialog) {
    BASE(ServerListDialog);
    FIELDS(filterButtons, countLabels);
    HANDLERS(filterButtonClicked, newMatchClicked);
}

void OpenMatchesDialog::showDialog() {
    Dialog::addToQueue("Open Matches Dialog");
}

void OpenMatchesDialog::init() {
    Common::setText(countLabels, "0");
    // Chosen before load(), because selectRows() compares each match with the chosen type.
    filterButtons->select(static_cast<int>(GameType::WORD_COUNT));
    load(openMatches);
}

void OpenMatchesDialog::selectRows(const JSON& reply) {
    dataList.clear();
    std::map<int, int> counts;
    for (const JSON& match : reply.getJsonArray("matches")) {
        const int gameType = match.getValue("game_type", 0);
        // Every match is counted, but only those of the chosen type become rows. With types 1, 1
        // and 2 and a filter of 1, there are two rows and the counts are 2 and 1.
        ++counts[gameType];
        if (gameType == filterButtons->chosen()) {
            dataList.push_back(match);
        }
    }
    for (const GameType type : PLAYABLE_GAME_TYPES) {
        // The labels are indexed by the type's value, and at() throws if one is lacking. A type
        // without matches shows 0; without a reply the labels are blank.
        countLabels.at(static_cast<size_t>(type))
            ->setText(reply ? Common::formatNumber(counts[static_cast<int>(type)]) : "");
    }
}

void OpenMatchesDialog::SetItemContent(ListItem& item) {
    static_cast<OpenMatchListItem&>(item).init(dataList.at(static_cast<size_t>(item.Position)),
                                               {this, &OpenMatchesDialog::joinMatchCallback});
}

// A balance equal to the wager is enough. The first tap that passes sets isJoining, so further
// taps are ignored while the curtain comes down and the match is joined once.
void OpenMatchesDialog::joinMatchCallback(const std::string& matchId, int wager) {
    if (PlayerData::getBalance(PlayerStat::coins) < wager) {
        AlertDialog::showYesNo(
            "Earn more coins by playing single player games.\n\nWould you like to start a single player game now?",
            "Not enough coins.", {this, &OpenMatchesDialog::takeSoloAnswer});
    } else if (!std::exchange(isJoining, true)) {
        // join() copies the id, since this reference may point into a row that is gone by the time
        // the task resumes.
        join(matchId, this);
    }
}

void OpenMatchesDialog::takeSoloAnswer(const Dictionary& result) {
    if (AlertDialog::isYes(result)) {
        close();
        // Leaves solo as the stored choice, in the same preference that NewGameDialog reads when
        // it opens.
        Platform::preferences().setInt(NewGameDialog::PLAYERS_TIER_KEY, NewGameDialog::SOLO);
        NewGameSimpleDialog::show(&MainMenu::newGameDialogCallback);
    }
}

void OpenMatchesDialog::newMatchClicked() {
    NewGameSimpleDialog::show({this, &OpenMatchesDialog::takeNewGame});
}

void OpenMatchesDialog::takeNewGame(const Dictionary& result) {
    // Without a game type in the result no game was chosen, and the list stays open.
    if (result.contains("gameType")) {
        close();
        MainMenu::newGameDialogCallback(result);
    }
}

} // namespace brackwell
