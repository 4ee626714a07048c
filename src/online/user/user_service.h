#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "online/user/user_records.h"

namespace wf {

/// The account side of the portal. Every operation returns at once and calls back exactly once, in a later frame. A
/// leading `bool` beside a result says whether the request succeeded; after a failure the result is blank. User names
/// and secret answers go out in lower case. An answer for a player who has logged out meanwhile counts as a failure.
class IUserService {
public:
    virtual ~IUserService() = default;

    /// True when the name is known to be taken.
    virtual void CheckUserName(const std::string& username, Callback<bool> onDone) = 0;
    /// True when the code is known to be available.
    virtual void CheckStudyCodeAvailability(const std::string& studyCode, Callback<bool> onDone) = 0;
    /// Whether the portal answered, and whether the code is valid.
    virtual void CheckBrandCodeValidity(const std::string& brandCode, Callback<bool, bool> onDone) = 0;

    virtual void GetUserProfile(Callback<bool, UserProfileModel> onDone) = 0;
    /// Fails without sending for a profile that does not stem from `GetUserProfile`: it would blank the real one.
    virtual void UpdateUserProfile(const UserProfileModel& newProfile, Callback<bool> onDone) = 0;

    // These three give a `USER`, whose token is then current and cached, or `NONE` with a `BackendError`.
    virtual void Register(const std::string& email, const std::string& username, const std::string& password,
                          const std::string& secretQuestion, const std::string& secretAnswer,
                          Callback<LoginModel> onDone) = 0;
    virtual void AutoLogin(Callback<LoginModel> onDone) = 0;
    virtual void Login(const std::string& username, const std::string& password, Callback<LoginModel> onDone) = 0;
    /// Forgets the token and blanks the model. The portal is not told.
    virtual void Logout(LoginModel& loginModel) = 0;

    virtual void GetAllHospitals(Callback<bool, std::vector<HospitalModel>> onDone) = 0;
    virtual void GetHospital(const std::string& id, Callback<bool, HospitalModel> onDone) = 0;
    virtual void GetLikes(Callback<bool, std::vector<PostLike>> onDone) = 0;

    /// The text is the portal's message or, when there was no answer, the backend error.
    virtual void ResetPassword(const std::string& username, const std::string& password,
                               const std::string& secretAnswer, Callback<bool, std::string> onDone) = 0;
    /// As `ResetPassword`; on success the text is the question.
    virtual void RequestSecretQuestion(const std::string& username, Callback<bool, std::string> onDone) = 0;
};

}  // namespace wf
