#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/notifications.h"
#include "framework/core/command.h"

namespace wf {

enum class NotificationScheduleType { None, Daily, Photohunt };

/// Reminders on the device. Whatever the device refuses is dropped in silence.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void StartService() = 0;
    /// `date` is local. It replaces a waiting notification of the same title, and asks for permission if need be.
    virtual void ScheduleNotification(DateTime date, const std::string& title, const std::string& bodyText,
                                      NotificationScheduleType type) = 0;
    /// Removes those that were delivered, not those that wait.
    virtual void ClearNotifications() = 0;
};

class NotificationService : public Owner, public INotificationService {
public:
    void StartService() override;
    void ScheduleNotification(DateTime date, const std::string& title, const std::string& bodyText,
                              NotificationScheduleType type) override;
    void ClearNotifications() override;

private:
    void Schedule(const Notification& notification, double seconds);
    void FetchScheduled();

    /// As the device last reported them.
    std::vector<Notification> scheduled;
};

class StartNotificationServiceCommand : public Command {
    Inject<INotificationService> notificationService{this, "notificationService"};

    void Execute() override { notificationService->StartService(); }
};

class ClearLocalNotificationsCommand : public Command {
    Inject<INotificationService> notificationService{this, "notificationService"};

    void Execute() override { notificationService->ClearNotifications(); }
};

}  // namespace wf
