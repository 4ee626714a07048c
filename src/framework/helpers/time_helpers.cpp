/*
 * Reads the clock as whole seconds, remembers such readings by key in global state, and converts
 * between dates and Unix seconds.
 */
#include "framework/helpers/time_helpers.h"

#include <algorithm>
#include <map>

#include "engine/core/global.h"

namespace wf {
namespace {

constexpr int64_t kFirstSecond = -62135596800;
constexpr int64_t kLastSecond = 253402300799;

struct Timestamps {
    std::map<std::string, int> savedTimestamp;
};

}  // namespace

int TimestampHelper::GetTimeStamp() {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(Clock::UtcNow().time_since_epoch()).count());
}

void TimestampHelper::SaveTimeStamp(const std::string& key, int timeStamp) {
    // Saving under a key again replaces the earlier value.
    Global<Timestamps>().savedTimestamp[key] = timeStamp;
}

int TimestampHelper::GetSavedTimeStamp(const std::string& key) {
    const auto& saved = Global<Timestamps>().savedTimestamp;
    const auto found = saved.find(key);
    // The fallback is not stored, so later calls for the same key give later times.
    return found == saved.end() ? GetTimeStamp() : found->second;
}

DateTime DateTimeHelper::FromUnixTime(int64_t unixTime) {
    // Clamping comes before the conversion, so an extreme input lands on the nearest bound.
    return DateTime(std::chrono::seconds(std::clamp(unixTime, kFirstSecond, kLastSecond)));
}

int64_t DateTimeHelper::ToUnixTime(DateTime date) {
    // Rounds to the nearest second rather than cutting: 2.5 gives 2 and 3.5 gives 4.
    return std::chrono::round<std::chrono::seconds>(date.time_since_epoch()).count();
}

}  // namespace wf
