/*
 * Checks what the game reports to the analytics service and to the event hub. The fixture puts a
 * recording SDK among the phone services, so service tests compare its list of events, while hub
 * tests post to a local portal and look at the requests it received. Consent, guest status and
 * build parameters are global settings that the tests change between sends, so the order of the
 * lines matters.
 */
#include "analytics/analytic_sessions.h"
#include "analytics/analytics_sender.h"
#include "analytics/analytics_service_sender.h"
#include "engine/net/json.h"
#include "engine/net/reachability.h"
#include "engine/platform/analytics_sdk.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/records/inventory_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"
#include "support/engine_test.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps each event as a short readable string. Initialization and the consent switch do nothing
// here, so an event that is absent from the list was held back before it reached the SDK.
struct RecordingSdk : IAnalyticsSdk {
    std::vector<std::string> Events;

    void SetCustomUserId(const std::string&) override {}
    void Initialize() override {}
    void SetEnabledEventSubmission(bool) override {}
    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        // A whole number is expected without a decimal point, as in `=59`.
        Events.push_back(value ? fmt::format("{}={}", name, *value) : name);
    }
    void SendResourceEvent(ResourceFlow, const std::string&, float, const std::string& type,
                           const std::string& id) override {
        // The flow and the amount are left out, so no test here checks them.
        Events.push_back(type + " " + id);
    }
};

class AnalyticsTest : public EngineTest {
public:
    // `sdk` is declared last but is still initialized before this body runs.
    AnalyticsTest() { Global<PhoneServices>().Analytics = sdk; }

    // Runs frames until the send reports back, so a send that never calls its callback would hang
    // the test. True does not prove that a request went out: a send that is skipped also reports
    // true.
    bool Post(const LoginModel& login) {
        std::optional<bool> result;
        Routines::Start(*this,
                        AnalyticsSender::Send({login, "user", "login", 7}, {this, [&](bool ok) { result = ok; }}));
        while (!result) Step();
        return *result;
    }

    const std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
};

TEST_F(AnalyticsTest, OnlyWellNamedEventsWithConsentReachTheService) {
    // Comes before `Initialize`, and so must not be recorded.
    AnalyticsServiceSender::SendCustomDesignEvent("Too:Early");
    AnalyticsServiceSender::Initialize();
    // The empty second name keeps this step out of the expected list.
    AnalyticsServiceSender::SendTutorialStep("Paint", "");
    // This call and the next offer the same six-part name, once in parts and once as one string;
    // the list expects it only once.
    AnalyticsServiceSender::SendDesignEvent({"1", "2", "3", "4", "5", "6"});
    AnalyticsServiceSender::SendCustomDesignEvent("1:2:3:4:5:6");
    // The accented letter, the hyphen and the space are dropped, which leaves `CafCat2`.
    AnalyticsServiceSender::AddStickerEvent("Café-Cat 2");
    AnalyticsServiceSender::SendBrandCodeActivatedEvent("x");
    AnalyticsServiceSender::SendJournalWrittenEvent("Disruption", "Central", "Where I feel safe!", 12);
    SessionInfo::SetSubmitUsageStats(false);
    // The comparison is exact, so the second that passes after consent is withdrawn must add
    // nothing.
    StepSeconds(1);
    EXPECT_THAT(sdk->Events, ElementsAre("1:2:3:4:5:6", "StickerCollect CafCat2", "Screen:BrandCode:Activated:x",
                                         "Written:Disruption:Central:WhereIfeelsafe=12"));
}

TEST_F(AnalyticsTest, AnItemIsReportedTheFirstTimeItIsUnlocked) {
    AnalyticsServiceSender::Initialize();
    InventoryModel inventory;
    inventory.UnlockItem(InventoryItem::Map);
    // Unlocking the map again adds neither an event nor a new item.
    inventory.UnlockItem(InventoryItem::Map);
    inventory.UnlockAllItems();
    EXPECT_THAT(sdk->Events, ElementsAre("Unlocked:Item:Map", "Unlocked:Item:Journal", "Unlocked:Item:Smartphone",
                                         "Unlocked:Item:Missions", "Unlocked:Item:Messaging"));
    // Messaging is reported as unlocked but is not listed among the new items.
    EXPECT_THAT(inventory.NewItems, ElementsAre(InventoryItem::Map, InventoryItem::Journal, InventoryItem::Smartphone,
                                                InventoryItem::Missions));
}

TEST_F(AnalyticsTest, ASessionReportsWholeSecondsOnceAndOnlyWithALocation) {
    AnalyticsServiceSender::Initialize();
    AnalyticSessionStatus status;
    AnalyticSessionHelper::StartAnalyticSession(status, "Mode");
    // Set after the session has started, so the event must take its location at the stop. Only the
    // first two names appear in it.
    AnalyticsServiceSender::SetCurrentLocation("Normal", "Central", "Row", "Corner");
    // 59.9 seconds are reported as 59: the fraction is cut off, not rounded.
    Time::Skip(59.9);
    AnalyticSessionHelper::StopAnalyticSession(status, "Mode", true);
    // The session has already ended, so this second stop must report nothing.
    AnalyticSessionHelper::StopAnalyticSession(status, "Mode", true);
    EXPECT_THAT(sdk->Events, ElementsAre("Session:Mode:Normal:Central=59"));
}

TEST_F(AnalyticsTest, TheHubHearsOnlyFromRegisteredPlayersOfABuildThatSendsToIt) {
    TestPortal portal(Files::DataFolder());
    Global<Reachability>().SetPortal(portal.Url());
    setenv("WALLFLOWER_EVENT_HUB_TOKEN", portal.EventHubToken().c_str(), true);
    const LoginModel login{.Status = LoginStatus::USER, .UserID = "ada"};

    SessionInfo::SetGuest(false);
    // A registered player, but the build does not send to the hub yet.
    EXPECT_TRUE(Post(login));
    PemberBuilderConfigurations::SetTemporaryParameter("sendCustomAnalytics", "true");
    // Now the build sends, but the player is a guest.
    SessionInfo::SetGuest(true);
    EXPECT_TRUE(Post(login));
    // The path must match the requested one letter for letter, or the empty list would prove
    // nothing. The lookup below finds a post under the same spelling.
    EXPECT_TRUE(portal.Requests("/anayltics").empty());

    // The usage-statistics consent does not gate the hub.
    SessionInfo::SetGuest(false);
    SessionInfo::SetSubmitUsageStats(false);
    EXPECT_TRUE(Post(login));
    // Index 0 is this last post, since the two before it left no request. The 7 given in `Post`
    // arrives as a string.
    EXPECT_THAT(portal.Requests("/anayltics").at(0).Body,
                AllOf(StartsWith(R"({"Category":"user","Subcategory":"login","data":{"userId":"ada","timestamp":"7",)"),
                      HasSubstr(R"("studyCode":null,)"), EndsWith(R"("platform":"Linux"}})")));

    // The portal's own reply counted as a success above; the same reply with its status changed to
    // 200 counts as a failure.
    portal.Inject({.Matching = "/anayltics", .Tamper = [](portal::Reply& reply) { reply.Status = 200; }});
    EXPECT_FALSE(Post(login));
}

// The polaroid is a picture of the player's wall: only a player in a study sends it, and then always says whether there
// is one.
TEST_F(AnalyticsTest, AJournalEntryCarriesThePolaroidOnlyForAPlayerInAStudy) {
    LoginModel login{.Status = LoginStatus::USER, .UserID = "ada"};
    // Holds `login` by reference, so the study code set further down applies to later calls.
    const auto entry = [&](std::string_view polaroid) {
        return Json::Write(AnalyticsSender::JournalEntry(login, "home", "Where I feel safe!", "My \"room\"", polaroid));
    };
    // Outside a study the image key is missing altogether, not null.
    EXPECT_THAT(entry("ada_polaroid-home"),
                AllOf(StartsWith(R"({"Category":"user","Subcategory":"journal",)"),
                      EndsWith(R"("journal":"home_WhereIfeelsafe","journalContent":"My \"room\""}})")));

    login.Profile.StudyCode = "S1";
    // In a study the key is there even though no picture has been stored under this name yet.
    EXPECT_THAT(entry("ada_polaroid-home"), EndsWith(R"("journalContent":"My \"room\"","journalImage":null}})"));
    ASSERT_TRUE(PersistentTextureHelper::StoreTexture2D(Picture(4, 4), "ada_polaroid-home"));
    EXPECT_THAT(entry("ada_polaroid-home"), AllOf(HasSubstr(R"("journalImage":"iVBOR)"), EndsWith(R"("}})")));
}

}  // namespace
}  // namespace wf
