#include "online/user/online_user_service.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"

namespace wf {
namespace {

constexpr std::chrono::seconds kRegistrationTokenMargin{30};

struct UserRegistrationModel {
    std::string userID, email, password, authorizationCode;
    std::string birthMonth, birthDay, birthYear, location, illness;
    std::string personalURL = "none";
    std::string passwordRecoveryQuestion, passwordRecoveryAnswer;
    std::string defaultFeed = std::to_string(BackendInfo::DEFAULT_FEED_ID);
    std::string studyCode;

    void Describe(Fields& f) {
        f("userID", userID);
        f("email", email);
        f("password", password);
        f("authorizationCode", authorizationCode);
        f("birthMonth", birthMonth);
        f("birthDay", birthDay);
        f("birthYear", birthYear);
        f("location", location);
        f("illness", illness);
        f("personalURL", personalURL);
        f("passwordRecoveryQuestion", passwordRecoveryQuestion);
        f("passwordRecoveryAnswer", passwordRecoveryAnswer);
        f("defaultFeed", defaultFeed);
        f("studyCode", studyCode);
    }
};

/// The answer to a registration, the only one with a token, and to the two steps of a password reset.
struct TokenCallModel {
    bool sucess = false;
    std::string message;
    std::optional<Token> token;

    void Describe(Fields& f) {
        f("sucess", sucess);
        f("message", message);
        f("token", token);
    }
};

void Trace(std::string_view process, std::string_view event) {
    if (BuildParameters::LogEnabled(BuildParameters::LogType::UserService)) Log::Info("{} {}", process, event);
}

enum class Access { Public, Authorized };

/// One request of the service, which tells the log how it fares.
class Process : public BackendRequest {
public:
    Process(std::string name, HttpRequest request, Access access)
        : BackendRequest(WithTimeout(std::move(request))), name(std::move(name)), access(access) {}

    Routine Run() {
        Trace(name, Url());
        return access == Access::Authorized ? SendAuthorized() : Send();
    }

    /// Passes `success` on. The error block of a failure is headed by the name and `failure`.
    bool Finish(bool success, std::string_view failure = "") const {
        if (LackedToken()) Trace(name, "- GetAuthToken failed");
        Trace(name, success ? "success: True" : "success: False");
        if (!success) LogError(failure.empty() ? name : fmt::format("{} {}", name, failure));
        return success;
    }

private:
    static HttpRequest WithTimeout(HttpRequest request) {
        request.TimeoutSeconds = BackendInfo::TIMEOUT;
        return request;
    }

    std::string name;
    Access access;
};

/// Refuses without asking the portal, and still not inside the call.
template <class Result>
Routine Refuse(Callback<Result> onDone, Result result) {
    co_await NextFrame();
    onDone.Fire(result);
}

LoginModel FailedLogin(std::string backendError) {
    return {.BackendError = std::move(backendError)};
}

LoginModel AcceptToken(Token token, const std::string& username, std::chrono::seconds margin) {
    token.expires_at = IsoTime{Clock::UtcNow() + std::chrono::seconds(token.expires_in) - margin};
    token.user_name = username;
    TokenCache::SaveToken(token);
    BackendInfo::SetAppToken(token);
    return LoginOf(token, LoginStatus::USER);
}

/// Reports whether the portal answered, and whether it said "true".
Routine CheckProcess(std::string name, std::string url, Callback<bool, bool> onDone) {
    Process process(name, {.Method = HttpMethod::Post, .Url = url}, Access::Public);
    co_await process.Run();
    process.Finish(process.IsAnswered());
    onDone.Fire(!process.Response().IsNetworkError(), process.SaysTrue());
}

Callback<bool, bool> AnswerOnly(Callback<bool> onDone) {
    return Callback<bool, bool>::Unowned([onDone](bool, bool answer) { onDone(answer); });
}

template <class Record>
Routine FetchProcess(std::string name, std::string failure, std::string url, Callback<bool, Record> onDone) {
    Process process(name, {.Url = url}, Access::Authorized);
    co_await process.Run();
    const std::optional<Record> record = process.Read<Record>();
    onDone.Fire(process.Finish(record.has_value(), failure), record.value_or(Record()));
}

Routine UpdateInfoProcess(std::string json, Callback<bool> onDone) {
    Process process("UpdateInfoProcess", HttpRequest::PostJson(BackendInfo::UserProfileCall(), json),
                    Access::Authorized);
    co_await process.Run();
    onDone.Fire(process.Finish(process.SaysTrue(), "failed"));
}

Routine RegisterProcess(UserRegistrationModel registration, Callback<LoginModel> onDone) {
    Process process("RegisterProcess", HttpRequest::PostJson(BackendInfo::CreateUserCall(), Json::Write(registration)),
                    Access::Public);
    co_await process.Run();
    const std::optional<Token> token = process.Read<TokenCallModel>().value_or(TokenCallModel()).token;
    const bool success = token && !token->access_token.empty();
    process.Finish(success, process.Response().IsNetworkError() ? "isNetworkError" : "deserialize error");
    onDone.Fire(success ? AcceptToken(*token, registration.userID, kRegistrationTokenMargin)
                        : FailedLogin(process.GetBackendError()));
}

LoginModel ReadLoginAnswer(const Process& process, const std::string& username) {
    if (process.Response().IsNetworkError()) {
        process.Finish(false, "networkerror");
        return FailedLogin(process.GetBackendError());
    }
    const std::string& body = process.Response().Body;
    if (body.find("password") != body.npos || body.find("error") != body.npos) {
        process.Finish(false, "credentials");
        return FailedLogin("credentials");
    }
    const auto token = process.Read<Token>();
    if (!process.Finish(token && !token->access_token.empty(), "deserialize failed")) return {};
    return AcceptToken(*token, username, BackendInfo::kTokenMargin);
}

Routine LoginProcess(std::string username, std::string password, Callback<LoginModel> onDone) {
    const HttpFields credentials{{"username", username}, {"password", password}};
    Process process("LoginProcess", BackendInfo::TokenRequest("password", "brindlecoveapi offline_access", credentials),
                    Access::Public);
    co_await process.Run();
    onDone.Fire(ReadLoginAnswer(process, username));
}

Routine TestTokenProcess(Callback<LoginModel> onDone) {
    Process process("TestTokenProcess", {.Url = BackendInfo::UserProfileCall()}, Access::Authorized);
    co_await process.Run();
    if (process.Finish(process.HasData() && BackendInfo::AppToken(), "failed")) {
        onDone.Fire(LoginOf(*BackendInfo::AppToken(), LoginStatus::USER));
    } else {
        onDone.Fire(FailedLogin(process.LackedToken() ? "invalidtoken" : process.GetBackendError()));
    }
}

Routine RecoveryProcess(std::string name, HttpRequest request, Callback<bool, std::string> onDone) {
    Process process(name, request, Access::Public);
    co_await process.Run();
    // A refusal comes with an error status and still carries the message that the player is shown.
    TokenCallModel outcome = Json::Read<TokenCallModel>(process.Response().Body).value_or(TokenCallModel());
    if (process.Response().IsNetworkError()) outcome.message = process.GetBackendError();
    onDone.Fire(process.Finish(outcome.sucess, "failed"), outcome.message);
}

}  // namespace

LoginModel LoginOf(const Token& token, LoginStatus status) {
    return {.Status = status,
            .Username = token.user_name,
            .UserID = token.Uid(),
            .LoginTime = TimestampHelper::GetTimeStamp()};
}

void OnlineUserService::CheckUserName(const std::string& username, Callback<bool> onDone) {
    const std::string url = BackendInfo::CheckUsernameCall(Utf8::ToLower(username));
    CoroutineHelper::Start(CheckProcess("CheckUserNameProcess", url, AnswerOnly(onDone)));
}

void OnlineUserService::CheckStudyCodeAvailability(const std::string& studyCode, Callback<bool> onDone) {
    const std::string url = BackendInfo::CheckStudyCodeCall(studyCode);
    CoroutineHelper::Start(CheckProcess("CheckStudyCodeProcess", url, AnswerOnly(onDone)));
}

void OnlineUserService::CheckBrandCodeValidity(const std::string& brandCode, Callback<bool, bool> onDone) {
    const std::string url = BackendInfo::CheckBrandCodeCall(brandCode);
    CoroutineHelper::Start(CheckProcess("CheckBrandCodeValidityProcess", url, onDone));
}

void OnlineUserService::GetUserProfile(Callback<bool, UserProfileModel> onDone) {
    const auto markFetched = Callback<bool, UserProfileModel>::Unowned([onDone](bool success, UserProfileModel record) {
        record.IsFetched = success;
        onDone(success, std::move(record));
    });
    CoroutineHelper::Start(FetchProcess("GetUserProfileProcess", "", BackendInfo::UserProfileCall(), markFetched));
}

void OnlineUserService::UpdateUserProfile(const UserProfileModel& newProfile, Callback<bool> onDone) {
    CoroutineHelper::Start(newProfile.IsFetched ? UpdateInfoProcess(Json::Write(newProfile), onDone)
                                                : Refuse(onDone, false));
}

void OnlineUserService::Register(const std::string& email, const std::string& username, const std::string& password,
                                 const std::string& secretQuestion, const std::string& secretAnswer,
                                 Callback<LoginModel> onDone) {
    const UserRegistrationModel registration{.userID = Utf8::ToLower(username),
                                             .email = email,
                                             .password = password,
                                             .authorizationCode = BackendInfo::RegistrationCode(),
                                             .passwordRecoveryQuestion = secretQuestion,
                                             .passwordRecoveryAnswer = Utf8::ToLower(secretAnswer)};
    CoroutineHelper::Start(RegisterProcess(registration, onDone));
}

void OnlineUserService::AutoLogin(Callback<LoginModel> onDone) {
    Trace("AutoLoginProcess", "starting");
    const auto token = TokenCache::RestoreToken();
    if (!token || !token->expires_at) {
        Trace("AutoLoginProcess", "failed - bad cache token.");
        CoroutineHelper::Start(Refuse(onDone, FailedLogin("badcache")));
        return;
    }
    BackendInfo::SetAppToken(token);
    CoroutineHelper::Start(TestTokenProcess(onDone));
}

void OnlineUserService::Login(const std::string& username, const std::string& password, Callback<LoginModel> onDone) {
    // The name becomes part of the player's file names.
    CoroutineHelper::Start(Files::IsSafeName(username) ? LoginProcess(Utf8::ToLower(username), password, onDone)
                                                       : Refuse(onDone, FailedLogin("credentials")));
}

void OnlineUserService::Logout(LoginModel& loginModel) {
    TokenCache::Clear();
    BackendInfo::ClearAuthToken();
    loginModel = {.Status = LoginStatus::LOGOUT};
}

void OnlineUserService::GetAllHospitals(Callback<bool, std::vector<HospitalModel>> onDone) {
    CoroutineHelper::Start(FetchProcess("GetAllHospitalsProcess", "failed", BackendInfo::HospitalsCall(), onDone));
}

void OnlineUserService::GetHospital(const std::string& id, Callback<bool, HospitalModel> onDone) {
    CoroutineHelper::Start(FetchProcess("GetHospitalProcess", "failed", BackendInfo::HospitalByIdCall(id), onDone));
}

void OnlineUserService::GetLikes(Callback<bool, std::vector<PostLike>> onDone) {
    CoroutineHelper::Start(FetchProcess("GetLikesProcess", "failed", BackendInfo::UserLikesCall(), onDone));
}

void OnlineUserService::ResetPassword(const std::string& username, const std::string& password,
                                      const std::string& secretAnswer, Callback<bool, std::string> onDone) {
    const HttpFields form{{"UserName", Utf8::ToLower(username)},
                          {"PasswordAnswer", Utf8::ToLower(secretAnswer)},
                          {"NewPassword", password}};
    CoroutineHelper::Start(
        RecoveryProcess("ResetPasswordProcess", HttpRequest::PostForm(BackendInfo::PasswordCall(), form), onDone));
}

void OnlineUserService::RequestSecretQuestion(const std::string& username, Callback<bool, std::string> onDone) {
    const HttpFields form{{"UserName", Utf8::ToLower(username)}};
    CoroutineHelper::Start(RecoveryProcess("RequestSecretQuestionProcess",
                                           HttpRequest::PostForm(BackendInfo::RecoveryQuestionCall(), form), onDone));
}

}  // namespace wf
