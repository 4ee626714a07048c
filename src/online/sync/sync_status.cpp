/*
 * Writes a time with zeros in front, so five past nine in the morning reads 09:05:00.
 */
#include "online/sync/sync_status.h"

#include <fmt/core.h>

namespace wf {

std::string FormatSyncTime(DateTime time) {
    const CivilTime civil = CivilTime::From(time);
    return fmt::format("{:04}-{:02}-{:02} - {:02}:{:02}:{:02}", civil.Year, civil.Month, civil.Day, civil.Hour,
                       civil.Minute, civil.Second);
}

}  // namespace wf
