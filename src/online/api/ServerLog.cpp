/*
 * Uploads a line when the stored switch is on and the environment is production, and also writes
 * it to the local log unless the caller has done so.
 */
#include "online/api/ServerLog.h"

#include "engine/core/Log.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "platform/Platform.h"

namespace brackwell::ServerLog {

namespace {

constexpr const char* PREFERENCE = "server_log";

bool isSwitchedOn = false;

} // namespace

void init() {
    isSwitchedOn = Platform::preferences().getInt(PREFERENCE, 0) == 1;
}

bool doLog() {
    return isSwitchedOn;
}

void setDoLog(bool value) {
    isSwitchedOn = value;
    Platform::preferences().setInt(PREFERENCE, value ? 1 : 0);
    Platform::preferences().save();
}

void log(const std::string& message, bool isNormalLogHandled) {
    if (isSwitchedOn && GameEnv::isProd()) {
        // No callback is given. When this command fails, APIManager notes it in the local log
        // only, or each failed upload would cause another.
        APIManager::call(COMMAND, {}, {{"message", message}});
    }
    if (!isNormalLogHandled) {
        Log::write(LogType::INFO, message);
    }
}

} // namespace brackwell::ServerLog
