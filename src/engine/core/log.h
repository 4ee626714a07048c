#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace wf {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Safe to write from any thread.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends lines to `sink` instead of standard error; an empty sink restores that. Gives the sink it replaces.
/// The sink belongs to the front end and outlasts a reset.
Sink SetSink(Sink sink);

/// Writes to standard error whatever the sink is; for a sink that passes lines on.
void Print(LogLevel level, std::string_view message);

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Log

/// Runs a callback of the game. An exception out of it is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Error("Unhandled exception: {}", exception.what());
    }
}

}  // namespace wf
