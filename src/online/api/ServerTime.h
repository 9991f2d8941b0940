// An estimate of the server's clock: the last time that it sent, plus what has passed on the device since.
#pragma once

#include "common/time/DateTime.h"

namespace brackwell {

class JSON;

namespace ServerTime {

inline bool didInit = false;
// As last received; it does not advance.
inline DateTime serverTime;

// From a document with "timestamp" and "serverTime". An invalid one does nothing.
void setTimestampFromServer(const JSON& json);
void getTimestampFromServer();
// Asks the server again when the estimate has jumped since the last check, as it does when the device's clock is set.
void validateTimeChange();

// Unix seconds; 0 until the server has sent a time.
int getTimestamp();
// The local time until the server has sent one.
DateTime getDateTime();
// Reads one of the server's date texts. An unreadable one counts as the present.
DateTime parseOrNow(std::string_view text);

} // namespace ServerTime
} // namespace brackwell
