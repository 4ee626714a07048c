#include "portal/database.h"
#include "portal/portal_fixture.h"
#include "portal/secrets.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using portal::Reply;
using testing::HasSubstr;
using testing::Not;

TEST_F(PortalTest, RegistersANameOnceAndOnlyWithTheCode) {
    EXPECT_EQ(Post("/api/user/userexists?UserID=ada").Body, "false");
    json forged = Registration("ada");
    forged["authorizationCode"] = "guess";
    EXPECT_EQ(Post("/api/user/createuser", forged.dump()).Status, 401);

    EXPECT_EQ(Get(kProfile, Register("ada")).at("defaultFeed"), "1");
    EXPECT_EQ(Post("/api/user/userexists?UserID=ada").Body, "true");
    EXPECT_EQ(Post("/api/user/userexists?UserID=x%27%20OR%201=1--").Body, "false");

    const Reply again = Post("/api/user/createuser", Registration("ADA").dump());
    EXPECT_EQ(again.Status, 409);
    EXPECT_THAT(again.Body, Not(HasSubstr("token")));
}

TEST_F(PortalTest, AGoodTokenAnswerNeverReadsAsARefusal) {
    Register("passworderror");
    const Reply good = LogIn("passworderror");
    EXPECT_THAT(good.Body, testing::AllOf(Not(HasSubstr("password")), Not(HasSubstr("error"))));

    const json token = json::parse(good.Body);
    const std::string access = token.at("access_token");
    const std::string claims = access.substr(access.find('.') + 1, access.rfind('.') - access.find('.') - 1);
    EXPECT_TRUE(json::parse(portal::FromBase64Url(claims).value()).at("sub").is_string());
    EXPECT_EQ(token.at("expires_in"), 3600);
    EXPECT_TRUE(token.at("refresh_token").is_string());

    EXPECT_THAT(LogIn("passworderror", "wrong").Body, HasSubstr("error"));
    EXPECT_THAT(LogIn("nobody").Body, HasSubstr("error"));
    EXPECT_EQ(Post("/connect/token", "client_id=bcmobileuser&client_secret=no&grant_type=password").Status, 401);
}

TEST_F(PortalTest, TokensExpireRefreshAndCannotBeForged) {
    const json token = RegisterForToken("ada");
    const std::string refresh = token.at("refresh_token");
    const std::string other = Register("bob");
    const std::string spliced = other.substr(0, other.rfind('.')) + Bearer(token).substr(Bearer(token).rfind('.'));
    for (const std::string& bad : {spliced, "Bearer " + refresh, std::string("Bearer .."), std::string()}) {
        for (const std::string& path :
             {kProfile, kSave, kSaveTime, std::string("/api/hospital"), std::string("/api/user/likes")}) {
            EXPECT_EQ(Send("GET", path, bad).Status, 401) << path;
        }
    }
    EXPECT_EQ(Refresh(token.at("access_token")).Status, 400);

    // Nor does any of them change Ada's profile or save in her name.
    const std::string ada = Bearer(token);
    Upload(ada, "diary");
    const json profile = Get(kProfile, ada);
    std::vector<std::string> forged = ForgedTokens(RegisterForToken("cy"), ada);
    forged.push_back(spliced);
    for (const std::string& bad : forged) {
        EXPECT_EQ(Send("POST", kProfile, bad, R"({"nickname":"Taken"})").Status, 401);
        for (const char* method : {"PUT", "POST", "DELETE"}) EXPECT_EQ(Send(method, kSave, bad).Status, 401) << method;
    }
    EXPECT_EQ(Get(kProfile, ada), profile);
    EXPECT_EQ(Download(ada), "diary");

    backend.AdvanceClock(1h);
    EXPECT_EQ(Send("GET", kProfile, Bearer(token)).Status, 401);
    const json renewed = json::parse(Refresh(refresh).Body);
    EXPECT_TRUE(renewed.at("refresh_token").is_string());
    EXPECT_EQ(Send("GET", kProfile, Bearer(renewed)).Status, 200);

    backend.AdvanceClock(90 * 24h);
    EXPECT_EQ(Refresh(refresh).Status, 400);
}

TEST_F(PortalTest, ANullProfileFieldIsUnchangedAndNoNicknameLooksLikeHtml) {
    const std::string ada = Register("ada");
    const std::string bob = Register("bob");
    EXPECT_EQ(Send("POST", kProfile, ada, R"({"nickname":"!DOCTYPE","studyCode":"BLOOM24","playerTitle":3})").Body,
              "true");
    EXPECT_EQ(Send("POST", kProfile, ada, R"({"nickname":null,"studyCode":"","playerTitle":null})").Body, "true");
    EXPECT_EQ(Send("POST", kProfile, ada, R"({"nickname":"half","playerTitle":"x"})").Status, 400);

    const std::string text = Send("GET", kProfile, ada).Body;
    EXPECT_THAT(text, Not(HasSubstr("!DOCTYPE")));
    const json profile = json::parse(text);
    EXPECT_EQ(profile.at("nickname"), "!DOCTYPE");
    EXPECT_EQ(profile.at("studyCode"), "");
    EXPECT_EQ(profile.at("playerTitle"), 3);
    EXPECT_TRUE(profile.at("passwordRecoveryAnswer").is_null());
    EXPECT_EQ(Get(kProfile, bob).at("nickname"), "");
}

TEST_F(PortalTest, TheSecretAnswerResetsThePasswordAndEndsOldLogins) {
    const json token = RegisterForToken("ada");
    Send("POST", kProfile, Bearer(token), R"({"passwordRecoveryAnswer":""})");
    const auto reset = [&](const std::string& answer) {
        return json::parse(
            Post("/api/user/resetpassword", "UserName=ada&NewPassword=fresh123&PasswordAnswer=" + answer).Body);
    };

    EXPECT_THAT(Post("/api/user/recoveryquestion", "UserName=bob").Body, HasSubstr("not found"));
    EXPECT_EQ(Post("/api/user/recoveryquestion", "UserName=ada").Body, R"({"sucess":true,"message":"First pet?"})");
    EXPECT_THAT(reset("").at("message"), HasSubstr("not match"));
    EXPECT_EQ(LogIn("ada").Status, 200);

    EXPECT_EQ(reset("biscuit").at("sucess"), true);
    EXPECT_EQ(LogIn("ada").Status, 400);
    EXPECT_EQ(LogIn("ada", "fresh123").Status, 200);
    EXPECT_EQ(Send("GET", kProfile, Bearer(token)).Status, 401);
    EXPECT_EQ(Refresh(token.at("refresh_token")).Status, 400);
}

TEST_F(PortalTest, ShipsHospitalsAndCodes) {
    const std::string ada = Register("ada");
    const json hospitals = Get("/api/hospital", ada);
    ASSERT_GT(hospitals.size(), 2u);
    EXPECT_EQ(Get("/api/hospital?id=" + hospitals[1].at("id").get<std::string>(), ada), hospitals[1]);
    EXPECT_EQ(Send("GET", "/api/hospital?id=loading", ada).Status, 404);

    EXPECT_EQ(Post("/api/user/studycode?Code=bloom24").Body, "true");
    EXPECT_EQ(Post("/api/user/studycode?Code=").Body, "false");
    EXPECT_EQ(Post("/api/brand/codeActive?code=orrinvale").Body, "true");
    EXPECT_EQ(Post("/api/brand/codeActive?code=tumblequay").Body, "true");
    EXPECT_EQ(Post("/api/brand/codeActive?code=dutch").Body, "false");
}

TEST_F(PortalTest, ASaveAndItsTimeChangeOnlyOnCommit) {
    const std::string ada = Register("ada");
    EXPECT_EQ(Send("GET", kSaveTime, ada).Status, 404);
    const std::string first("<!DOCTYPE\0\xff", 11);
    const std::string firstTime = Upload(ada, first);
    EXPECT_THAT(firstTime, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"));

    const std::string address = Send("PUT", kSave, ada).Body;
    EXPECT_THAT(address, testing::MatchesRegex("http://[^[:space:]\"]+"));
    EXPECT_EQ(Send("POST", kSave, ada).Status, 409);
    const std::string second(3 << 20, 'x');
    EXPECT_EQ(Send("PUT", address, "", second).Status, 201);
    EXPECT_EQ(Download(ada), first);
    EXPECT_EQ(Send("GET", kSaveTime, ada).Body, firstTime);

    const std::string secondTime = Send("POST", kSave, ada).Body;
    EXPECT_GT(secondTime, firstTime);
    EXPECT_EQ(Get(kSave, ada).at("timestamp"), secondTime);
    EXPECT_EQ(Send("PUT", address, "", "too late").Status, 404);
    EXPECT_TRUE(Download(ada) == second);

    EXPECT_EQ(Send("DELETE", kSave, ada).Status, 200);
    EXPECT_EQ(Send("GET", kSave, ada).Status, 404);
}

TEST_F(PortalTest, ASaveIsReachedOnlyByItsOwnerAndItsSignedAddress) {
    const std::string ada = Register("ada");
    const std::string bob = Register("bob");
    Upload(ada, "diary");
    EXPECT_EQ(Send("GET", kSave, bob).Status, 404);
    EXPECT_EQ(Send("DELETE", kSave, bob).Status, 404);

    Upload(bob, "other");
    const std::string address = Get(kSave, ada).at("downloadUrl");
    const std::string bobs = Get(kSave, bob).at("downloadUrl");
    EXPECT_EQ(Send("GET", address.substr(0, address.find('?')) + bobs.substr(bobs.find('?'))).Status, 403);
    EXPECT_EQ(Send("PUT", address, "", "defaced").Status, 403);
    EXPECT_EQ(Send("GET", address).Body, "diary");
    backend.AdvanceClock(10min);
    EXPECT_EQ(Send("GET", address).Status, 403);
}

TEST_F(PortalTest, DataSurvivesARestartAndHoldsNoSecretInTheClear) {
    const std::string ada = Register("ada");
    Upload(ada, "diary");
    backend.Stop();
    EXPECT_EQ(Send("GET", "/reachability").Status, 0);
    for (const Path& file : Files::List(folder)) {
        const std::string bytes = Files::Read(file).value();
        EXPECT_EQ(bytes.find("sun flower"), std::string::npos);
        EXPECT_EQ(bytes.find("biscuit"), std::string::npos);
    }

    backend.Start();
    EXPECT_EQ(Download(ada), "diary");
    EXPECT_EQ(LogIn("ada").Status, 200);
}

TEST_F(PortalTest, TheEventHubKeepsEntriesThatCarryItsToken) {
    const std::string entry = R"({"Category":"user","Subcategory":"login","data":{"userId":"7","studyCode":null}})";
    const std::string token = backend.EventHubToken();
    std::string extended = token;
    extended.insert(extended.find("&se=") + 4, "1");
    EXPECT_EQ(Send("POST", kEvents, "", entry).Status, 401);
    EXPECT_EQ(Send("POST", kEvents, extended, entry).Status, 401);
    // Many signatures, so that every Base64 digit has its turn.
    for (int i = 0; i < 30; ++i, backend.AdvanceClock(1s)) {
        EXPECT_EQ(Send("POST", kEvents, backend.EventHubToken(), "{}").Status, 400);
    }
    EXPECT_EQ(Send("POST", kEvents, token, entry).Status, 201);

    portal::Database database(folder / "portal.db");
    portal::Rows events = database.Query("SELECT data FROM events");
    ASSERT_TRUE(events.Next());
    EXPECT_EQ(events.Text(0), R"({"userId":"7","studyCode":null})");
    EXPECT_FALSE(events.Next());
}

TEST_F(PortalTest, MalformedRequestsGetAPlainRefusal) {
    const std::string create = "/api/user/createuser";
    const struct {
        std::string Method, Target, Body;
        int Status;
        httplib::Headers Headers;
    } cases[] = {
        {"GET", "/", "", 404},
        {"GET", create, "", 405},
        {"POST", create, "", 400},
        {"POST", create, "[1]", 400},
        {"POST", create, "{\"userID\":\"\xff\"}", 400},
        {"POST", create, R"({"authorizationCode":7})", 400},
        {"POST", create, std::string(20000, '['), 400},
        {"POST", create, Registration("../ada").dump(), 400},
        {"POST", create, std::string(100000, ' '), 413},
        {"POST", create, "", 413, {{"Content-Length", "999999999999"}}},
        {"POST", create, "", 415, {{"Content-Type", "multipart/form-data; boundary=x"}}},
        {"POST", "/api/user/userexists", "", 400},
        {"POST", "/connect/token", "client_id=%z", 400},
        {"GET", "/blob/x?expires=99999999999999999999&signature=", "", 400},
    };
    for (const auto& test : cases) {
        const Reply reply = Send(test.Method, test.Target, "", test.Body, test.Headers);
        EXPECT_EQ(reply.Status, test.Status) << test.Target << " " << test.Body.substr(0, 40);
        EXPECT_TRUE(json::accept(reply.Body)) << reply.Body;
    }
}

TEST_F(PortalTest, APortInUseIsRefused) {
    const portal::Server first(nullptr, 0);
    EXPECT_THROW(portal::Server(nullptr, first.Port()), std::runtime_error);
}

}  // namespace
}  // namespace wf
