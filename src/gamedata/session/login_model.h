#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace wf {

class Fields;

/// `USER_OFFLINE` is a registered user with a cached token that is still valid and no network.
WF_ENUM(LoginStatus, NONE, LOGOUT, GUEST, USER, USER_OFFLINE);

/// Every text is unset for a guest and for an offline user.
struct UserProfile {
    std::optional<std::string> Nickname, HospitalID, Illness;
    std::optional<std::string> BirthDay, BirthMonth, BirthYear;
    std::optional<std::string> SecretQuestion, SecretAnswer;
    std::optional<std::string> PersonalURL, DefaultFeed, StudyCode;
    int PlayerTitle = 0;
    /// False for the blank that stands in when the portal was not asked. Such a profile is never posted.
    bool IsFetched = false;
};

/// The favourites that one of the player's own pictures has now.
struct PostLike {
    int FeedID = 0;
    int picID = 0;
    int count = 0;

    void Describe(Fields& f);
};

/// Who is playing. Each login result replaces the instance; a logout changes it in place.
struct LoginModel {
    LoginStatus Status = LoginStatus::NONE;
    std::string Username;  ///< In lower case; `SessionInfo::GUEST_USERNAME` for a guest.
    std::optional<std::string> UserID;
    UserProfile Profile;
    std::string BackendError;
    std::vector<wf::PostLike> PostLike;
    int LoginTime = 0;  ///< Seconds since 1970, UTC; 0 unless a registered user is logged in.

    bool RegisteredUser() const { return OnlineRegisteredUser() || Status == LoginStatus::USER_OFFLINE; }
    bool OnlineRegisteredUser() const { return Status == LoginStatus::USER; }
    /// A summary for debugging, without the secret answer.
    std::string ToString() const;
};

/// What the account panels carry across a change of state, to warn and to refill their fields.
struct UserLoginStatus {
    std::string Email;
    std::string Username;
    std::optional<std::string> HospitalID;
    std::string FailMessage;  ///< The end of the warning's text key.

    bool HasFailed() const { return !FailMessage.empty(); }
    void Reset() { FailMessage.clear(); }
    /// Only in debug builds.
    void Log() const;
};

/// What the next login panel tells the player once, such as that a logout or a new password worked: the end of a text
/// key, or empty. It lives for the whole run, since a logout starts the user state afresh.
struct LoginNoticeStatus {
    std::string Notice;
};

}  // namespace wf
