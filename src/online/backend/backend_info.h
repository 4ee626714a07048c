#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "online/backend/token.h"

/// The one place that knows the portal: its addresses, who the game is to it, and the current token.
namespace wf::BackendInfo {

/// Seconds, for the token endpoint and the user service.
inline constexpr int TIMEOUT = 30;
/// The shared world feed, and the player's own.
inline constexpr int DEFAULT_FEED_ID = 1;
inline constexpr int PERSONAL_FEED_ID = -1;
/// A token is renewed this long before the portal would refuse it.
inline constexpr std::chrono::seconds kTokenMargin{120};

namespace ErrorCodes {
inline constexpr int SUCCEED = 200;
inline constexpr int CREATED = 201;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int NOT_FOUND = 404;
}  // namespace ErrorCodes

/// The production or the development portal, as the build is set; empty when it names none.
std::string ConfiguredPortal();
std::string RegistrationCode();

// Whole addresses on the portal in use. Arguments are escaped.
std::string GameServer();
std::string TokenCall();
std::string CheckUsernameCall(std::string_view name);
std::string CheckStudyCodeCall(std::string_view studyCode);
std::string CheckBrandCodeCall(std::string_view brandCode);
std::string CreateUserCall();
std::string UserProfileCall();
std::string RecoveryQuestionCall();
std::string PasswordCall();
std::string UserLikesCall();
std::string HospitalsCall();
std::string HospitalByIdCall(std::string_view id);
std::string GameSaveCall();
std::string GameSaveTimestampCall();
/// Days are written "yyyy-MM-dd".
std::string PhotoHuntsCall(std::string_view startDate, std::string_view endDate);

// The photo feeds.
std::string GameServerFeedCall(int feedId, int postOffset, int amount);
std::string GameServerHospitalFeedCall(int feedId, int postOffset, int amount);
std::string GameServerLikedImagesFeedCall(int feedId, int postOffset, int amount);
std::string GameServerFeaturedImagesFeedCall(int postOffset, int amount);
std::string GameServerBillboardCall(int postOffset, int amount, bool activeOnly);
std::string GameServerPostPhotoCall(int feedId);
std::string GameServerSingleImageCall(int feedId, int pictureId);
std::string GameServerSingleLikeCall(int feedId, int pictureId);
std::string GameServerAddOrUpdateImageResponseCall();
std::string GameServerDeleteImageCall(int feedId, int pictureId);

// The wall sessions. Reading and setting a lock share an address, and so do loading and storing the picture.
std::string GameServerCreateNewWallCall();
std::string GameServerConnectToWallCall(std::string_view id);
std::string GameServerDisconnectFromWallCall(std::string_view id);
std::string GameServerGetWallLockStatusCall(std::string_view id);
std::string GameServerLockWallCall(std::string_view id);
std::string GameServerUnlockWallCall(std::string_view id);
std::string GameServerUploadWallCall(std::string_view id);
std::string GameServerDownloadWallCall(std::string_view id);
std::string GameServerDeleteWallCall(std::string_view id);
std::string GameServerGetUsersOnWallCall(std::string_view id);

/// A request to the token endpoint that identifies the game and then gives `credentials`.
HttpRequest TokenRequest(std::string grantType, std::string scope, const HttpFields& credentials);

const std::optional<Token>& AppToken();
/// Both abandon a refresh that is under way. Neither touches the cache.
void SetAppToken(std::optional<Token> token);
void ClearAuthToken();
/// Goes up with every `ClearAuthToken`, so that an answer can be known as meant for a player who has since left.
int LogoutCount();

bool IsTokenValid(const std::optional<Token>& token);
/// Gives the value of the Authorization header, or none without a token. One that has run out is refreshed first;
/// routines that find it so at the same time share one refresh.
Routine GetAuthToken(Callback<std::optional<std::string>> onDone);

/// What the login panel remembers. No password is ever stored.
std::string PlayerPrefsUsername();
void SetPlayerPrefsUsername(std::string_view username);
bool PlayerPrefsRememberMe();
void SetPlayerPrefsRememberMe(bool remember);

}  // namespace wf::BackendInfo
