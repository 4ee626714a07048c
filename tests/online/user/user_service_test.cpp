/*
 * Follows a player's account through registration, login, token refresh, logout and password
 * reset, and checks the profile, hospital and code queries along the way. The helpers wait for
 * each callback and hand back its arguments, while injected answers stand in for the portal where
 * a test needs a bad one. Much of it guards one distinction: an HTTP status of 200 does not by
 * itself make a login or a record, because the body has to be usable too. The name and code checks
 * follow a rule of their own and go by the body alone.
 */
#include "gamedata/build/builder_configurations.h"
#include "online/backend/backend_info.h"
#include "support/game/online_test.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class UserServiceTest : public OnlineTest {
protected:
    LoginModel AutoLogin() {
        return std::get<0>(Await<LoginModel>([&](auto done) { users.AutoLogin(done); }));
    }
    auto GetProfile() {
        return Await<bool, UserProfileModel>([&](auto done) { users.GetUserProfile(done); });
    }
    bool Update(const UserProfileModel& profile) {
        return std::get<0>(Await<bool>([&](auto done) { users.UpdateUserProfile(profile, done); }));
    }
};

TEST_F(UserServiceTest, AnAccountLivesFromRegistrationToLogout) {
    const LoginModel registered = Register("Rosa");
    EXPECT_EQ(registered.Status, LoginStatus::USER);
    EXPECT_EQ(registered.Username, "rosa");
    ASSERT_TRUE(registered.UserID);
    // Names are compared without regard to case, so "ROSA" collides with the account stored as
    // "rosa" and the portal's 409 ends up in the error text.
    EXPECT_THAT(Register("ROSA").BackendError, StartsWith("error - 409 - "));
    EXPECT_THAT(Await<bool>([&](auto done) { users.CheckUserName("ROSA", done); }), FieldsAre(true));

    LoginModel login = Login("RoSa");
    EXPECT_EQ(login.Username, "rosa");
    EXPECT_EQ(login.UserID, registered.UserID);

    // A day later the token has run out at both ends, and is refreshed on the way.
    BackendInfo::SetAppToken(std::nullopt);
    // Both clocks have to move by the same day, the game's by 86400 seconds and the portal's by 24
    // hours, or one side would still hold the token to be good.
    Time::Skip(86400);
    backend.AdvanceClock(24h);
    EXPECT_EQ(AutoLogin().UserID, registered.UserID);

    // Logout changes the model passed to it, so the caller's copy loses its name and status as
    // well.
    users.Logout(login);
    EXPECT_EQ(login.Status, LoginStatus::LOGOUT);
    EXPECT_EQ(login.Username, "");
    // Nothing remains to log in with after a logout, and AutoLogin says so with an error of its
    // own.
    EXPECT_EQ(AutoLogin().BackendError, "badcache");
    EXPECT_THAT(GetProfile(), FieldsAre(false, _));
}

TEST_F(UserServiceTest, OnlyARealTokenLogsIn) {
    Register();
    EXPECT_EQ(Login("rosa", "wrong").BackendError, "credentials");
    EXPECT_EQ(Login("../rosa").BackendError, "credentials");
    // Two logins but one token request: the wrong password is sent to the portal, while "../rosa"
    // is turned down with the same error before anything goes out.
    EXPECT_THAT(backend.Requests("/connect/token"), SizeIs(1));

    // Each body comes with status 200 but yields no usable token: the field is absent, empty, or
    // the text is not JSON.
    for (const char* body : {"{}", R"({"access_token":""})", "<!DOCTYPE html>", ""}) {
        Answer("/connect/token", 200, body);
        EXPECT_EQ(Login().Status, LoginStatus::NONE) << body;
    }
    backend.Stop();
    // With no portal there is no HTTP status, and 0 takes its place in the message.
    EXPECT_THAT(Login().BackendError, StartsWith("error - 0 - "));
}

TEST_F(UserServiceTest, ARefusalIsNeitherALoginNorARecord) {
    Register();
    // Status, body and the start of the expected error. A page sent with status 200 counts as
    // "unauthorized", just like a real 401.
    const std::tuple<int, const char*, const char*> cases[] = {{401, R"({"error":"no"})", "unauthorized"},
                                                               {200, "<!DOCTYPE html>", "unauthorized"},
                                                               {500, "{}", "error - 500"}};
    for (const auto& [status, body, error] : cases) {
        Answer("GET /api/", status, body);
        const LoginModel login = AutoLogin();
        EXPECT_EQ(login.Status, LoginStatus::NONE);
        EXPECT_THAT(login.BackendError, StartsWith(error));
        EXPECT_THAT(GetProfile(), FieldsAre(false, _));
        EXPECT_THAT((Await<bool, HospitalModel>([&](auto done) { users.GetHospital("1", done); })),
                    FieldsAre(false, _));
    }
}

TEST_F(UserServiceTest, OnlyAFetchedProfileIsPosted) {
    Register();
    // This profile was built by hand, so the update is refused before any request is sent; posting
    // it would overwrite the stored record with blanks.
    EXPECT_FALSE(Update(UserProfileModel::From({.Nickname = "Blank"})));
    EXPECT_THAT(backend.Requests("POST /api/user/userprofile"), IsEmpty());

    UserProfile profile = std::get<1>(GetProfile()).ToProfile();
    // The word marks a page when a body starts that way, but inside a profile it is an ordinary
    // nickname and must survive both directions.
    profile.Nickname = "!DOCTYPE";
    EXPECT_TRUE(Update(UserProfileModel::From(profile)));
    const UserProfile stored = std::get<1>(GetProfile()).ToProfile();
    EXPECT_EQ(stored.Nickname, "!DOCTYPE");
    // The question was not touched, so changing one field must leave the rest of the record as it
    // was.
    EXPECT_EQ(stored.SecretQuestion, "Pet?");
}

TEST_F(UserServiceTest, AnAnswerForAPlayerWhoHasLeftIsAFailure) {
    LoginModel login = Register();
    backend.Inject({.Matching = "/userprofile", .Delay = 30s});
    const auto answer = Await<bool, UserProfileModel>([&](auto done) {
        users.GetUserProfile(done);
        // The request has to reach the portal before the logout, otherwise the test would cover a
        // query made without a player. The delay keeps its answer back until then.
        StepUntil([&] { return !backend.Requests("/userprofile").empty(); });
        users.Logout(login);
        backend.ClearFaults();
    });
    // The callback still comes, since Await depends on it, but it reports failure although the
    // portal had a profile to give.
    EXPECT_THAT(answer, FieldsAre(false, _));
}

TEST_F(UserServiceTest, ChecksCodesAndListsHospitals) {
    Register();
    const auto checkBrand = [&](const char* code) {
        return Await<bool, bool>([&](auto done) { users.CheckBrandCodeValidity(code, done); });
    };
    EXPECT_THAT(checkBrand("orrinvale"), FieldsAre(true, true));
    // Left raw in a query, the "&" would end the code at "orrinvale", which is valid; the second
    // value is false because the whole text is checked.
    EXPECT_THAT(checkBrand("orrinvale&x= #"), FieldsAre(true, false));
    EXPECT_THAT(Await<bool>([&](auto done) { users.CheckStudyCodeAvailability("BLOOM24", done); }), FieldsAre(true));
    EXPECT_THAT((Await<bool, std::vector<HospitalModel>>([&](auto done) { users.GetAllHospitals(done); })),
                FieldsAre(true, SizeIs(6)));
    backend.Stop();
    // The first value tells whether the portal answered, the second whether the code is valid, so
    // a dead portal gives false for both.
    EXPECT_THAT(checkBrand("orrinvale"), FieldsAre(false, false));
}

// Neither the status nor the letter case counts, only a body of exactly "true" that is not a page.
TEST_F(UserServiceTest, AChecksAnswerIsItsBodyWhateverItsStatus) {
    const std::tuple<int, const char*, bool> cases[] = {{200, "true", true},   {409, "true", true},
                                                        {500, "false", false}, {200, "True", false},
                                                        {200, " true", false}, {200, "<!DOCTYPE html>true", false}};
    for (const auto& [status, body, yes] : cases) {
        Answer("/user/userexists", status, body);
        EXPECT_THAT(Await<bool>([&](auto done) { users.CheckUserName("rosa", done); }), FieldsAre(yes)) << body;
        Answer("/user/studycode", status, body);
        EXPECT_THAT(Await<bool>([&](auto done) { users.CheckStudyCodeAvailability("BLOOM24", done); }), FieldsAre(yes))
            << body;
        Answer("/brand/codeActive", status, body);
        // The first value stays true even for a 500 with the body "false", because an answer did
        // arrive; only the second follows the body.
        EXPECT_THAT((Await<bool, bool>([&](auto done) { users.CheckBrandCodeValidity("orrinvale", done); })),
                    FieldsAre(true, yes))
            << status << " " << body;
    }
}

TEST_F(UserServiceTest, ResetsAPasswordByTheSecretQuestion) {
    Register();
    const auto reset = [&](const char* answer) {
        return Await<bool, std::string>([&](auto done) { users.ResetPassword("Rosa", "new one", answer, done); });
    };
    EXPECT_THAT((Await<bool, std::string>([&](auto done) { users.RequestSecretQuestion("Rosa", done); })),
                FieldsAre(true, "Pet?"));
    // On failure the string carries the reason to show to the player.
    EXPECT_THAT(reset("crumb"), FieldsAre(false, "The answer does not match"));
    // The answer is compared without regard to case, as the name is.
    EXPECT_THAT(reset("BISCUIT"), FieldsAre(true, _));
    EXPECT_EQ(Login("rosa", "new one").Status, LoginStatus::USER);
}

TEST_F(UserServiceTest, ADebugBuildLogsNoSecret) {
    PemberBuilderConfigurations::SetTemporaryParameter("debugBuild", "true");
    Register();
    const std::string token = BackendInfo::AppToken()->access_token;
    // One brace too many breaks the JSON but leaves the real token in the body, so logging the raw
    // answer on failure would give it away.
    backend.Inject({.Matching = "/connect/token", .Tamper = [](portal::Reply& reply) { reply.Body += "}"; }});
    EXPECT_EQ(Login().Status, LoginStatus::NONE);

    const std::string log =
        testing::PrintToString(TakeLog(LogLevel::Warning)) + testing::PrintToString(TakeLog(LogLevel::Info));
    // Proves that the failure was logged at all; without it the search below would pass on an
    // empty log.
    EXPECT_THAT(log, HasSubstr("START ERROR LOG LoginProcess deserialize failed"));
    // "iscuit" lacks its first letter so that it matches the secret answer with either a capital
    // or a small one.
    for (const std::string& secret : {token, BackendInfo::RegistrationCode(), std::string("access_token"),
                                      std::string("petals"), std::string("client_secret"), std::string("iscuit")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace wf
