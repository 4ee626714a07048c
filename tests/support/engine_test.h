#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace wf {

/// A fresh engine with a stepped clock and an empty data folder. An error line in the log that the test did not take
/// fails it. The fixture is an owner, so it can listen, be called back and have routines.
class EngineTest : public testing::Test, public Owner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Steps frames without drawing them.
    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// The lines of that level since they were last taken.
    std::vector<std::string> TakeLog(LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }

private:
    Path dataFolder;
    Log::Sink previousSink;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

}  // namespace wf
