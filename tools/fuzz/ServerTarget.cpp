/*
 * Sends requests straight to the server's Api, in this process and against a database in memory.
 * The seeds hold one request for each command, all with the same arguments and with placeholders
 * for ids. run() moves the world's clock on, puts real ids in place of the placeholders, passes
 * the body on with its salted digest, and checks the reply and the balances. The world is kept
 * from one input to the next, so what a request does can depend on those before it.
 */
#include "commands/Command.h"
#include "common/encoding/Digests.h"
#include "engine/core/Strings.h"
#include "fuzz/FuzzTarget.h"
#include "platform/TemporaryFolder.h"
#include "testing/TestControl.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

using namespace server;

constexpr const char* SALT = "a salt for fuzzing";
// Limits how much state earlier requests can leave behind for later ones.
constexpr int REQUESTS_PER_WORLD = 2000;
// Ten minutes for each request, so a world's 2000 requests span 1,200,000 seconds, or nearly 14
// days.
constexpr int64_t SECONDS_PER_REQUEST = 600;

// Every argument of every command. A "$name" stands for an id that the fuzzer could never guess.
constexpr const char* ARGUMENTS =
    R"("game":"qyb","build":1,"callId":"$fresh","retryId":"$fresh","playerId":"$me","requesterId":"$me",)"
    R"("friendId":"$friend","toPlayerId":"$friend","matchPlayerId":"$friend","chosenPlayerId":"$me",)"
    R"("matchId":"$match","eventId":"$event","id":"$fresh","messageId":"$fresh","receipt":"$fresh",)"
    R"("gameType":0,"wagerTier":1,"playerCountTier":1,"currency":"coins","amount":1000,"score":120,"declined":false,)"
    R"("wordsData":[{"word":"QUILL","score":30,"multiplier":"1.50"}],"replayZip":"","gameData":"{}","tries":3,)"
    R"("clientDate":"2024-03-06","name":"Ann","message":"Hello","ftueNumber":3,"avatarIndex":20,"badgeId":12,)"
    R"("productId":"coins_small","loginName":"annabel","pw":"a password","email":"ann@example.com","appleId":"a")";

// One player with friends, matches and a full inbox.
struct World {
    // The order of these members matters: setup is loaded from the folder, api is built on db and
    // setup, and control on all three. They are destroyed in reverse.
    TemporaryFolder folder;
    Setup setup = Setup::load(folder.path());
    Database db{":memory:", false};
    Api api{db, setup, SALT};
    TestControl control{api, db, setup};
    std::string me;
    std::string other;

    World() {
        setup.hashCost = Secrets::HashCost::CHEAP_FOR_TESTS;
        me = control.makePlayer(JSON(R"({"name":"Ann"})"));
        const Dictionary samples = control.handle(JSON(Dictionary{{"control", "makeSamples"}, {"playerId", me}}));
        // The trip through JSON text gives typed access to the list. at(0) throws if the samples
        // hold no friend.
        other = JSON(JSON::createJsonString(samples)).getStringArray("friendIds").at(0);
    }

    // The query must take one parameter, which is this player's id, and name its column id. No row
    // gives an empty string.
    std::string any(Sql query) {
        const auto row = db.row(query, {me});
        return row ? row->text("id") : "";
    }
};

class ServerTarget : public FuzzTarget {
    bool takesJson() const override { return true; }

    std::vector<std::string> seeds() override {
        std::vector<std::string> requests;
        for (const Command& command : allCommands()) {
            // Doubled braces are fmt's way to write single ones; {0} and {1} are the command's
            // name and the arguments.
            requests.push_back(fmt::format(R"({{"command":"{0}",{1}}})", command.name, ARGUMENTS));
        }
        return requests;
    }

    void run(const std::string& input) override {
        // The count is 0 for the first input, so the first test builds a world before the second
        // one looks into it. The second replaces a world whose player is gone, since "$me" would
        // then name nobody.
        if (requestCount++ % REQUESTS_PER_WORLD == 0 || world->any("SELECT id FROM players WHERE id = ?").empty()) {
            world.emplace();
        }
        world->control.advanceClock(SECONDS_PER_REQUEST);
        const std::string body = withIds(input);
        // The digest covers the body as it is sent, so it must be taken after the ids are filled
        // in.
        const JSON reply(world->api.handle(body, Common::md5(body + SALT)));

        // Comparing the two with != means exactly one: having both fails, and so does having
        // neither.
        require(reply.hasKey("response") != reply.hasKey("error"), "a reply is a response or an error");
        require(!reply.getValue("error", "").starts_with("The server failed"), "a bad request is told what is wrong");
        require(world->db.number("SELECT count(*) FROM balances WHERE amount < 0") == 0, "no balance is below zero");
    }

    std::string withIds(std::string body) {
        // The count has already gone up, so "$fresh" is 1 in the first request, and the same
        // wherever it stands in one body. "$match" and "$event" become empty when the player has
        // none.
        const std::pair<std::string_view, std::string> ids[] = {
            {"$me", world->me},
            {"$friend", world->other},
            {"$fresh", std::to_string(requestCount)},
            {"$match", world->any("SELECT match_id AS id FROM games WHERE player_id = ? ORDER BY random() LIMIT 1")},
            {"$event", world->any("SELECT id FROM events WHERE player_id = ? ORDER BY random() LIMIT 1")},
        };
        for (const auto& [name, id] : ids) {
            body = Strings::replaceAll(std::move(body), name, id);
        }
        return body;
    }

    std::optional<World> world;
    int requestCount = 0;
};

} // namespace

std::unique_ptr<FuzzTarget> makeServerTarget() {
    return std::make_unique<ServerTarget>();
}

} // namespace brackwell
