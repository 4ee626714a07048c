/*
 * Builds the portal's addresses from one base and looks after the token that authorizes calls. The
 * base is asked of `Reachability` at every call, so an address belongs to the portal in use when
 * it was built. The token is global state: `SetAppToken` replaces it, `GetAuthToken` turns it into
 * a header value after refreshing it if it has run out, and `ClearAuthToken` empties it and raises
 * the count by which late answers are recognized.
 */
#include "online/backend/backend_info.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/net/json.h"
#include "engine/net/reachability.h"
#include "engine/platform/preferences.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/build/builder_configurations.h"
#include "online/backend/backend_request.h"

namespace wf::BackendInfo {
namespace {

constexpr const char* kClientId = "bcmobileuser";
constexpr std::string_view kUsernameKey = "username";
constexpr std::string_view kRememberKey = "remember";

// Shared by all users of the token. `Refresh` is the one refresh that waiting routines join, and
// `Logouts` only grows, so two differing readings mean that a logout lies between them.
struct TokenState {
    std::optional<Token> Current;
    RoutineHandle Refresh;
    int Logouts = 0;
};

std::string BuildSetting(std::string_view key) {
    return PemberBuilderConfigurations::GetParameter<std::string>(key);
}

/// The portal reads the same variables, so that one environment sets up both ends.
std::string SharedSetting(std::string_view key, const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the build's value is used.
    return value && *value ? value : BuildSetting(key);
}

// Not the opposite of `IsTokenValid`: a token without an expiry time is not valid there, yet is
// not refreshed here either, and `GetAuthToken` hands it out as it is.
bool NeedsRefresh(const std::optional<Token>& token) {
    return token && token->refresh_token && token->expires_at && Clock::UtcNow() > token->expires_at->Utc;
}

/// The token that replaces `old`, or none. The cache is kept when the portal may only have had a bad moment.
std::optional<Token> AcceptRefreshAnswer(const BackendRequest& request, const Token& old) {
    // The caller still drops the token in memory, but the cached file stays and can be restored
    // later.
    if (request.Response().Status != ErrorCodes::SUCCEED) {
        request.LogError("RefreshToken");
        return std::nullopt;
    }
    auto token = Json::Read<Token>(request.Response().Body);
    if (!token) request.LogError("RefreshToken Deserialize Failed");
    // A success status without a usable pair of tokens counts as final, so the cached file goes
    // too.
    if (!token || token->access_token.empty() || !token->refresh_token) {
        request.LogError("RefreshToken token == null || token.access_token == null || token.refresh_token == null");
        TokenCache::Clear();
        return std::nullopt;
    }
    // An old token with `expires_in` 3600 gives a new one that counts as run out after 3600 - 120
    // = 3480 seconds.
    token->expires_at = IsoTime{Clock::UtcNow() + std::chrono::seconds(old.expires_in) - kTokenMargin};
    // Carried over by hand, and before the save, because the cache file stores the name and the
    // expiry time along with the token.
    token->user_name = old.user_name;
    TokenCache::SaveToken(*token);
    return token;
}

// Takes a copy, since the global token may be replaced during the wait. `old` must have a refresh
// token, which `NeedsRefresh` has checked.
Routine RefreshToken(Token old) {
    BackendRequest request(TokenRequest("refresh_token", "brindlecoveapi", {{"refresh_token", *old.refresh_token}}));
    co_await request.Send();
    // Not reached once `SetAppToken` has stopped this routine. A failed refresh stores none here,
    // so the waiting callers go without a header.
    Global<TokenState>().Current = AcceptRefreshAnswer(request, old);
}

}  // namespace

std::string ConfiguredPortal() {
    return BuildSetting(BuildParameters::DevelopmentBackend() ? "developmentPortal" : "productionPortal");
}

std::string RegistrationCode() {
    return SharedSetting("registrationCode", "WALLFLOWER_REGISTRATION_CODE");
}

std::string GameServer() {
    return Global<Reachability>().Portal() + "/api";
}

// Sits directly on the portal, not under "/api" like the game's other calls.
std::string TokenCall() {
    return Global<Reachability>().Portal() + "/connect/token";
}

// Without the escaping, an "&" in a name would start another query parameter.
std::string CheckUsernameCall(std::string_view name) {
    return GameServer() + "/user/userexists?UserID=" + Http::Escape(name);
}

std::string CheckStudyCodeCall(std::string_view studyCode) {
    return GameServer() + "/user/studycode?Code=" + Http::Escape(studyCode);
}

std::string CheckBrandCodeCall(std::string_view brandCode) {
    return GameServer() + "/brand/codeActive?code=" + Http::Escape(brandCode);
}

std::string CreateUserCall() {
    return GameServer() + "/user/createuser";
}

std::string UserProfileCall() {
    return GameServer() + "/user/userprofile";
}

std::string RecoveryQuestionCall() {
    return GameServer() + "/user/recoveryquestion";
}

std::string PasswordCall() {
    return GameServer() + "/user/resetpassword";
}

std::string UserLikesCall() {
    return GameServer() + "/user/likes";
}

std::string HospitalsCall() {
    return GameServer() + "/hospital";
}

std::string HospitalByIdCall(std::string_view id) {
    return HospitalsCall() + "?id=" + Http::Escape(id);
}

std::string PhotoHuntsCall(std::string_view startDate, std::string_view endDate) {
    return GameServer() + "/messaging/photohunts?startDate=" + Http::Escape(startDate) +
           "&endDate=" + Http::Escape(endDate);
}

std::string GameSaveCall() {
    return GameServer() + "/gamesave";
}

std::string GameSaveTimestampCall() {
    return GameSaveCall() + "/timestamp";
}

// Feed 1, offset 20 and amount 10 give
// "/feeds/multipleimages?feed=1&ImageOffset=20&ImageCountReturn=10" after the server part. The
// hospital and liked feeds differ only in the path.
std::string GameServerFeedCall(int feedId, int postOffset, int amount) {
    return fmt::format("{}/feeds/multipleimages?feed={}&ImageOffset={}&ImageCountReturn={}", GameServer(), feedId,
                       postOffset, amount);
}

std::string GameServerHospitalFeedCall(int feedId, int postOffset, int amount) {
    return fmt::format("{}/feeds/hospitalimages?feed={}&ImageOffset={}&ImageCountReturn={}", GameServer(), feedId,
                       postOffset, amount);
}

std::string GameServerLikedImagesFeedCall(int feedId, int postOffset, int amount) {
    return fmt::format("{}/feeds/likedimages?feed={}&ImageOffset={}&ImageCountReturn={}", GameServer(), feedId,
                       postOffset, amount);
}

// Takes no feed, and names its range `offset` and `maxReturn`, unlike the feeds above.
std::string GameServerFeaturedImagesFeedCall(int postOffset, int amount) {
    return fmt::format("{}/feeds/featuredimages?offset={}&maxReturn={}", GameServer(), postOffset, amount);
}

std::string GameServerBillboardCall(int postOffset, int amount, bool activeOnly) {
    return fmt::format("{}/billboard/images?offset={}&maxReturn={}&activeOnly={}", GameServer(), postOffset, amount,
                       activeOnly ? "true" : "false");
}

std::string GameServerPostPhotoCall(int feedId) {
    return fmt::format("{}/feeds?feed={}", GameServer(), feedId);
}

std::string GameServerSingleImageCall(int feedId, int pictureId) {
    return fmt::format("{}/feeds/singleimage?feed={}&id={}", GameServer(), feedId, pictureId);
}

// The picture is `picID` here and in the delete call, but `id` in the single image call.
std::string GameServerSingleLikeCall(int feedId, int pictureId) {
    return fmt::format("{}/feeds/likeimage?feed={}&picID={}", GameServer(), feedId, pictureId);
}

std::string GameServerAddOrUpdateImageResponseCall() {
    return GameServer() + "/feeds/imageresponse";
}

// Same path as adding or updating a response, here with the feed and the picture in the query.
std::string GameServerDeleteImageCall(int feedId, int pictureId) {
    return fmt::format("{}/feeds/imageresponse?feed={}&picID={}", GameServer(), feedId, pictureId);
}

std::string GameServerCreateNewWallCall() {
    return GameServer() + "/wallsession";
}

std::string GameServerConnectToWallCall(std::string_view id) {
    return GameServer() + "/wallsession/connect?id=" + Http::Escape(id);
}

std::string GameServerDisconnectFromWallCall(std::string_view id) {
    return GameServer() + "/wallsession/disconnect?id=" + Http::Escape(id);
}

std::string GameServerGetWallLockStatusCall(std::string_view id) {
    return GameServer() + "/wallsession/lock?id=" + Http::Escape(id);
}

// The address does not tell locking from asking, so the caller's request must. Unlocking has a
// path of its own.
std::string GameServerLockWallCall(std::string_view id) {
    return GameServerGetWallLockStatusCall(id);
}

std::string GameServerUnlockWallCall(std::string_view id) {
    return GameServer() + "/wallsession/unlock?id=" + Http::Escape(id);
}

std::string GameServerUploadWallCall(std::string_view id) {
    return GameServer() + "/wallsession/texture?id=" + Http::Escape(id);
}

std::string GameServerDownloadWallCall(std::string_view id) {
    return GameServerUploadWallCall(id);
}

std::string GameServerDeleteWallCall(std::string_view id) {
    return GameServer() + "/wallsession?id=" + Http::Escape(id);
}

std::string GameServerGetUsersOnWallCall(std::string_view id) {
    return GameServer() + "/wallsession/usercount?id=" + Http::Escape(id);
}

// The game's own four fields come first and the grant's credentials follow. The timeout is set
// here, so it holds for every grant type.
HttpRequest TokenRequest(std::string grantType, std::string scope, const HttpFields& credentials) {
    HttpFields form{{"grant_type", std::move(grantType)},
                    {"scope", std::move(scope)},
                    {"client_id", kClientId},
                    {"client_secret", SharedSetting("clientSecret", "WALLFLOWER_CLIENT_SECRET")}};
    form.insert(form.end(), credentials.begin(), credentials.end());
    HttpRequest request = HttpRequest::PostForm(TokenCall(), form);
    request.TimeoutSeconds = TIMEOUT;
    return request;
}

// The reference is to the global itself and shows later changes, so copy the token if it must stay
// the same across a wait.
const std::optional<Token>& AppToken() {
    return Global<TokenState>().Current;
}

void SetAppToken(std::optional<Token> token) {
    // Without this stop, a refresh begun for the old token could later write its answer over the
    // new one.
    Global<TokenState>().Refresh.Stop();
    Global<TokenState>().Current = std::move(token);
}

// The count goes up here and not in `SetAppToken`, so replacing a token by a newer one does not
// make running requests drop their answers.
void ClearAuthToken() {
    SetAppToken(std::nullopt);
    ++Global<TokenState>().Logouts;
}

int LogoutCount() {
    return Global<TokenState>().Logouts;
}

// For a refreshed token the expiry time already has the margin taken off, so it stops being valid
// before the portal would refuse it.
bool IsTokenValid(const std::optional<Token>& token) {
    return token && token->expires_at && Clock::UtcNow() < token->expires_at->Utc;
}

Routine GetAuthToken(Callback<std::optional<std::string>> onDone) {
    if (NeedsRefresh(AppToken())) {
        RoutineHandle& refresh = Global<TokenState>().Refresh;
        // The first caller starts the refresh; those who come while it runs find the handle not
        // done and wait for the same one. A handle left from an earlier refresh is replaced.
        if (refresh.IsDone()) refresh = CoroutineHelper::Start(RefreshToken(*AppToken()));
        co_await refresh;
    }
    // Read only after the wait, since the refresh may have replaced or emptied the token. Type
    // "Bearer" and token "abc" give "Bearer abc".
    const std::optional<Token>& token = AppToken();
    onDone.Fire(token ? std::optional(token->token_type + " " + token->access_token) : std::nullopt);
}

std::string PlayerPrefsUsername() {
    return Preferences::GetString(kUsernameKey);
}

void SetPlayerPrefsUsername(std::string_view username) {
    Preferences::SetString(kUsernameKey, username);
}

bool PlayerPrefsRememberMe() {
    // Defaults to 1, so a device that has stored no choice yet remembers the player.
    return Preferences::GetInt(kRememberKey, 1) == 1;
}

void SetPlayerPrefsRememberMe(bool remember) {
    Preferences::SetInt(kRememberKey, remember ? 1 : 0);
}

}  // namespace wf::BackendInfo
