/*
 * Carries each wall operation to the portal as one authorized HTTP request run in a coroutine. The
 * public methods at the end pass the id and the callback to a routine; the routine awaits `Post`,
 * which fills a shared `Exchange`, then reads the body and fires the callback with the code first.
 * A 200 reaches the callback only after its body has been read or confirmed, so the values beside
 * a 200 come from the portal and those beside another code are placeholders. Operations share no
 * state, so several may be under way at once.
 */
#include "social/sharedwalls/online_shared_wall_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/json.h"
#include "engine/render/texture.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/build/build_parameters.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"

namespace wf {
namespace {

using Service = OnlineSharedWallService;

// Used for the log line alone. The return after the switch serves a value outside the enumeration.
const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
    }
    return "";
}

bool Logging() {
    return BuildParameters::LogEnabled(BuildParameters::LogType::SharedWallService);
}

// `substr` cuts the count down to what is there, so a short or empty body comes back whole.
std::string FirstOf(std::string_view body, size_t count) {
    return std::string(body.substr(0, count));
}

/// One exchange, and the code it gives: 400 without an answer worth reading, else the status. The body is left for
/// the caller only with a code of 200.
struct Exchange {
    // Starts as a failure, so an early return in `Post` needs to set nothing.
    int64_t Code = Service::kNoAnswer;
    std::string Body;
};

// Strings come by value so that the coroutine's frame owns them while it is suspended. The result
// goes out through `out`, which the awaiting routine holds as well.
Routine Post(HttpMethod method, std::string url, std::string body, std::string routine, std::shared_ptr<Exchange> out) {
    if (Logging()) Log::Info("{}", routine);
    HttpRequest http{.Method = method, .Url = std::move(url), .Body = std::move(body)};
    // Also on requests without a body: the portal expects it on every call.
    http.Headers.emplace_back("Content-Type", "application/json");
    http.TimeoutSeconds = Service::TIMEOUT;
    BackendRequest request(std::move(http));
    co_await request.SendAuthorized();
    const HttpResponse& response = request.Response();
    // Logged ahead of the checks below, so exchanges that end as 400 show up too. The first two
    // flags are opposites: "True - False" is an answer, "False - True" a network error.
    if (Logging())
        Log::Info("{} - {}\nResult {} - {} - {} - {}", HttpMethodName(method), request.Url(),
                  response.IsNetworkError() ? "False" : "True", response.IsNetworkError() ? "True" : "False",
                  response.Status, FirstOf(response.Body, 400));
    // Leaves before the error log: a missing token is not reported as a failed request.
    if (request.LackedToken()) co_return;
    if (response.IsNetworkError()) {
        request.LogError(routine + " failed");
        co_return;
    }
    // A page counts as no answer whatever its status: one that comes with 404 gives 400, so it is
    // not taken for a missing session.
    if (request.IsHtmlPage()) co_return;
    // Any other status passes unchanged, so a 404 from the portal reaches the callback as 404.
    out->Code = response.Status;
    out->Body = response.Body;
}

/// The code of an exchange that the portal answers with a bare `true`. A 200 that says anything else, such as a page
/// of a network in between, is no answer: a store taken for done would let the next load replace the paint.
int64_t Confirmed(const Exchange& exchange) {
    // The comparison is exact: 200 with `true` stays 200, 200 with `"true"` in quotes becomes 400,
    // and a 404 stays 404 whatever its body says.
    return exchange.Code == 200 && exchange.Body != "true" ? Service::kNoAnswer : exchange.Code;
}

// The caller has to name `T`, since nothing in the arguments tells it. An empty optional means
// that the body could not be read.
template <class T>
std::optional<T> ReadReply(const Exchange& exchange) {
    return Json::ReadIgnoringCase<T>(exchange.Body);
}

// Labels a request in the log: "LockWallOverTime" with "AB12" gives "LockWallOverTime(AB12)", to
// which `Post` adds " failed" on a network error.
std::string Named(std::string_view routine, std::string_view id) {
    return fmt::format("{}({})", routine, id);
}

Routine CreateNewOverTime(Callback<int64_t, std::string> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Post, BackendInfo::GameServerCreateNewWallCall(), "", "CreateNewOverTime()", answer);
    std::optional<CreateWallData> reply = exchange.Code == 200 ? ReadReply<CreateWallData>(exchange) : std::nullopt;
    // Turning an unreadable 200 into 400 sends it out through the failure line below. Past that
    // line the code is 200 and `reply` holds a value, so it can be dereferenced without another
    // test. The routines below that read a reply keep the same order.
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, "");
    onDone.Fire(200, reply->id);
}

// Joining and leaving differ in address and log name only; both answers are read as the same type.
Routine ConnectionOverTime(bool connect, std::string id, Callback<int64_t, int, std::string> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    const std::string url =
        connect ? BackendInfo::GameServerConnectToWallCall(id) : BackendInfo::GameServerDisconnectFromWallCall(id);
    co_await Post(HttpMethod::Post, url, "", Named(connect ? "ConnectOverTime" : "DisconnectOverTime", id), answer);
    std::optional<ConnectToWallData> reply =
        exchange.Code == 200 ? ReadReply<ConnectToWallData>(exchange) : std::nullopt;
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    // The count of 0 here is a placeholder that looks like an empty session, so callers must test
    // the code before they act on the count.
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, 0, "");
    onDone.Fire(200, reply->userCount, reply->id);
}

Routine IsWallLockedOverTime(std::string id, Callback<int64_t, bool, std::string, DateTime> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Get, BackendInfo::GameServerGetWallLockStatusCall(id), "",
                  Named("IsWallLockedOverTime", id), answer);
    std::optional<SharedWallWire::LockStatus> reply =
        exchange.Code == 200 ? SharedWallWire::ReadLockStatus(exchange.Body) : std::nullopt;
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    // Without an answer the wall is given as locked, by no named user and as of now, rather than
    // as free.
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, true, "", Clock::LocalNow());
    onDone.Fire(200, reply->Locked, reply->LockUserId, reply->LockTime);
}

Routine LockWallOverTime(std::string id, Callback<int64_t, bool> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Post, BackendInfo::GameServerLockWallCall(id), "", Named("LockWallOverTime", id), answer);
    std::optional<LockWallData> reply = exchange.Code == 200 ? ReadReply<LockWallData>(exchange) : std::nullopt;
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, false);
    // A 200 says only that the answer was read. Whether the lock was obtained is in the flag, so
    // 200 with false is possible.
    onDone.Fire(200, reply->result);
}

Routine UnlockWallOverTime(std::string id, Callback<int64_t, bool, DateTime> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Post, BackendInfo::GameServerUnlockWallCall(id), "", Named("UnlockWallOverTime", id),
                  answer);
    std::optional<SharedWallWire::LockStatus> reply =
        exchange.Code == 200 ? SharedWallWire::ReadUnlock(exchange.Body) : std::nullopt;
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    // The flag is the lock state, so false looks the same here as after a real unlock; the code
    // tells them apart.
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, false, SharedWallWire::EarliestDate());
    onDone.Fire(200, reply->Locked, reply->LockTime);
}

Routine StoreWallTextureOverTime(std::string id, std::shared_ptr<Texture> picture, Callback<int64_t> onDone) {
    // The picture must not be null, which `Store` checks. It is written out before the request
    // goes, so paint added during the wait is not part of this upload.
    const std::string body = Json::Write(WallTextureData(id, *picture));
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Post, BackendInfo::GameServerUploadWallCall(id), body,
                  Named("StoreWallTextureOverTime", id), answer);
    onDone.Fire(Confirmed(exchange));
}

Routine LoadwallTextureOverTime(std::string id,
                                Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Get, BackendInfo::GameServerDownloadWallCall(id), "",
                  Named("LoadwallTextureOverTime", id), answer);
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, nullptr, nullptr);
    const std::optional<WallTextureData> reply = ReadReply<WallTextureData>(exchange);
    // Two steps can fail, reading the reply and decoding its picture. Either leaves `pictures`
    // empty and ends as 400 with two null textures, so a 200 comes with a decoded pair.
    auto pictures = reply ? SharedWallWire::DecodeWallPicture(reply->texture) : std::nullopt;
    if (!pictures) co_return onDone.Fire(Service::kNoAnswer, nullptr, nullptr);
    onDone.Fire(200, std::move(pictures->first), std::move(pictures->second));
}

Routine GetUserCountOverTime(std::string id, Callback<int64_t, int> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Get, BackendInfo::GameServerGetUsersOnWallCall(id), "", Named("GetUserCountOverTime", id),
                  answer);
    std::optional<UserCountWallData> reply =
        exchange.Code == 200 ? ReadReply<UserCountWallData>(exchange) : std::nullopt;
    if (exchange.Code == 200 && !reply) exchange.Code = Service::kNoAnswer;
    // As with connecting, 0 beside a failure code does not mean that nobody is there.
    if (exchange.Code != 200) co_return onDone.Fire(exchange.Code, 0);
    onDone.Fire(200, reply->userCount);
}

Routine DeleteOverTime(std::string id, Callback<int64_t> onDone) {
    const auto answer = std::make_shared<Exchange>();
    Exchange& exchange = *answer;
    co_await Post(HttpMethod::Delete, BackendInfo::GameServerDeleteWallCall(id), "", Named("DeleteOverTime", id),
                  answer);
    // A delete counts as done only when the portal says so with `true`; a 200 with another body is
    // reported as 400.
    onDone.Fire(Confirmed(exchange));
}

}  // namespace

void OnlineSharedWallService::IsWallLocked(const std::string& id,
                                           Callback<int64_t, bool, std::string, DateTime> onDone) {
    // The routine takes the id by value, so the caller's string may go away while the request is
    // under way. The methods below rely on the same.
    CoroutineHelper::Start(IsWallLockedOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::Lock(const std::string& id, Callback<int64_t, bool> onDone) {
    CoroutineHelper::Start(LockWallOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::Unlock(const std::string& id, Callback<int64_t, bool, DateTime> onDone) {
    CoroutineHelper::Start(UnlockWallOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::Store(const std::string& id, std::shared_ptr<Texture> picture, Callback<int64_t> onDone) {
    // Here the callback runs before `Store` returns, and no request is sent.
    if (!picture) return onDone.Fire(kNoAnswer);
    CoroutineHelper::Start(StoreWallTextureOverTime(id, std::move(picture), std::move(onDone)));
}

void OnlineSharedWallService::Load(const std::string& id,
                                   Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) {
    CoroutineHelper::Start(LoadwallTextureOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::GetUserCount(const std::string& id, Callback<int64_t, int> onDone) {
    CoroutineHelper::Start(GetUserCountOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::Connect(const std::string& id, Callback<int64_t, int, std::string> onDone) {
    CoroutineHelper::Start(ConnectionOverTime(true, id, std::move(onDone)));
}

void OnlineSharedWallService::Disconnect(const std::string& id, Callback<int64_t, int, std::string> onDone) {
    CoroutineHelper::Start(ConnectionOverTime(false, id, std::move(onDone)));
}

void OnlineSharedWallService::Delete(const std::string& id, Callback<int64_t> onDone) {
    CoroutineHelper::Start(DeleteOverTime(id, std::move(onDone)));
}

void OnlineSharedWallService::CreateNew(Callback<int64_t, std::string> onDone) {
    CoroutineHelper::Start(CreateNewOverTime(std::move(onDone)));
}

}  // namespace wf
