/*
 * Runs the registered benchmarks in order of name, or only those named on the command line, and
 * ends with the process's peak memory. The same program also serves as its own child: hidden flags
 * make it draw one frame or play an unattended game in place of the benchmarks. Parent and child
 * keep step by signals, the child stopping itself when it is ready and the parent letting it go
 * on.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>

#include <fmt/core.h>

#include "app/options.h"
#include "bench/bench.h"
#include "engine/render/graphics.h"
#include "play/playthrough.h"

namespace wf {
namespace {

constexpr int kLaunches = 3;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr const char* kFirstFrameOption = "--first-frame";

/// Stops at the first drawn frame for the parent to take the time, and then quits in order.
void DrawFirstFrame() {
    Playthrough game;
    game.Player().Frame(Drawing::Drawn);
    Graphics::Finish();
    // Stopping comes after Finish, so the parent's clock includes the drawing itself. Once
    // continued, the function returns and the game is torn down outside the measured time.
    std::raise(SIGSTOP);
}

/// In a process of its own, so that loading the program and its libraries counts.
double TimeLaunch() {
    std::string program = "/proc/self/exe";
    std::string option = kFirstFrameOption;
    char* const arguments[] = {program.data(), option.data(), nullptr};
    pid_t child = 0;
    // Zero does not read as stopped, so a failed spawn ends in the same exception as a child that
    // exits early.
    int status = 0;
    const double milliseconds = Bench::TimeMs([&] {
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
            waitpid(child, &status, WUNTRACED);
    });
    if (!WIFSTOPPED(status)) throw std::runtime_error("the game did not reach its first frame");
    kill(child, SIGCONT);
    // A second wait, now for the exit, so that no finished child is left behind before the next
    // launch.
    waitpid(child, &status, 0);
    return milliseconds;
}

void Boot() {
    std::vector<double> launches(kLaunches);
    std::ranges::generate(launches, TimeLaunch);
    Bench::Report("boot_ms", Bench::Median(launches));
}
WF_BENCHMARK(Boot);

void RunBenchmarks(const std::vector<std::string>& only) {
    std::vector<Bench::Benchmark> benchmarks = Bench::Registered();
    std::ranges::sort(benchmarks, {}, &Bench::Benchmark::Name);
    for (const Bench::Benchmark& benchmark : benchmarks) {
        // A name given twice still runs its benchmark once.
        if (only.empty() || std::ranges::count(only, benchmark.Name) > 0) {
            // On the error stream, so that the figures stay one per line: which benchmark makes the run long.
            const double milliseconds = Bench::TimeMs(benchmark.Run);
            fmt::print(stderr, "{} took {:.1f} s\n", benchmark.Name, milliseconds / 1000);
        }
    }
    // Read last, as it is a high-water mark over all that ran before. It covers this process
    // alone, not the children it launched, and Linux gives it in kilobytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Bench::Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte);
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
    CLI::App program("Measures Wallflower and prints one 'name value' line for each figure.", "wallflower-bench");
    std::vector<std::string> names;
    for (const auto& benchmark : wf::Bench::Registered()) names.emplace_back(benchmark.Name);
    std::vector<std::string> only;
    bool firstFrame = false;
    bool away = false;
    program.add_option("BENCHMARK", only, "Run only these")->check(CLI::IsMember(names));
    // An empty group keeps the flag out of the help text.
    program.add_flag(wf::kFirstFrameOption, firstFrame)->group("");
    program.add_flag(wf::Bench::kAwayOption, away)->group("");

    return wf::RunProgram(program, argc, argv, [&] {
        if (firstFrame) {
            wf::DrawFirstFrame();
        } else if (away) {
            wf::Bench::StayAway();
        } else {
            wf::RunBenchmarks(only);
        }
        return EXIT_SUCCESS;
    });
}
