// Sends the player's answer to an inbox event, and applies the server's reply.
#include "social/inbox/InboxData.h"

#include "common/collections/Enums.h"
#include "engine/text/RichText.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/CoinText.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Message.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/menu/MainMenu.h"
#include "social/inbox/InboxDialog.h"

#include <fmt/core.h>

namespace brackwell {

namespace {

constexpr const char* CURTAIN_KEY = "loadingScreenGameType";

// sendAnswer looks the command up with at(), which throws for a missing type, so a new type that
// can be answered needs an entry here. Both kinds of prize share one command.
const std::map<InboxData::Type, const char*> acknowledgeCommands{
    {InboxData::Type::MATCH_RESULT, "acknowledgeResult"},
    {InboxData::Type::INVITATION, "acknowledgeInvitation"},
    {InboxData::Type::GIFTED_CURRENCY, "acknowledgeCurrencyGift"},
    {InboxData::Type::CURRENCY_REQUEST, "acknowledgeCurrencyRequest"},
    {InboxData::Type::LEADERBOARD_PRIZE, "acknowledgePrize"},
    {InboxData::Type::FRIEND_REQUEST, "acknowledgeFriendRequest"},
    {InboxData::Type::BADGE_RECEIVED, "acknowledgeBadgeReceived"},
    {InboxData::Type::RAFFLE_PRIZE, "acknowledgePrize"}};

// A gain flies into its box; a loss shows at once.
void takeBalance(const JSON& reply) {
    // A reply without a balance leaves the stats and any flying icons alone.
    if (!reply.hasKey("balance")) {
        return;
    }
    const PlayerStat currency = Common::parseEnum(reply.getValue("currency", ""), PlayerStat::unknown);
    const std::int64_t balance = reply.getValue("balance", std::int64_t{0});
    // With 100 held, a reply of 150 flies in, 80 is set at once, and 100 only clears the icons in
    // the air.
    if (balance > PlayerData::getBalance(currency)) {
        IconFlyer::flyStatIcons({{"currency", currency}, {"balance", balance}});
        return;
    }
    // An earlier gain may still be in the air, with a balance that is older than this one.
    IconFlyer::cleanupAllFlyingIcons();
    if (balance != PlayerData::getBalance(currency)) {
        PlayerData::setStatBalance(currency, balance, true);
    }
}

} // namespace

// Passes an owning pointer, so the record outlives the waits in sendAnswer even if the inbox drops
// it meanwhile. The record must therefore be held by a shared_ptr already, as processEvent makes
// it.
Task<> InboxData::acknowledge(Dictionary extraArgs) {
    return sendAnswer(shared_from_this(), std::move(extraArgs));
}

Task<> InboxData::sendAnswer(InboxDataPtr record, Dictionary args) {
    if (record->unsettledAnswer) {
        // The new arguments are dropped whole: after an accept that stayed unsettled, a press on
        // decline repeats the accept.
        args = record->unsettledAnswer->args;
    }
    record->isAcceptPending = true;
    args["eventId"] = record->eventId;
    // Copied while the curtain key is still in it, so that a repeat of this answer rolls the
    // curtain down again.
    const Dictionary asked = args;
    if (args.contains(CURTAIN_KEY)) {
        const GameType gameType = DictionaryExt::getValueWithDefault(args, CURTAIN_KEY, GameType::UNKNOWN);
        args.erase(CURTAIN_KEY);
        record->didShowLoadingScreen = true;
        // The word game is closed, and the request sent, only after this wait.
        co_await Loading::show(gameType);
        Main::closeWordGuess();
    }

    // The callback holds the record itself, which keeps it alive until the reply, and the
    // arguments as asked, which a failure may have to store.
    const APICallback onReply{UNOWNED, [record, asked](const std::string& request, const JSON& reply, bool success) {
                                  return record->acknowledgeCallback(asked, request, reply, success);
                              }};
    // A repeat sends the stored text as it is; args then serve only the curtain and the callback.
    if (record->unsettledAnswer) {
        APIManager::callWithRawData(record->unsettledAnswer->request, onReply);
    } else {
        APIManager::call(acknowledgeCommands.at(record->type), onReply, std::move(args));
    }
}

void InboxData::listenForLateAnswers() {
    for (const auto& [type, command] : acknowledgeCommands) {
        // An accepted challenge brings a match, which the menu takes.
        if (type != Type::INVITATION) {
            UnsettledCalls::hearLateAnswers(command, &takeLateAnswer);
        }
    }
}

// Its balance has been taken already.
void InboxData::takeLateAnswer(const std::string& request, const JSON& reply) {
    const JSON asked = APIManager::getRequestJSON(request);
    const auto found = allIndexed.find(asked.getValue("eventId", ""));
    // The record may have left the inbox since, and then nothing is left to apply.
    if (found == allIndexed.end()) {
        return;
    }
    const InboxDataPtr record = found->second;
    // Rebuilt from the request's own text. Only "declined" is read from these on success, and
    // success is what is passed on here.
    Dictionary args{{"eventId", record->eventId}};
    if (asked.getValue("declined", false)) {
        args["declined"] = true;
    }
    record->acknowledgeCallback(args, request, reply, true);
}

// A failed call leaves the record in the inbox to be answered again. Any other outcome removes it,
// including a refusal by the server and a reply with nothing in it to apply.
bool InboxData::acknowledgeCallback(const Dictionary& args, const std::string& request, const JSON& reply,
                                    bool success) {
    if (!success) {
        // Cleared first, so that if a repeat fails and its request is no longer kept, the next
        // press sends a fresh answer.
        unsettledAnswer.reset();
        if (UnsettledCalls::isKept(request)) {
            unsettledAnswer = {args, request};
        }
        rollUpCurtain();
        isAcceptPending = false;
        AlertDialog::showAlert("Failed to reach the server.\nPlease try again.", "Error");
        InboxDialog::refreshOpenInbox();
        return true;
    }
    if (reply) {
        const bool isDeclined = DictionaryExt::getValueWithDefault(args, "declined", false);
        applyReply(isDeclined ? Answer::DECLINE : Answer::ACCEPT, request, reply);
    }
    // Comes after applyReply, which may have handed the curtain to the menu; the cleared flag then
    // makes this do nothing.
    rollUpCurtain();
    deleteInboxEvent(*this);
    return true;
}

// The flag is cleared as it is read, so the curtain is hidden once at most, and a call without a
// curtain has no effect.
void InboxData::rollUpCurtain() {
    if (std::exchange(didShowLoadingScreen, false)) {
        Loading::hide();
    }
}

void InboxData::applyReply(Answer answer, const std::string& request, const JSON& reply) {
    const std::string refusal = reply.getValue("failedReason", "");
    if (!refusal.empty()) {
        // Escaped so that characters in the server's text aren't taken for markup.
        AlertDialog::showAlert(RichText::escape(refusal), "Failed");
    } else {
        // Taken for a declined event too; only what follows depends on accepting.
        takeBalance(reply);
        if (answer == Answer::ACCEPT) {
            applyAcceptance(reply);
        }
    }
    // Stands outside the branches above because a refused invitation must reach the menu as well.
    // If either side declined, the flag stays set and acknowledgeCallback hides the curtain.
    if (type == Type::INVITATION && answer == Answer::ACCEPT && !reply.getValue("declined", false)) {
        // From here on the curtain is the menu's to roll up, whether the match starts or was refused.
        didShowLoadingScreen = false;
        MainMenu::joinMatchCallback(request, reply, true);
    }
}

// Adds what goes beyond the balance for three types; the others need nothing more. A request whose
// sender is null passes through without effect.
void InboxData::applyAcceptance(const JSON& reply) {
    if (type == Type::CURRENCY_REQUEST && senderFriend) {
        const std::int64_t amount = data.getValue("amount", std::int64_t{0});
        Sound::play("Send Coin Gift");
        Message::show(fmt::format("{0} sent to {1}", CoinText::plain(amount), senderFriend->name()));
    } else if (type == Type::FRIEND_REQUEST && senderFriend) {
        senderFriend->makeIntoActualFriend();
        // The friend may have been built from the event's older data, so the reply's values
        // replace it.
        senderFriend->xp = reply.getValue("xp", 0);
        senderFriend->setBadges(reply.getValue("badges", ""));
        Sound::play("Friend Added");
        Message::show(fmt::format("Added friend: {0}", senderFriend->name()), "friends");
    } else if (const int badgeId = data.getValue("badgeId", -1); type == Type::BADGE_RECEIVED && badgeId >= 0) {
        if (Friend::currentPlayer) {
            Friend::currentPlayer->addBadge(badgeId, false);
        }
        MainMenu::instance->refreshBadges();
    }
}

} // namespace brackwell
