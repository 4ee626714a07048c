/*
 * Fetches the photo hunts of a date window around today from the portal and turns the answer into
 * a list of hunt records. The service call only starts a coroutine, which sends the authorized
 * request, checks the outcome and fires the callback once on whichever path it ends. Parsing is a
 * separate function that needs only the body text.
 */
#include "phone/photohunts/online_messaging_service.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/records/photo_models.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"

namespace wf {
namespace {

constexpr std::chrono::days kSpan{365};
constexpr std::string_view kLogPrefix = "OnlineMessagingService - ";

void Trace(std::string_view text) {
    if (BuildParameters::LogEnabled(BuildParameters::LogType::PhotoHuntService)) Log::Info("{}{}", kLogPrefix, text);
}

// Floor gives the start of the day, also for times before the epoch, where plain truncation would
// land a day late. No zone is converted, so a local time gives the local date. Month 3 and day 5
// are padded to 03 and 05.
std::string DayText(DateTime time) {
    const std::chrono::year_month_day day{
        std::chrono::sys_days(std::chrono::floor<std::chrono::days>(time).time_since_epoch())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

/// The device keeps its own marks of a hunt, whatever the portal sends.
std::shared_ptr<PhotoHuntModel> WithoutDeviceMarks(PhotoHuntModel hunt) {
    // A default-constructed hunt supplies the starting values, so they stay in step with the
    // model's own defaults.
    const PhotoHuntModel fresh;
    hunt.PostedPhotoId = fresh.PostedPhotoId;
    hunt.IsRewardRedeemed = fresh.IsRewardRedeemed;
    hunt.Seen = fresh.Seen;
    return std::make_shared<PhotoHuntModel>(std::move(hunt));
}

// The callback is taken by value so that it lives in the coroutine's frame while the request is
// under way.
Routine GetPhotohuntsProcess(Callback<bool, PhotoHuntList> onDone) {
    const DateTime now = Clock::LocalNow();
    HttpRequest http{.Url = BackendInfo::PhotoHuntsCall(DayText(now - kSpan), DayText(now + kSpan))};
    http.TimeoutSeconds = BackendInfo::TIMEOUT;
    BackendRequest request(std::move(http));
    co_await request.SendAuthorized();
    if (request.LackedToken()) {
        onDone.Fire(false, PhotoHuntList());
        co_return;
    }
    if (!request.HasData()) {
        Trace("GetPhotohuntsProcess GetBackendError " + request.GetBackendError());
        request.LogError("GetPhotohuntsProcess failed");
        onDone.Fire(false, PhotoHuntList());
        co_return;
    }
    std::optional<PhotoHuntList> hunts = ReadPhotoHunts(request.Response().Body);
    if (!hunts) Trace("Parse Photohuntmodel from backend Error: not a list of photo hunts");
    // An empty list is still a success, unlike a body that cannot be read. Moving from the
    // optional leaves has_value unchanged, so the order in which the two arguments are evaluated
    // does not matter.
    onDone.Fire(hunts.has_value(), std::move(hunts).value_or(PhotoHuntList()));
}

}  // namespace

std::optional<PhotoHuntList> ReadPhotoHunts(std::string_view body) {
    const auto records = Json::ReadIgnoringCase<std::vector<PhotoHuntModel>>(body);
    if (!records) return std::nullopt;
    PhotoHuntList hunts;
    for (const PhotoHuntModel& each : *records) {
        // An unsound record is dropped alone and the rest of the list still counts.
        if (each.IsSound()) hunts.push_back(WithoutDeviceMarks(each));
    }
    return hunts;
}

void OnlineMessagingService::GetPhotoHunts(Callback<bool, PhotoHuntList> onDone) {
    CoroutineHelper::Start(GetPhotohuntsProcess(std::move(onDone)));
}

}  // namespace wf
