/*
 * Passes each line to the current sink, or to standard error without one, under a lock that keeps
 * lines from different threads apart.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace wf::Log {
namespace {

// Recursive, so that a sink may itself write to the log.
std::recursive_mutex sinkMutex;
Sink currentSink;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Print(LogLevel level, std::string_view message) {
    // The precision bounds the text, because a view need not end in a NUL.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        Print(level, message);
    }
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

}  // namespace wf::Log
