#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace wf {

/// A clock reading with no time zone, from year 1 on. `DateTime{}` is 1970-01-01 00:00:00.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// A date as a calendar shows it; months and days count from 1.
struct CivilTime {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

    static CivilTime From(DateTime time);
    /// None for a date that does not exist.
    std::optional<DateTime> ToDateTime() const;
    bool operator==(const CivilTime&) const = default;
};

/// The game's clocks, in seconds. They move only between frames.
namespace Time {

/// The longest step that a stall can cause.
inline constexpr float kMaxDeltaTime = 0.1f;

/// Game time: scaled, and not counting stalls.
double Now();
float DeltaTime();
float UnscaledDeltaTime();
/// Time since start-up, stalls and time away included.
double RealTime();
int64_t FrameCount();
float Scale();
void SetScale(float scale);

/// Begins a frame that comes `realSeconds` after the last one.
void Advance(double realSeconds);
/// Moves real time and a stepped wall clock on, as if the game had been away.
void Skip(double realSeconds);

}  // namespace Time

/// The wall clock: the system's, unless it is stepped.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);

/// From now on the clock reads `utc` plus the real time that passes in the game.
void StepFrom(DateTime utc);
/// Replaces the system's time zone.
void SetUtcOffset(std::chrono::seconds offset);

}  // namespace Clock

}  // namespace wf
