/*
 * Gives each test its own log sink, temporary data folder, clock start and random seed. Log lines
 * gather in `lines` until TakeLog removes those of one level, and the destructor fails the test
 * over errors nobody took.
 */
#include "support/engine_test.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/host/frame.h"

namespace wf {

EngineTest::EngineTest() {
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    std::string folder = std::filesystem::temp_directory_path() / "wallflower-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + folder);
    dataFolder = folder;
    Files::SetDataFolder(dataFolder);
    Clock::StepFrom(*CivilTime{2030, 6, 15, 12}.ToDateTime());
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    EndLife();
    ShutDownEngine();
    // Checked after the shutdown, so errors logged on the way down count too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Unexpected errors in the log";
    // The test's sink captures `this`, so it has to go before `lines` does.
    Log::SetSink(previousSink);
    std::filesystem::remove_all(dataFolder);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame(kFrameSeconds, Drawing::Skipped);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 steps, under half a frame none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    std::vector<std::string> taken;
    std::erase_if(lines, [&](const auto& line) {
        if (line.first == level) taken.push_back(line.second);
        return line.first == level;
    });
    return taken;
}

}  // namespace wf
