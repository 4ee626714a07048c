#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/platform/phone_services.h"

namespace wf {

WF_ENUM(ResourceFlow, Source, Sink);

/// Events are dropped, not queued, before `Initialize` and while submission is off.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void Initialize() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void SendDesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
};

/// Writes the events to "Records/analytics.jsonl". Nothing leaves the machine.
std::shared_ptr<IAnalyticsSdk> MakeDesktopAnalyticsSdk();

}  // namespace wf
