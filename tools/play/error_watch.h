#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace wf {

/// Takes over the log while it lives: prints its lines, and keeps the errors that nobody announced.
class ErrorWatch {
public:
    enum class Repeats { Kept, Dropped };

    /// Lines below `lowestShown` are dropped. With `Repeats::Dropped`, a line that came before is neither shown nor
    /// kept.
    explicit ErrorWatch(LogLevel lowestShown = LogLevel::Info, Repeats repeats = Repeats::Kept);
    ~ErrorWatch();

    /// From now on, errors that contain this text are expected.
    void Allow(std::string text);

    /// The unexpected errors since they were last taken.
    std::vector<std::string> Take();

private:
    void OnLine(LogLevel level, std::string_view line);

    const LogLevel lowestShown;
    const Repeats repeats;
    std::mutex mutex;
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    Log::Sink previousSink;
};

}  // namespace wf
