/*
 * Times work, picks percentiles from the samples and prints the figures, and keeps the list that
 * benchmarks register themselves in.
 */
#include "bench/bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/graphics.h"
#include "play/playthrough.h"

namespace wf::Bench {

void Report(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    // Sends the line on at once, even when the output is a pipe and would be buffered.
    std::fflush(stdout);
}

double TimeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> SampleMs(int count, const std::function<void()>& work) {
    std::vector<double> samples(count);
    std::ranges::generate(samples, [&] { return TimeMs(work); });
    return samples;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: for 15 samples and 0.5, ceil(7.5) = 8 picks index 7, the
    // middle one. A share of 0 is raised to rank 1, and an empty list makes at() throw.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(std::max<std::size_t>(rank, 1) - 1);
}

std::vector<Benchmark>& Registered() {
    // Built on the first call, so registrations from other files find it whatever the order of
    // their static initialisation.
    static std::vector<Benchmark> benchmarks;
    return benchmarks;
}

void RunFrame(Playthrough& game, Drawing drawing) {
    game.Player().Frame(drawing);
    if (drawing == Drawing::Drawn) Graphics::Finish();
}

}  // namespace wf::Bench
