/*
 * Schedules three notifications, two of them under titles that differ just in capitals and a
 * hyphen, then clears and reads back what the phone still holds. "Photo Hunt" and "photo-hunt"
 * count as one title, so "second" takes the place of "first".
 */
#include "social/notifications/notification_service.h"

#include "support/engine_test.h"

namespace wf {
namespace {

using NotificationServiceTest = EngineTest;

TEST_F(NotificationServiceTest, ATitleHasOneWaitingNotificationWhichClearingLeaves) {
    const DateTime tomorrow = Clock::LocalNow() + std::chrono::days(1);
    NotificationService service;
    service.StartService();
    service.ScheduleNotification(tomorrow, "Photo Hunt", "first", NotificationScheduleType::Photohunt);
    service.ScheduleNotification(tomorrow, "Daily", "other", NotificationScheduleType::Daily);
    service.ScheduleNotification(tomorrow, "photo-hunt", "second", NotificationScheduleType::Photohunt);
    service.ClearNotifications();

    std::vector<std::string> bodies;
    const auto collect = [&](const std::vector<Notification>& waiting) {
        for (const Notification& notification : waiting) bodies.push_back(notification.Body);
    };
    Global<PhoneServices>().Notifications->GetScheduled({&service, collect});
    // The order is left open: the test settles which bodies wait, not how they are listed.
    EXPECT_THAT(bodies, testing::UnorderedElementsAre("other", "second"));
}

}  // namespace
}  // namespace wf
