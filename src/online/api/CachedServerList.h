// The reply to a command that fills a list dialog, reused for a minute from when it was asked for. One request is under
// way at a time, and a failed one is not kept. A dialog class holds one as a static, so that it outlasts each opening:
//
//     showLoading();
//     raffles.load({this, &RaffleDialog::refreshList}); // which reads raffles.reply()
#pragma once

#include "common/json/JSON.h"
#include "common/time/GameTimer.h"
#include "engine/core/Callback.h"

namespace brackwell {

class CachedServerList : public Tracked {
public:
    static constexpr int SECONDS_BETWEEN_REFRESH = 60;

    explicit CachedServerList(std::string command, Dictionary args = {});

    // Runs `onLoaded` now if the kept reply is fresh, and otherwise when the next one arrives or fails. It takes the
    // place of any earlier one. Returns whether this sent a request.
    bool load(Callback<void()> onLoaded);

    // Invalid before the first reply, and after a failed one.
    const JSON& reply() const { return lastReply; }
    bool didRequestSucceed() const { return didSucceed; }
    bool isRequesting() const { return isUnderWay; }

    // Both make the next load ask the server.
    void expire() { requestTimer.reset(); }
    static void expireAll() { ++currentGeneration; }

private:
    bool isFresh() const;
    bool takeReply(const std::string& request, const JSON& reply, bool success);

    static inline int currentGeneration = 0;

    std::string command;
    Dictionary args;
    JSON lastReply;
    Callback<void()> listener;
    std::optional<GameTimer> requestTimer;
    int generation = 0;
    bool isUnderWay = false;
    bool didSucceed = true;
};

} // namespace brackwell
