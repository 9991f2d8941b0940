// Tying a player to an identity, so that another device can find them: a sign-in provider's id, or a login of our own.
#include "commands/Command.h"
#include "rules/Players.h"
#include "storage/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell::server {
namespace {

// The minimum lengths count characters, while the password's maximum counts bytes.
constexpr size_t MIN_LOGIN_NAME_CHARACTERS = 3;
constexpr size_t MIN_PASSWORD_CHARACTERS = 6;
constexpr size_t MAX_PASSWORD_BYTES = 1024;
// Mails written in the same second share call.now, so this random part of the file name keeps them
// apart.
constexpr size_t MAIL_ID_LENGTH = 8;

// Decides which player an identity belongs to. An explicit choice wins. Otherwise an unowned
// identity goes to the caller, or to a new player if there is none, and an owned one signs its
// owner in. If p1 sends an identity that p2 owns, the reply only names p2 and nothing is written.
// The client must then ask again with "chosenPlayerId" set to p1 or p2.
Dictionary socialConnect(const Call& call) {
    // When both ids are sent, "appleId" wins and "fbId" is ignored.
    const std::string_view provider = call.args.optionalText("appleId").empty() ? "fbId" : "appleId";
    const std::string identity = call.args.text(provider);
    const std::string ownerId =
        call.db.text("SELECT player_id FROM identities WHERE provider = ? AND identity = ?", {provider, identity});

    std::string chosenId = call.args.optionalText("chosenPlayerId");
    if (!chosenId.empty()) {
        // The choice isn't empty here, so it can't match an empty ownerId or the empty playerId of
        // a signed-out caller.
        if (chosenId != call.playerId && chosenId != ownerId) {
            throw BadRequest("\"chosenPlayerId\" must be the caller or the identity's owner.");
        }
    } else if (ownerId.empty()) {
        chosenId = call.playerId.empty() ? Players::create(call) : call.playerId;
    } else if (call.playerId.empty() || call.playerId == ownerId) {
        chosenId = ownerId;
    } else {
        return {{"existingPlayerId", ownerId}};
    }
    // The identity may already have a row, as when p1 takes it over from p2. REPLACE overwrites
    // only on a clash of unique keys, so the takeover depends on the table's key covering the
    // provider and identity.
    call.db.run("REPLACE INTO identities VALUES (?, ?, ?)", {provider, identity, chosenId});
    return {{"newPlayerId", chosenId}};
}

// An unknown name and a wrong password get the same answer, an empty "newPlayerId", so the reply
// doesn't tell which of the two was at fault.
Dictionary authenticate(const Call& call) {
    const std::string password = call.args.text("pw", MAX_PASSWORD_BYTES);
    const auto login = call.db.row("SELECT * FROM logins WHERE login_name = ?", {call.args.text("loginName")});
    if (!login || !Secrets::isPassword(password, login->text("password_hash"))) {
        return {{"newPlayerId", ""}};
    }
    return {{"newPlayerId", login->text("player_id")}, {"loginName", login->text("login_name")}};
}

// Both the name and the address go into a mail, where a line break would start a header of the sender's choosing.
std::string oneLine(const Call& call, std::string_view key) {
    const std::string text = call.args.text(key);
    // The byte must be unsigned. Where char is signed, the UTF-8 bytes of a letter such as é are
    // negative, and would count as control characters.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; })) {
        throw BadRequest(fmt::format("\"{}\" holds a control character.", key));
    }
    return text;
}

// A missing password reads as empty, so it gets the same refusal as one of five characters. Six
// are enough.
std::string hashNewPassword(const Call& call) {
    const std::string password = call.args.optionalText("pw", MAX_PASSWORD_BYTES);
    if (characterCount(password) < MIN_PASSWORD_CHARACTERS) {
        throw Refusal(fmt::format("Your password must be at least {} characters.", MIN_PASSWORD_CHARACTERS));
    }
    return Secrets::hashPassword(password, call.setup.hashCost);
}

// Checks and writes the login for both createLogin and updateLogin. A refusal leaves before
// runOnce stores an answer, so the same request sent again is checked afresh. isNew changes only
// the reply to a taken name.
void saveLogin(const Call& call, const std::string& passwordHash, bool isNew) {
    const std::string name = oneLine(call, "loginName");
    const std::string email = oneLine(call, "email");
    if (characterCount(name) < MIN_LOGIN_NAME_CHARACTERS) {
        throw Refusal(fmt::format("Your login name must be at least {} characters.", MIN_LOGIN_NAME_CHARACTERS));
    }
    if (email.find('@') == email.npos) {
        throw Refusal("That is not an e-mail address.");
    }
    // forgotPassword finds a login by its address alone, so no two players may share one. The
    // caller's own row is left out, or an update that keeps the address would be refused.
    if (call.db.exists("SELECT 1 FROM logins WHERE email = ? AND player_id != ?", {email, call.playerId})) {
        throw Refusal("Another login already uses that e-mail address.\n\nWould you like to recover it?",
                      {{"existingEmail", true}});
    }
    // authenticate looks up by name alone, so a name must lead to one player.
    if (call.db.exists("SELECT 1 FROM logins WHERE login_name = ? AND player_id != ?", {name, call.playerId})) {
        throw Refusal(isNew ? "That login name is taken.\n\nIf it is yours, please sign in."
                            : "That login name is taken.",
                      {{"existingPlayer", isNew}});
    }
    // The whole row is written, so a caller that keeps the password has to pass the old hash in.
    call.db.run("REPLACE INTO logins VALUES (?, ?, ?, ?)", {call.playerId, name, email, passwordHash});
}

// An empty result means that the player has no login, and both callers test for that.
std::string currentPasswordHash(const Call& call) {
    return call.db.text("SELECT password_hash FROM logins WHERE player_id = ?", {call.playerId});
}

Dictionary createLogin(const Call& call) {
    // The signed-out screen offers this form too, but its reply has no way to hand over a new player.
    if (call.playerId.empty()) {
        throw Refusal("Please create a new player first, and then a login for it.");
    }
    if (!currentPasswordHash(call).empty()) {
        throw Refusal("This player already has a login. Please sign in.", {{"existingPlayer", true}});
    }
    // The hash is an argument, so it is made before saveLogin starts: a password that is too short
    // is refused ahead of a bad name or address.
    saveLogin(call, hashNewPassword(call), true);
    return {};
}

// An empty password keeps the old one.
Dictionary updateLogin(const Call& call) {
    const std::string oldHash = currentPasswordHash(call);
    if (oldHash.empty()) {
        throw Refusal("This player has no login yet.");
    }
    const bool keepsPassword = call.args.optionalText("pw", MAX_PASSWORD_BYTES).empty();
    // Only a password that was sent is checked and hashed. An empty one would fail the minimum
    // length.
    saveLogin(call, keepsPassword ? oldHash : hashNewPassword(call), false);
    return {};
}

// Leaves the mail as a file in the data folder. It counts as a change, although it writes to no
// game table, so that a repeat under the same call id gets the kept answer and writes no second
// mail.
Dictionary forgotPassword(const Call& call) {
    const auto login = call.db.row("SELECT * FROM logins WHERE email = ?", {call.args.text("email")});
    if (!login) {
        throw Refusal("No login uses that e-mail address.");
    }
    // The address comes from the stored row, which saveLogin passed through oneLine, and not from
    // this request.
    Files::writePrivate(
        fmt::format("{}/mail/{}-{}.eml", call.setup.dataFolder, call.now, Secrets::randomHex(MAIL_ID_LENGTH)),
        fmt::format("To: {}\nSubject: Your Quillory login\n\nYour login name is {}.\n\n"
                    "We don't know your password, so we can't send it. To choose a new one, open Quillory on a\n"
                    "device that is still signed in, and touch \"Signed in as\" on the main menu.\n",
                    login->text("email"), login->text("login_name")));
    return {};
}

} // namespace

// A sign-in may change who the device's player is, so the old player's news does not ride on its reply.
Commands accountCommands() {
    // updateLogin keeps the default caller, so run() turns away a request without a player before
    // it gets there. authenticate only reads, so a repeated sign-in checks the password again.
    return {
        {"socialConnect", socialConnect, Effect::CHANGES, Caller::ANYONE, News::WITHHELD},
        {"authenticate", authenticate, Effect::READS, Caller::ANYONE, News::WITHHELD},
        {"createLogin", createLogin, Effect::CHANGES, Caller::ANYONE},
        {"updateLogin", updateLogin, Effect::CHANGES},
        {"forgotPassword", forgotPassword, Effect::CHANGES, Caller::ANYONE},
    };
}

} // namespace brackwell::server
