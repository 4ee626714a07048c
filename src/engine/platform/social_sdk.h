#pragma once

#include "engine/core/callback.h"
#include "engine/platform/phone_services.h"

namespace wf {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onDone` may come inside the call; `IsInitialized` then tells how it went.
    virtual void Initialize(Callback<> onDone) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

/// Writes the calls to "Records/social.jsonl". Nothing leaves the machine.
std::shared_ptr<ISocialSdk> MakeDesktopSocialSdk();

}  // namespace wf
