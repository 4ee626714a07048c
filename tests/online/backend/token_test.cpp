#include "online/backend/token.h"

#include "engine/net/json.h"
#include "engine/platform/device.h"
#include "online/backend/backend_info.h"
#include "support/game/online_test.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

TEST(TokenTest, ReadsTheUserIdFromTheAccessToken) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"h.eyJzdWIiOiJhYiJ9.s", "ab"},
        {"h.eyJzdWIiOiJhYmMifQ.s", "abc"},
        {"h.eyJzdWIiOiI_Pz4-In0.s",
         "?"
         "?>>"},
        {"h.eyJzdWIiOjd9.s", std::nullopt},  // A number.
        {"eyJzdWIiOiJhYiJ9", std::nullopt},
        {"h.*.s", std::nullopt},
    };
    for (const auto& [accessToken, uid] : cases) EXPECT_EQ(Token{accessToken}.Uid(), uid) << accessToken;
}

using TokenCacheTest = EngineTest;

TEST_F(TokenCacheTest, OnlyThisDeviceAndThisUserCanReadIt) {
    EXPECT_FALSE(TokenCache::RestoreToken());
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

    const Token token{"h.eyJzdWIiOiJhYiJ9.s", 3600, "Bearer", "again", IsoTime{Clock::UtcNow()}, "rosa"};
    TokenCache::SaveToken(token);
    EXPECT_EQ(Json::Write(TokenCache::RestoreToken()), Json::Write(token));

    using enum std::filesystem::perms;
    const Path file = Files::DataFolder() / "Ak73J31aNpq";
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
    EXPECT_THAT(Files::Read(file).value(), Not(testing::HasSubstr("Bearer")));

    Device::Facts().Id = "another device";
    EXPECT_FALSE(TokenCache::RestoreToken());
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(StartsWith("Error when reading token cache:")));
}

class RefreshTest : public OnlineTest {
protected:
    using Header = std::optional<std::string>;

    void SetUp() override { RunOut(); }

    static void RunOut() {
        const Token token{"old", 3600, "Bearer", "again", IsoTime{Clock::UtcNow() - 1s}, "rosa"};
        BackendInfo::SetAppToken(token);
        TokenCache::SaveToken(token);
    }

    void Ask() {
        Routines::Start(*this, BackendInfo::GetAuthToken({this, [this](Header each) { headers.push_back(each); }}));
    }

    void AwaitHeaders(size_t count) {
        StepUntil([&] { return headers.size() == count; });
    }

    static constexpr const char* kFreshToken =
        R"({"access_token":"new","expires_in":7200,"token_type":"Bearer","refresh_token":"later"})";

    std::vector<Header> headers;
};

TEST_F(RefreshTest, WaitersShareOneRefreshWhichKeepsTheOldLifetime) {
    Answer("/connect/token", 200, kFreshToken);
    const DateTime before = Clock::UtcNow();
    Ask();
    Ask();
    AwaitHeaders(2);

    EXPECT_THAT(headers, ElementsAre("Bearer new", "Bearer new"));
    EXPECT_THAT(backend.Requests("/connect/token"), SizeIs(1));
    const Token cached = TokenCache::RestoreToken().value();
    EXPECT_EQ(cached.user_name, "rosa");
    EXPECT_GE(cached.expires_at->Utc, before + 3480s);
    EXPECT_LE(cached.expires_at->Utc, Clock::UtcNow() + 3480s);
}

TEST_F(RefreshTest, OnlyAnUnusableAnswerCostsTheCache) {
    Answer("/connect/token", 500, "");
    Ask();
    AwaitHeaders(1);
    EXPECT_TRUE(TokenCache::RestoreToken());

    RunOut();
    Answer("/connect/token", 200, R"({"access_token":"new"})");
    Ask();
    AwaitHeaders(2);
    EXPECT_FALSE(TokenCache::RestoreToken());
    EXPECT_THAT(headers, ElementsAre(std::nullopt, std::nullopt));
}

TEST_F(RefreshTest, ALogoutIsNotUndoneByARefreshUnderWay) {
    Answer("/connect/token", 200, kFreshToken);
    Ask();
    LoginModel login;
    users.Logout(login);
    StepUntil([&] { return !headers.empty() && !Http::Busy(); });

    EXPECT_THAT(headers, ElementsAre(std::nullopt));
    EXPECT_FALSE(BackendInfo::AppToken());
    EXPECT_FALSE(TokenCache::RestoreToken());
}

}  // namespace
}  // namespace wf
