/*
 * Answers the social calls by recording them, and keeps no state but whether Initialize has been
 * called.
 */
#include "engine/platform/social_sdk.h"

#include "engine/platform/service_record.h"

namespace wf {
namespace {

constexpr std::string_view kService = "social";

class DesktopSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return isInitialized; }

    void Initialize(Callback<> onDone) override {
        // Set before the callback fires, so that a listener asking IsInitialized() inside it gets
        // true.
        isInitialized = true;
        RecordServiceCall(kService, "initialize");
        onDone.Fire();
    }

    void ActivateApp() override { RecordServiceCall(kService, "activate"); }

    void SetAdvertiserTrackingEnabled(bool enabled) override {
        RecordServiceCall(kService, "advertiserTracking", {{"enabled", enabled}});
    }

private:
    bool isInitialized = false;
};

}  // namespace

std::shared_ptr<ISocialSdk> MakeDesktopSocialSdk() {
    return std::make_shared<DesktopSocialSdk>();
}

}  // namespace wf
