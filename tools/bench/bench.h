#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/host/frame.h"

/// Each file in this folder measures one topic and names its function in `WF_BENCHMARK`. The function starts what it
/// needs (usually a `Playthrough`), leaves the engine reset, and reports its figures.
namespace wf {
class Playthrough;
}

namespace wf::Bench {

/// Started with this option, the program plays a game that the player has left, for `minimised_core_percent`.
inline constexpr const char* kAwayOption = "--away";
/// Reaches the street, loses the focus, stops itself for the parent to start counting, and plays on until told to quit.
void StayAway();

/// For the data folders whose writes a benchmark times: there the disk's sync counts for nothing.
inline constexpr std::string_view kMemoryFolder = "/dev/shm";

/// Prints the figure's `name value` line.
void Report(std::string_view name, double value);

/// How long `work` takes, in milliseconds.
double TimeMs(const std::function<void()>& work);

/// One timing in milliseconds for each of `count` calls.
std::vector<double> SampleMs(int count, const std::function<void()>& work);

/// One frame of the game; a drawn one waits until the picture is finished, so that its time is the whole cost.
void RunFrame(Playthrough& game, Drawing drawing = Drawing::Drawn);

/// The sample that this share (0..1) of the samples does not exceed. There must be at least one.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

struct Benchmark {
    std::string_view Name;
    void (*Run)();
};

std::vector<Benchmark>& Registered();

#define WF_BENCHMARK(Function)                                \
    [[maybe_unused]] static const auto kBenchmark##Function = \
        ::wf::Bench::Registered().emplace_back(::wf::Bench::Benchmark{#Function, Function})

}  // namespace wf::Bench
