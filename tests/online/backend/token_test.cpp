/*
 * Checks how an access token yields its user id, how TokenCache keeps a token on disk, and how an
 * expired token is refreshed for those who ask for a header. The cache tests look at the files in
 * the data folder directly, so they depend on their names, sizes and permissions. RefreshTest puts
 * the same expired token into BackendInfo and the cache, then compares the headers handed out with
 * what the cache holds afterwards.
 */
#include "online/backend/token.h"

#include "engine/net/crypto.h"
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
    // The middle parts of the first three are 16, 18 and 19 characters long, so decoding must do
    // without padding, and the third uses the URL-safe "_" and "-". A non-string id, missing dots
    // or a bad character give nullopt, not an empty string.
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

// Both names must match those that TokenCache uses, since the tests open the files themselves.
const Path kCacheFile = "Ak73J31aNpq";
const Path kSecretFile = "Ak73J31aNpq.key";

// Stamps the present time at each call, so comparing the JSON of two calls relies on the clock
// giving both the same time.
Token SomeToken() {
    return {"h.eyJzdWIiOiJhYiJ9.s", 3600, "Bearer", "again", IsoTime{Clock::UtcNow()}, "rosa"};
}

TEST_F(TokenCacheTest, OnlyTheOwnerOfTheSecretCanReadIt) {
    // Without a cache, reading yields nothing, warns of nothing and does not create a secret.
    EXPECT_FALSE(TokenCache::RestoreToken());
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
    EXPECT_FALSE(Files::Exists(Files::DataFolder() / kSecretFile));

    TokenCache::SaveToken(SomeToken());
    EXPECT_EQ(Json::Write(TokenCache::RestoreToken()), Json::Write(SomeToken()));

    using enum std::filesystem::perms;
    const Path file = Files::DataFolder() / kCacheFile;
    const Path secret = Files::DataFolder() / kSecretFile;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
    EXPECT_EQ(std::filesystem::status(secret).permissions(), owner_read | owner_write);
    EXPECT_EQ(std::filesystem::file_size(secret), 32u);
    // The token type would show in the file if the JSON were stored as plain text.
    EXPECT_THAT(Files::Read(file).value(), Not(testing::HasSubstr("Bearer")));

    // The device's id is no longer the key: anyone on the machine can work it out.
    Device::Facts().Id = "another device";
    EXPECT_TRUE(TokenCache::RestoreToken());

    // Neither a copy without the secret, nor a secret that others could read, opens it.
    for (const auto& spoil : std::initializer_list<std::function<void()>>{
             [&] { std::filesystem::permissions(secret, group_read, std::filesystem::perm_options::add); },
             [&] { std::filesystem::remove(secret); }}) {
        // Saved afresh for each case, because the one before has left a secret that no longer
        // opens the cache.
        TokenCache::SaveToken(SomeToken());
        spoil();
        EXPECT_FALSE(TokenCache::RestoreToken());
        // One warning per round: the list would hold two in the second round if taking the log did
        // not empty it.
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(StartsWith("Error when reading token cache:")));
    }

    // A new secret is made for the next token.
    TokenCache::SaveToken(SomeToken());
    EXPECT_TRUE(TokenCache::RestoreToken());
    EXPECT_EQ(std::filesystem::status(secret).permissions(), owner_read | owner_write);
}

TEST_F(TokenCacheTest, ACacheUnderTheDevicesKeyIsReadOnceAndThenKeptUnderTheSecret) {
    // The earlier form: DES-CBC, keyed by the first eight characters of the device's id.
    Device::Facts().Id = "0123456789abcdef0123456789abcdef";
    // The id's first eight characters serve as the initial vector and, after the XOR with the
    // mask, as the key: the first byte is 0x30 ^ 0x91 = 0xa1.
    const Des::Block initialVector{'0', '1', '2', '3', '4', '5', '6', '7'};
    Des::Block key = initialVector;
    const Des::Block mask{0x91, 0x2e, 0xd7, 0x48, 0x63, 0xba, 0x05, 0xfc};
    for (size_t i = 0; i < key.size(); ++i) key[i] ^= mask[i];
    const std::string old = Des::Encrypt(Json::Write(SomeToken()), key, initialVector).value();
    ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / kCacheFile, old, Files::Access::OwnerOnly));

    EXPECT_EQ(Json::Write(TokenCache::RestoreToken()), Json::Write(SomeToken()));
    const std::string now = Files::Read(Files::DataFolder() / kCacheFile).value();
    EXPECT_NE(now, old);
    EXPECT_FALSE(Des::Decrypt(now, key, initialVector) == Json::Write(SomeToken()));
    EXPECT_TRUE(Files::Exists(Files::DataFolder() / kSecretFile));
    EXPECT_EQ(Json::Write(TokenCache::RestoreToken()), Json::Write(SomeToken()));
    // The second read leaves the bytes as they were, so the conversion happens once.
    EXPECT_EQ(Files::Read(Files::DataFolder() / kCacheFile), now);
}

TEST_F(TokenCacheTest, AnOversizedCacheIsRefused) {
    ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / kCacheFile, std::string(1 << 20, 'x')));
    EXPECT_FALSE(TokenCache::RestoreToken());
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(testing::HasSubstr("larger than such a file can be")));
}

class RefreshTest : public OnlineTest {
protected:
    using Header = std::optional<std::string>;

    void SetUp() override { RunOut(); }

    // The token ran out a second ago, in memory and in the cache alike, so the next request for a
    // header has to refresh it.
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

    // Names no user and a lifetime of 7200 seconds; the old token has a user and 3600.
    static constexpr const char* kFreshToken =
        R"({"access_token":"new","expires_in":7200,"token_type":"Bearer","refresh_token":"later"})";

    std::vector<Header> headers;
};

TEST_F(RefreshTest, WaitersShareOneRefreshWhichKeepsTheOldLifetime) {
    Answer("/connect/token", 200, kFreshToken);
    const DateTime before = Clock::UtcNow();
    // Both ask before a frame is stepped, so the second finds the first one's refresh still under
    // way.
    Ask();
    Ask();
    AwaitHeaders(2);

    EXPECT_THAT(headers, ElementsAre("Bearer new", "Bearer new"));
    EXPECT_THAT(backend.Requests("/connect/token"), SizeIs(1));
    const Token cached = TokenCache::RestoreToken().value();
    EXPECT_EQ(cached.user_name, "rosa");
    // 3480 is the old 3600 seconds less 120. The answer's 7200 would put the expiry far beyond the
    // upper bound below.
    EXPECT_GE(cached.expires_at->Utc, before + 3480s);
    EXPECT_LE(cached.expires_at->Utc, Clock::UtcNow() + 3480s);
}

TEST_F(RefreshTest, OnlyAnUnusableAnswerCostsTheCache) {
    Answer("/connect/token", 500, "");
    Ask();
    AwaitHeaders(1);
    EXPECT_TRUE(TokenCache::RestoreToken());

    // The second half needs an expired token and a filled cache again, whatever the failed refresh
    // left behind.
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
    // Waiting for the header alone could end before the portal's answer is in, and it is that
    // answer which must not bring the token back.
    StepUntil([&] { return !headers.empty() && !Http::Busy(); });

    EXPECT_THAT(headers, ElementsAre(std::nullopt));
    EXPECT_FALSE(BackendInfo::AppToken());
    EXPECT_FALSE(TokenCache::RestoreToken());
}

}  // namespace
}  // namespace wf
