#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace wf {

namespace TimestampHelper {

/// Whole seconds since 1970, UTC.
int GetTimeStamp();
/// Kept for this run only.
void SaveTimeStamp(const std::string& key, int timeStamp);
/// The current time for a key that was never saved.
int GetSavedTimeStamp(const std::string& key);

}  // namespace TimestampHelper

/// No time zone is converted: a local reading gives local seconds.
namespace DateTimeHelper {

/// Clamped to the years 1 to 9999.
DateTime FromUnixTime(int64_t unixTime);
/// Halves go to the even second.
int64_t ToUnixTime(DateTime date);

}  // namespace DateTimeHelper

}  // namespace wf
