/*
 * Schedules, replaces and clears notifications through the platform's service, while keeping a
 * local list of those that wait. The list is fetched at the start and again after each successful
 * scheduling, and ScheduleNotification consults it to find what to replace.
 */
#include "social/notifications/notification_service.h"

#include "engine/core/utf8.h"

namespace wf {
namespace {

INotifications& Platform() {
    return *Global<PhoneServices>().Notifications;
}

// "Daily Photo" becomes "daily-photo". Titles that differ only in case, or in a space against a
// hyphen, share an identifier and so replace each other.
std::string IdentifierOf(std::string_view title) {
    std::string identifier = Utf8::ToLower(title);
    std::ranges::replace(identifier, ' ', '-');
    return identifier;
}

}  // namespace

void NotificationService::StartService() {
    if (Platform().IsAvailable()) FetchScheduled();
}

void NotificationService::ScheduleNotification(DateTime date, const std::string& title, const std::string& bodyText,
                                               NotificationScheduleType) {
    if (!Platform().IsAvailable()) return;
    const Notification notification{.Id = IdentifierOf(title), .Title = title, .Body = bodyText};
    if (std::ranges::count(scheduled, notification.Id, &Notification::Id) > 0) Platform().Cancel(notification.Id);

    // The platform takes a delay, not a date: a date 90 seconds ahead of the local clock gives
    // 90.0.
    const double seconds = std::chrono::duration<double>(date - Clock::LocalNow()).count();
    if (Platform().IsAuthorized()) return Schedule(notification, seconds);
    // Notification and delay are captured by value, since the answer may come after this method
    // has returned.
    const auto onAnswer = [this, notification, seconds](bool isGranted) {
        if (isGranted) Schedule(notification, seconds);
    };
    Platform().RequestPermission({this, onAnswer});
}

void NotificationService::ClearNotifications() {
    if (Platform().IsAvailable()) Platform().RemoveDelivered();
}

void NotificationService::Schedule(const Notification& notification, double seconds) {
    const auto onDone = [this](bool isScheduled) {
        // A refusal leaves the list as it was.
        if (isScheduled) FetchScheduled();
    };
    Platform().Schedule(notification, seconds, {this, onDone});
}

void NotificationService::FetchScheduled() {
    Platform().GetScheduled({this, [this](std::vector<Notification> all) { scheduled = std::move(all); }});
}

}  // namespace wf
