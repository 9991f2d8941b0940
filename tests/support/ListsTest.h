// The fixture for the dialogs that list matches and rankings. Its matches are played through the server's own
// commands, so that a test can choose their results.
#pragma once

#include "online/scores/GameType.h"
#include "presentation/dialogs/Dialog.h"
#include "support/WholeGameTest.h"

namespace brackwell {

class ListsTest : public WholeGameTest {
protected:
    struct Match {
        std::string id;
        std::string seed;
    };

    std::string makePlayer(const std::string& name, Dictionary traits = {}) {
        traits["name"] = name;
        return server().control("makePlayer", std::move(traits)).getValue("playerId", "");
    }

    JSON callAs(const std::string& playerId, const std::string& command, Dictionary args = {}) {
        args["playerId"] = playerId;
        args["command"] = command;
        const JSON answer = server().control("call", std::move(args));
        EXPECT_TRUE(answer.hasKey("reply.response")) << answer.ToString();
        return answer.getJSON("reply.response");
    }

    // The match that waits for players on these terms, or a new one. Tier 1 is for two players, and tier 2 for three.
    Match join(const std::string& playerId, GameType type = GameType::WORD_COUNT, int playerCountTier = 1) {
        const JSON reply = callAs(playerId, "joinMatch",
                                  {{"gameType", static_cast<int>(type)},
                                   {"wagerTier", 1},
                                   {"playerCountTier", playerCountTier},
                                   {"currency", "coins"}});
        return {reply.getValue("game_match_id", ""), reply.getValue("random_hash", "")};
    }

    // With one word, which earned the whole score.
    void finish(const std::string& playerId, const Match& match, int score, const std::string& word = "INK",
                const std::string& replayZip = "") {
        callAs(playerId, "finishGame",
               {{"matchId", match.id},
                {"retryId", match.id + playerId},
                {"score", score},
                {"replayZip", replayZip},
                {"wordsData", ValueList{Dictionary{{"word", word}, {"score", score}, {"multiplier", 1.5}}}}});
    }

    void spoil(const std::string& command) {
        server().control("fault", {{"command", command}, {"kind", "error"}});
        allowWarning("A test made this command fail.");
    }

    // The active ones in the top dialog.
    template <class T>
    static std::vector<T*> rows() {
        return Dialog::stackTop()->node().getComponentsInChildren<T>(false);
    }

    // Toasts lie over a tall dialog's close button, and what a match brings makes several.
    void waitOutToasts() {
        constexpr double LONG_ENOUGH = 28;
        settle();
        wait(LONG_ENOUGH);
    }

    void closeDialog() { choose("node:Close Button"); }
};

} // namespace brackwell
