// The developer panel's view of the newest log lines, collected from the start of the run. A line may be logged in the
// middle of layout or drawing, so adding one only notes it: the rows catch up while the log is showing.
#pragma once

#include "shell/dev/DevLogEntry.h"

#include <deque>

namespace brackwell {

class ScrollView;

class DevLog : public Component {
public:
    static constexpr int MAX_MESSAGE_LENGTH = 500;
    static constexpr std::size_t MAX_LOG_ENTRIES = 200;

    // Without a stack trace, the caller's is taken.
    void addLog(const std::string& message, Color color = Color(1), std::string stackTrace = "");
    // Dims the rows that don't contain the text.
    void filterChanged(const std::string& newValue);

private:
    DESCRIBED;

    struct Entry {
        DevLogLine line;
        Ref<DevLogEntry> row;
    };

    void onEnable() override { shouldScrollToNewest = true; }
    void update() override;

    Ref<DevLogEntry> entryTemplate;
    Ref<ScrollView> scrollRect;
    // Oldest first.
    std::deque<Entry> all;
    std::vector<Ref<DevLogEntry>> expiredRows;
    bool shouldScrollToNewest = false;
};

} // namespace brackwell
