#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "bench/bench.h"
#include "play/playthrough.h"

namespace wf {
namespace {

/// Enough for every block, wall and tool to have been met once.
constexpr int kWarmUpRounds = 10;
constexpr double kBytesPerKilobyte = 1024;

/// What the process holds now, once the allocator has handed back what it keeps for later.
double ResidentKb() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) throw std::runtime_error("The resident set could not be read.");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerKilobyte;
}

/// How much the resident set grows over `rounds` rounds after the warm-up.
double Growth(Playthrough& game, const std::string& round, int rounds) {
    for (int i = 0; i < kWarmUpRounds; ++i) game.Play(round);
    const double before = ResidentKb();
    for (int i = 0; i < rounds; ++i) game.Play(round);
    return ResidentKb() - before;
}

/// A hundred visits to graffiti mode at the clock's wall, and a hundred block switches through the park's gate.
void Revisits() {
    Playthrough game;
    game.StartFrom("fog-mended");
    game.Play("until state Idle \n wait 3 \n include steps/stride-right.steps");
    Bench::Report("graffiti_growth_kb", Growth(game, "tap ClockWall \n include steps/spray-a-little.steps", 100));
    game.Play("include steps/stride-right.steps");
    Bench::Report("switch_growth_kb", Growth(game, "include steps/to-the-park-and-back.steps", 50));
}
WF_BENCHMARK(Revisits);

}  // namespace
}  // namespace wf
