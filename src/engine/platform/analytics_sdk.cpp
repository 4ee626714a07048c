/*
 * Turns analytics calls into local service records. Both kinds of event pass through Submit, which
 * drops them unless Initialize has been called and submission is enabled. Each event carries the
 * user id held at that moment, so one sent before SetCustomUserId has an empty user.
 */
#include "engine/platform/analytics_sdk.h"

#include "engine/core/fields.h"
#include "engine/platform/service_record.h"

namespace wf {
namespace {

class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
    void SetCustomUserId(const std::string& id) override { userId = id; }
    void Initialize() override { isInitialized = true; }
    void SetEnabledEventSubmission(bool enabled) override { isEnabled = enabled; }

    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        // Without a value the detail is left out altogether, so that a missing value stays
        // distinct from a 0.
        if (value) {
            Submit("design", {{"user", userId}, {"name", name}, {"value", *value}});
        } else {
            Submit("design", {{"user", userId}, {"name", name}});
        }
    }

    void SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                           const std::string& itemId) override {
        Submit("resource", {{"user", userId},
                            {"flow", ToText(flow)},
                            {"currency", currency},
                            {"amount", amount},
                            {"itemType", itemType},
                            {"itemId", itemId}});
    }

private:
    void Submit(std::string kind, std::initializer_list<RecordDetail> details) const {
        // The details refer to temporaries of the caller's expression, which last until this call
        // returns; the list must not be kept beyond it.
        if (isInitialized && isEnabled) RecordServiceCall("analytics", std::move(kind), details);
    }

    std::string userId;
    bool isInitialized = false;
    // Submission starts enabled, so Initialize alone is enough to let events through.
    bool isEnabled = true;
};

}  // namespace

std::shared_ptr<IAnalyticsSdk> MakeDesktopAnalyticsSdk() {
    return std::make_shared<DesktopAnalyticsSdk>();
}

}  // namespace wf
