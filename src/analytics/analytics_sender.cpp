/*
 * Builds entries for the portal's event hub and posts them as JSON. The constructor puts in the
 * shared facts, callers chain Add for the rest, and Send takes the finished entry, checks the
 * build and the guest state, posts it and reports through its callback. Journal pages and brand
 * codes have helpers that add their own fields.
 */
#include "analytics/analytics_sender.h"

#include <cstdlib>

#include "analytics/analytics_service_sender.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/net/json.h"
#include "engine/net/reachability.h"
#include "engine/platform/device.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"

namespace wf::AnalyticsSender {
namespace {

constexpr const char* kPath = "/anayltics/publishers/game/messages";
constexpr const char* kTokenVariable = "WALLFLOWER_EVENT_HUB_TOKEN";
constexpr int TIMEOUT = 30;
constexpr int kCreated = 201;

HttpRequest RequestFor(const AnalyticsEntry& entry) {
    HttpRequest request = HttpRequest::PostJson(Global<Reachability>().Portal() + kPath, Json::Write(entry));
    const char* token = std::getenv(kTokenVariable);
    // An unset variable reads as null, which cannot become a string, so the header is then sent
    // empty.
    request.Headers.emplace_back("Authorization", token ? token : "");
    request.TimeoutSeconds = TIMEOUT;
    return request;
}

}  // namespace

AnalyticsEntry::AnalyticsEntry(const LoginModel& login, std::string category, std::string subcategory, int timestamp)
    : category(std::move(category)), subcategory(std::move(subcategory)) {
    Add("userId", login.UserID);
    Add("timestamp", std::to_string(timestamp));
    Add("studyCode", login.Profile.StudyCode);
    Add("deviceIdentifier", SessionInfo::DeviceIdentifier());
    Add("gameVersion", BuildVersion::Simple());
    Add("developmentBuild", BuildParameters::DebugBuild() ? "True" : "False");
    Add("deviceModel", Device::Facts().Model);
    Add("operatingSystem", Device::Facts().OperatingSystem);
    Add("platform", "Linux");
}

// The vector keeps only a view of the key while Send may outlive the caller, so a key built at run
// time would dangle. A key added twice stays in twice.
AnalyticsEntry& AnalyticsEntry::Add(std::string_view key, std::optional<std::string> value) {
    data.members.emplace_back(key, std::move(value));
    return *this;
}

void AnalyticsEntry::Describe(Fields& f) {
    f("Category", category);
    f("Subcategory", subcategory);
    f("data", data);
}

void AnalyticsEntry::Data::Describe(Fields& f) {
    for (auto& [key, value] : members) f(key, value);
}

AnalyticsEntry JournalEntry(const LoginModel& login, std::string_view pageKey, std::string_view englishTitle,
                            std::optional<std::string> answer, std::string_view polaroidIdentifier) {
    AnalyticsEntry entry(login, "user", "journal", TimestampHelper::GetTimeStamp());
    // For the key "P1" and the title "My Day 2!" this gives "P1_MyDay2".
    entry.Add("journal", std::string(pageKey) + "_" + AnalyticsServiceSender::LettersAndDigits(englishTitle))
        .Add("journalContent", std::move(answer));
    // A missing and an empty study code count the same: the entry then has no journalImage field
    // at all.
    if (login.Profile.StudyCode.value_or("").empty()) return entry;
    entry.Add("journalImage", PersistentTextureHelper::LoadTextureForAnalytics(polaroidIdentifier));
    return entry;
}

// The entry is taken by value, as the routine may go on after its caller has returned.
Routine Send(AnalyticsEntry entry, Callback<bool> onDone) {
    const bool isLogged = BuildParameters::LogEnabled(BuildParameters::LogType::CustomAnalytics);
    if (!BuildParameters::SendCustomAnalytics() || SessionInfo::Guest()) {
        if (isLogged) Log::Warning("AnalyticsSender Send blocked, returned success for testing.");
        // Callers see success here, so whatever waits for delivery goes on even when the build or
        // a guest login sends nothing.
        co_return onDone.Fire(true);
    }
    if (isLogged) Log::Info("AnalyticsSender - Send data: {}", Json::Write(entry));
    const HttpCall call = Http::Send(CoroutineHelper::GetInstance(), RequestFor(entry));
    co_await call;
    // Only 201 counts as taken; a plain 200 gives false.
    onDone.Fire(call.Response().Status == kCreated);
}

void SendBrandCodeEntry(const LoginModel& login, const std::string& code) {
    CoroutineHelper::Start(Send(AnalyticsEntry(login, "user", "brandcode", login.LoginTime).Add("code", code)));
}

}  // namespace wf::AnalyticsSender
