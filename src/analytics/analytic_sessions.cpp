/*
 * Times named sessions: a start notes the local time under the key and sends an event, and a stop
 * reports the seconds since then. The focus command runs both over the whole map.
 */
#include "analytics/analytic_sessions.h"

#include "analytics/analytics_service_sender.h"

namespace wf {

void AnalyticSessionHelper::StartAnalyticSession(AnalyticSessionStatus& status, const std::string& key) {
    status.SessionKeyStartDateDictionary[key] = Clock::LocalNow();
    AnalyticsServiceSender::SendSessionStartEvent(key);
}

void AnalyticSessionHelper::StopAnalyticSession(AnalyticSessionStatus& status, const std::string& key,
                                                bool removeSession) {
    const auto session = status.SessionKeyStartDateDictionary.find(key);
    if (session == status.SessionKeyStartDateDictionary.end()) return;
    const auto duration = std::chrono::floor<std::chrono::seconds>(Clock::LocalNow() - session->second);
    AnalyticsServiceSender::SendSessionEndEvent(key, static_cast<float>(duration.count()));
    if (removeSession) status.SessionKeyStartDateDictionary.erase(session);
}

void StartStopAllAnalyticSessionsCommand::Execute() {
    for (const auto& [key, start] : status->SessionKeyStartDateDictionary) {
        if (*focus) {
            AnalyticSessionHelper::StartAnalyticSession(*status, key);
        } else {
            // Keeping the entry leaves the loop's iterator valid and leaves the next focus gain
            // its list of sessions to restart.
            AnalyticSessionHelper::StopAnalyticSession(*status, key, false);
        }
    }
}

}  // namespace wf
