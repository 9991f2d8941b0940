/*
 * Collects log messages in a bounded queue and turns them into rows later. addLog touches only the
 * data; update destroys the rows of dropped entries, creates missing ones and refreshes changed
 * counts.
 */
#include "shell/dev/DevLog.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/CanvasGroup.h"
#include "engine/templates/Describe.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr float FILTERED_OUT_ALPHA = 0.5f;

} // namespace

DESCRIBE(DevLog) {
    FIELDS(entryTemplate, scrollRect);
    HANDLERS(filterChanged);
}

void DevLog::addLog(const std::string& message, Color color, std::string stackTrace) {
    if (!entryTemplate) {
        return;
    }
    if (stackTrace.empty()) {
        stackTrace = Log::callStack(1);
    }
    // Only the newest entry is compared: A, A gives one entry with count 2, but A, B, A gives
    // three. The call stack must match as well.
    if (!all.empty() && all.back().line.text == message && all.back().line.stackText == stackTrace) {
        ++all.back().line.count;
        return;
    }
    all.push_back({.line = {Strings::firstCharacters(message, MAX_MESSAGE_LENGTH), color, std::move(stackTrace)}});
    // Entry 201 pushes out the oldest. Its row, if it ever got one, waits in expiredRows for
    // update to destroy it.
    if (all.size() > MAX_LOG_ENTRIES) {
        if (all.front().row) {
            expiredRows.push_back(all.front().row);
        }
        all.pop_front();
    }
}

void DevLog::update() {
    Common::destroyLayoutItems(&expiredRows);
    for (Entry& entry : all) {
        if (!entry.row) {
            entry.row = Common::createItemForLayout(*entryTemplate);
            entry.row->setLine(entry.line);
        } else if (entry.row->line().count != entry.line.count) {
            // Of a stored line only the count can change, so comparing that is enough.
            entry.row->setLine(entry.line);
        }
    }
    // Comes last so that the bottom takes in the rows just made.
    if (std::exchange(shouldScrollToNewest, false)) {
        scrollRect->scrollToBottom();
    }
}

void DevLog::filterChanged(const std::string& newValue) {
    const std::string wanted = Common::toLower(newValue);
    for (const Entry& entry : all) {
        if (entry.row) {
            const bool matches = Common::toLower(entry.line.text).find(wanted) != std::string::npos;
            entry.row->canvasGroup->alpha = matches ? 1 : FILTERED_OUT_ALPHA;
        }
    }
}

} // namespace brackwell
