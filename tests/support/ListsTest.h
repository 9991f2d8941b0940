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
        return Scenario::makePlayer(std::move(traits));
    }

    // The match that waits for players on these terms, or a new one. Tier 1 is for two players, and tier 2 for three.
    Match join(const std::string& playerId, GameType type = GameType::WORD_COUNT, int playerCountTier = 1) {
        const JSON reply =
            joinMatchAs(playerId, {{"gameType", static_cast<int>(type)}, {"playerCountTier", playerCountTier}});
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
        Scenario::spoil(command, "error");
        allowWarning("A test made this command fail.");
    }

    // The active ones in the top dialog.
    template <class T>
    static std::vector<T*> rows() {
        return Dialog::stackTop()->node().getComponentsInChildren<T>(false);
    }

    void closeDialog() { choose("node:Close Button"); }
};

} // namespace brackwell
