#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/phone_services.h"

namespace wf {

struct Notification {
    std::string Id;
    std::string Title;
    std::string Body;
};

/// The device's local notifications. Scheduled ones outlast the game. Any callback may come inside its call.
class INotifications {
public:
    /// A notification came due while the game was running, or before it started.
    Event<Notification> Received;

    virtual ~INotifications() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthorized() const = 0;
    /// Asks for alert, badge and sound, and answers whether they were granted.
    virtual void RequestPermission(Callback<bool> onAnswer) = 0;

    /// Shows it once, `seconds` from now; as soon as it can when that is not positive. Answers whether it is scheduled.
    virtual void Schedule(const Notification& notification, double seconds, Callback<bool> onDone) = 0;
    virtual void Cancel(const std::string& id) = 0;
    virtual void GetScheduled(Callback<std::vector<Notification>> onDone) = 0;
    virtual void RemoveDelivered() = 0;

    /// The frame calls this, for forms that have no system service to keep time for them.
    virtual void Update() {}
};

/// Keeps the scheduled and the delivered ones in "Records/notifications.json", and delivers by a line in the log.
std::shared_ptr<INotifications> MakeDesktopNotifications();

}  // namespace wf
