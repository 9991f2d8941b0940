// The results that the server has yet to answer, as whole request texts under their retry ids. They are kept on the
// device from the moment they are added. One that fails goes to the back and waits, for longer each time.
#pragma once

#include "common/time/GameTimer.h"

#include <vector>

namespace brackwell {

class UnreportedResults {
public:
    struct Entry {
        std::string retryId;
        std::string requestData;
        int failures = 0;
        std::optional<GameTimer> pause{};
    };

    // An unreadable preference gives an empty queue.
    void load();
    // Takes the place of an entry with the same id.
    void add(const std::string& retryId, std::string requestData);
    void remove(const std::string& retryId);
    void putOff(const std::string& retryId);

    bool isEmpty() const { return entries.empty(); }
    bool contains(const std::string& retryId) const;
    // The first that is neither pausing nor on its way; null when there is none.
    const Entry* nextDue() const;

private:
    void save() const;

    std::vector<Entry> entries;
};

} // namespace brackwell
