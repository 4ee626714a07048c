#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace wf {

/// Takes over the log while it lives: prints its lines, and keeps the errors that nobody announced.
class ErrorWatch {
public:
    /// Lines below `lowestShown` are dropped.
    explicit ErrorWatch(LogLevel lowestShown = LogLevel::Info);
    ~ErrorWatch();

    /// From now on, errors that contain this text are expected.
    void Allow(std::string text);

    /// The unexpected errors since they were last taken.
    std::vector<std::string> Take();

private:
    void OnLine(LogLevel level, std::string_view line);

    const LogLevel lowestShown;
    std::mutex mutex;
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    Log::Sink previousSink;
};

}  // namespace wf
