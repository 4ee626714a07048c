#pragma once

#include "online/user/user_service.h"

namespace wf {

struct Token;

/// The login, as of now, of the user whose token it is.
LoginModel LoginOf(const Token& token, LoginStatus status);

class OnlineUserService : public IUserService {
public:
    void CheckUserName(const std::string& username, Callback<bool> onDone) override;
    void CheckStudyCodeAvailability(const std::string& studyCode, Callback<bool> onDone) override;
    void CheckBrandCodeValidity(const std::string& brandCode, Callback<bool, bool> onDone) override;

    void GetUserProfile(Callback<bool, UserProfileModel> onDone) override;
    void UpdateUserProfile(const UserProfileModel& newProfile, Callback<bool> onDone) override;

    void Register(const std::string& email, const std::string& username, const std::string& password,
                  const std::string& secretQuestion, const std::string& secretAnswer,
                  Callback<LoginModel> onDone) override;
    void AutoLogin(Callback<LoginModel> onDone) override;
    void Login(const std::string& username, const std::string& password, Callback<LoginModel> onDone) override;
    void Logout(LoginModel& loginModel) override;

    void GetAllHospitals(Callback<bool, std::vector<HospitalModel>> onDone) override;
    void GetHospital(const std::string& id, Callback<bool, HospitalModel> onDone) override;
    void GetLikes(Callback<bool, std::vector<PostLike>> onDone) override;

    void ResetPassword(const std::string& username, const std::string& password, const std::string& secretAnswer,
                       Callback<bool, std::string> onDone) override;
    void RequestSecretQuestion(const std::string& username, Callback<bool, std::string> onDone) override;
};

}  // namespace wf
