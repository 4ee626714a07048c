#include "phone/photohunts/online_messaging_service.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/records/photo_models.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"

namespace wf {
namespace {

constexpr std::chrono::days kSpan{365};
constexpr std::string_view kLogPrefix = "OnlineMessagingService - ";

/// Every name a hunt record uses, at any depth.
constexpr std::array<std::string_view, 17> kNames = {
    "Id",         "Date",         "Duration",      "ExperiencePointsReward",
    "LocationId", "Descriptions", "PostedPhotoId", "IsRewardRedeemed",
    "Seen",       "English",      "Spanish",       "German",
    "French",     "Dutch",        "Tag",           "Title",
    "Description"};

void Trace(std::string_view text) {
    if (BuildParameters::LogEnabled(BuildParameters::LogType::PhotoHuntService)) Log::Info("{}{}", kLogPrefix, text);
}

std::string DayText(DateTime time) {
    const std::chrono::year_month_day day{
        std::chrono::sys_days(std::chrono::floor<std::chrono::days>(time).time_since_epoch())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// Renames the keys that differ from a record's names only by case, throughout.
nlohmann::json WithRecordNames(const nlohmann::json& json) {
    if (json.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& each : json) out.push_back(WithRecordNames(each));
        return out;
    }
    if (!json.is_object()) return json;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : json.items()) {
        std::string name = key;
        for (const std::string_view known : kNames) {
            if (SameName(key, known)) name = known;
        }
        out[name] = WithRecordNames(value);
    }
    return out;
}

/// The device keeps its own marks of a hunt, whatever the portal sends.
std::shared_ptr<PhotoHuntModel> WithoutDeviceMarks(PhotoHuntModel hunt) {
    const PhotoHuntModel fresh;
    hunt.PostedPhotoId = fresh.PostedPhotoId;
    hunt.IsRewardRedeemed = fresh.IsRewardRedeemed;
    hunt.Seen = fresh.Seen;
    return std::make_shared<PhotoHuntModel>(std::move(hunt));
}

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
    onDone.Fire(hunts.has_value(), std::move(hunts).value_or(PhotoHuntList()));
}

}  // namespace

std::optional<PhotoHuntList> ReadPhotoHunts(std::string_view body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    const auto records = Json::Read<std::vector<PhotoHuntModel>>(WithRecordNames(json).dump());
    if (!records) return std::nullopt;
    PhotoHuntList hunts;
    for (const PhotoHuntModel& each : *records) hunts.push_back(WithoutDeviceMarks(each));
    return hunts;
}

void OnlineMessagingService::GetPhotoHunts(Callback<bool, PhotoHuntList> onDone) {
    CoroutineHelper::Start(GetPhotohuntsProcess(std::move(onDone)));
}

}  // namespace wf
