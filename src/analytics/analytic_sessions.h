#pragma once

#include <map>
#include <string>

#include "engine/core/clock.h"
#include "framework/core/command.h"

// A session measures how long the player stays in one mode of the game.
namespace wf {

namespace AnalyticSessionKeyModel {
inline constexpr const char* GRAFFITI_SESSION_KEY = "GraffitiMode";
}

struct AnalyticSessionStatus {
    /// When each running session last started or resumed, on the local clock.
    std::map<std::string, DateTime> SessionKeyStartDateDictionary;
};

namespace AnalyticSessionHelper {

void StartAnalyticSession(AnalyticSessionStatus& status, const std::string& key);
/// Reports the whole seconds since the start. Does nothing for a session that is not running.
void StopAnalyticSession(AnalyticSessionStatus& status, const std::string& key, bool removeSession);

}  // namespace AnalyticSessionHelper

class StartAnalyticSessionCommand : public CommandWith<std::string> {
    Inject<AnalyticSessionStatus> status{this, "status"};

    void Execute(const std::string& key) override { AnalyticSessionHelper::StartAnalyticSession(*status, key); }
};

class StopAnalyticSessionCommand : public CommandWith<std::string> {
    Inject<AnalyticSessionStatus> status{this, "status"};

    void Execute(const std::string& key) override { AnalyticSessionHelper::StopAnalyticSession(*status, key, true); }
};

/// Time away does not count: leaving reports every running session, and coming back starts it afresh.
class StartStopAllAnalyticSessionsCommand : public Command {
    Inject<AnalyticSessionStatus> status{this, "status"};
    InjectParameter<bool> focus{this, "focus"};

    void Execute() override;
};

}  // namespace wf
