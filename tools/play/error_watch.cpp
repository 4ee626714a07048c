/*
 * Sits in the log as its sink and passes each line through one filter under a mutex: repeats, then
 * printing, then keeping. The destructor puts the former sink back, so watches that overlap have
 * to end in the reverse order of their start.
 */
#include "play/error_watch.h"

#include <algorithm>
#include <utility>

namespace wf {

ErrorWatch::ErrorWatch(LogLevel lowestShown, Repeats repeats)
    : lowestShown(lowestShown),
      repeats(repeats),
      previousSink(Log::SetSink([this](LogLevel level, std::string_view line) { OnLine(level, line); })) {}

ErrorWatch::~ErrorWatch() {
    Log::SetSink(std::move(previousSink));
}

void ErrorWatch::Allow(std::string text) {
    const std::scoped_lock lock(mutex);
    allowed.push_back(std::move(text));
}

std::vector<std::string> ErrorWatch::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

void ErrorWatch::OnLine(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    // Without `Repeats::Dropped` the && stops before `emplace`, so `seen` stays empty.
    if (repeats == Repeats::Dropped && !seen.emplace(line).second) return;
    if (level >= lowestShown) Log::Print(level, line);
    const auto announces = [&](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // This does not depend on `lowestShown`: an error too low to be printed would still be kept.
    if (level == LogLevel::Error && std::ranges::none_of(allowed, announces)) errors.emplace_back(line);
}

}  // namespace wf
