/*
 * Keeps the frame clocks and tells the date. One shared record holds the state: `Advance` moves it
 * once a frame, and the readers return what it left there. The wall clock is the system's until
 * `StepFrom` ties it to the real-time counter, after which `Advance` and `Skip` move it too.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/global.h"

namespace wf {
namespace {

using namespace std::chrono;

constexpr float kMinDeltaTime = 1e-5f;

struct Clocks {
    double game = 0;
    double real = 0;
    float scale = 1;
    float unscaledDelta = 1.f / 60;
    float delta = 1.f / 60;
    int64_t frame = 0;
    std::optional<DateTime> utcAtStart;
    std::optional<seconds> utcOffset;

    microseconds RealElapsed() const { return round<microseconds>(duration<double>(real)); }
};

}  // namespace

CivilTime CivilTime::From(DateTime time) {
    // Floors towards the past, so the time of day is not negative before 1970 either: one second
    // before 1970 reads 1969-12-31 23:59:59. Fractions of a second are dropped.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

std::optional<DateTime> CivilTime::ToDateTime() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(Year, 1, 9999) || !within(Month, 1, 12) || !within(Day, 1, 31)) return std::nullopt;
    if (!within(Hour, 0, 23) || !within(Minute, 0, 59) || !within(Second, 0, 59)) return std::nullopt;
    const year_month_day date = year(Year) / Month / Day;
    // The ranges above let 31 April through; only the whole date shows that it does not exist.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(Hour) + minutes(Minute) + seconds(Second);
}

double Time::Now() {
    return Global<Clocks>().game;
}

float Time::DeltaTime() {
    return Global<Clocks>().delta;
}

float Time::UnscaledDeltaTime() {
    return Global<Clocks>().unscaledDelta;
}

double Time::RealTime() {
    return Global<Clocks>().real;
}

int64_t Time::FrameCount() {
    return Global<Clocks>().frame;
}

float Time::Scale() {
    return Global<Clocks>().scale;
}

void Time::SetScale(float scale) {
    // Game time can stand still but not run backwards.
    Global<Clocks>().scale = std::max(scale, 0.f);
}

void Time::Advance(double realSeconds) {
    auto& clocks = Global<Clocks>();
    // Only game time uses the clamped step: a stall of 3 s at scale 2 moves it by 0.2 s, but real
    // time by the full 3 s.
    clocks.unscaledDelta = std::clamp(static_cast<float>(realSeconds), kMinDeltaTime, kMaxDeltaTime);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.game += clocks.delta;
    clocks.real += realSeconds;
    ++clocks.frame;
}

void Time::Skip(double realSeconds) {
    Global<Clocks>().real += realSeconds;
}

DateTime Clock::UtcNow() {
    const auto& clocks = Global<Clocks>();
    if (clocks.utcAtStart) return *clocks.utcAtStart + clocks.RealElapsed();
    return DateTime(floor<microseconds>(system_clock::now().time_since_epoch()));
}

DateTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    if (const auto offset = Global<Clocks>().utcOffset) return utc + *offset;
    const std::time_t moment = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    // `localtime_r` is not required to read the time zone setting itself. If the conversion fails,
    // the time is returned as UTC.
    tzset();
    return localtime_r(&moment, &local) ? utc + seconds(local.tm_gmtoff) : utc;
}

void Clock::StepFrom(DateTime utc) {
    auto& clocks = Global<Clocks>();
    // Takes off the real time so far because `UtcNow` adds it again: stepping to 12:00:00 after 90
    // s stores 11:58:30.
    clocks.utcAtStart = utc - clocks.RealElapsed();
}

void Clock::SetUtcOffset(seconds offset) {
    Global<Clocks>().utcOffset = offset;
}

}  // namespace wf
