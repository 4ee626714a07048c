#include "engine/core/clock.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/platform/device.h"
#include "engine/platform/notifications.h"
#include "engine/platform/service_record.h"
#include "engine/platform/share_sheet.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using PhoneServicesTest = EngineTest;

TEST_F(PhoneServicesTest, AnalyticsRecordsOnlyWhileSubmissionIsOn) {
    IAnalyticsSdk& sdk = *Global<PhoneServices>().Analytics;
    // Sent before Initialize, so it is dropped, whereas the user id set next is kept and appears
    // in the record. The resource event is dropped too, as submission is off by then, which leaves
    // one line.
    sdk.SendDesignEvent("Too:Early", {});
    sdk.SetCustomUserId("me");
    sdk.Initialize();
    sdk.SendDesignEvent("Level:Reached", 2);
    sdk.SetEnabledEventSubmission(false);
    sdk.SendResourceEvent(ResourceFlow::Source, "Page", 1, "PageCollect", "Private");

    const std::string lines = Files::Read(RecordsFolder() / "analytics.jsonl").value();
    EXPECT_THAT(lines, testing::EndsWith(R"("action":"design","user":"me","name":"Level:Reached","value":2})"
                                         "\n"));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1);
}

TEST_F(PhoneServicesTest, NotificationsOutlastTheGameAndArriveOnce) {
    // A reference to the holder itself, so the assignment below replaces the service for the whole
    // program.
    auto& notifications = Global<PhoneServices>().Notifications;
    for (const char* id : {"soon", "cancelled"}) notifications->Schedule({id, "Hello", "A new day"}, 60, {});
    notifications->Schedule({"later", "Hello", "Another day"}, 3600, {});
    notifications->Cancel("cancelled");

    // A fresh service stands for a restart: it has to find what the old one scheduled. The
    // listener is added after this because the old object is gone.
    notifications = MakeDesktopNotifications();
    std::vector<std::string> received;
    notifications->Received.AddListener(this, [&](const Notification& due) { received.push_back(due.Id); });
    Step();
    EXPECT_THAT(received, ElementsAre());
    // One second past the delay of 60. Several frames follow, yet the notification may arrive just
    // once.
    Time::Skip(61);
    Step(3);
    EXPECT_THAT(received, ElementsAre("soon"));

    notifications->RemoveDelivered();
    std::vector<Notification> scheduled;
    notifications->GetScheduled({this, [&](std::vector<Notification> list) { scheduled = std::move(list); }});
    EXPECT_THAT(scheduled, ElementsAre(testing::Field(&Notification::Id, "later")));
}

TEST_F(PhoneServicesTest, SharingKeepsEveryPictureAndCopiesTheText) {
    std::vector<ShareResult> results;
    const Callback<ShareResult> note{this, [&](ShareResult result) { results.push_back(result); }};
    IShareSheet& sheet = *Global<PhoneServices>().ShareSheet;
    sheet.Show({"Paint with me", "first"}, note);
    // An empty text leaves the clipboard alone, so the first text is still there at the end.
    sheet.Show({"", "second"}, note);
    // From here on writes fail as on a full disk, so the third share reports Cancelled and leaves
    // no picture behind.
    Files::SetWriteObserver([](auto, const auto&) { return std::make_error_code(std::errc::no_space_on_device); });
    sheet.Show({"", "third"}, note);

    EXPECT_THAT(results, ElementsAre(ShareResult::Done, ShareResult::Done, ShareResult::Cancelled));
    EXPECT_EQ(Files::List(Files::DataFolder() / "Shared").size(), 2u);
    EXPECT_EQ(Device::Clipboard(), "Paint with me");
}

}  // namespace
}  // namespace wf
