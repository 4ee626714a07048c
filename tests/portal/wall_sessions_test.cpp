/*
 * Sends HTTP requests to the portal's wall session address and checks the statuses, the JSON
 * answers, the lock rules and the stored picture. Players sign in through Join, and a wall comes
 * from Create, or from Start when its maker should also be connected. Requests then go through
 * Call, which hands back the raw reply, or through Answer, which also expects status 200 and
 * parses the body. A player must be connected to a wall before locking it or storing a picture,
 * while reading needs only a token. A test that moves the clock past a token's life has to log its
 * players in again.
 */
#include "portal/wall_sessions.h"

#include <ctime>

#include "engine/render/picture.h"
#include "portal/portal_fixture.h"
#include "portal/secrets.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using portal::Reply;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* kWall = "/api/wallsession";

/// A picture whose pixels tell it apart by its shade.
std::string Png(int width, int height, std::uint8_t shade = 90, PictureChannels channels = PictureChannels::Rgba) {
    // Red carries the shade, so pictures of one size but different shades encode to different
    // bytes. Green repeats every 256 columns because of the cast: in a picture 512 wide, column
    // 256 has green 0 again.
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.At(x, y) = {shade, static_cast<std::uint8_t>(x), 40, 255};
    }
    return picture.EncodePng(channels);
}

// The code stands in the body as well as in the address, and the two must agree: a body that names
// another wall is answered with 400.
std::string StoreBody(const std::string& code, const std::string& png) {
    return json{{"texture", portal::ToBase64(png)}, {"id", code}}.dump();
}

/// Seconds since 1970 of a lock time, read on this machine's wall clock as the game reads it.
std::time_t WallClockSeconds(const std::string& text) {
    std::tm local{};
    EXPECT_NE(strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local), nullptr) << text;
    // Minus one lets mktime work out whether summer time applies. The zero left by the initialiser
    // would claim standard time and put a summer result an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class WallSessionsTest : public PortalTest {
protected:
    struct Player {
        std::string Token;
        // The token's sub claim, which the lock answers give back as lockUserId.
        std::string Id;
    };

    Player Join(const std::string& name) { return Named(RegisterForToken(name)); }
    /// After the clock has moved past a token's hour.
    Player LogInAgain(const std::string& name) { return Named(json::parse(LogIn(name).Body)); }

    // The code goes into the address unescaped, so a test can pass an already escaped one such as
    // A%2FB.
    Reply Call(const std::string& method, const std::string& address, const std::string& code, const Player& player,
               const std::string& body = "") {
        return Send(method, std::string(kWall) + address + "?id=" + code, player.Token, body,
                    {{"Content-Type", "application/json"}});
    }
    // Parsing does not throw here: a body that is not JSON becomes a discarded value after the
    // status check has been reported. Reading a field of that value with at() then throws, which
    // ends the test.
    json Answer(const std::string& method, const std::string& address, const std::string& code, const Player& player,
                const std::string& body = "") {
        const Reply reply = Call(method, address, code, player, body);
        EXPECT_EQ(reply.Status, 200) << method << " " << address << ": " << reply.Body;
        return json::parse(reply.Body, nullptr, false);
    }

    // Making a wall does not put its maker in it: the user count is still 0 until a connect.
    std::string Create(const Player& player) {
        const json created = json::parse(Send("POST", kWall, player.Token).Body);
        EXPECT_EQ(created.at("result"), true);
        return created.at("id");
    }
    /// A new wall with its creator in it, as the game makes one.
    std::string Start(const Player& player) {
        const std::string code = Create(player);
        Answer("POST", "/connect", code, player);
        return code;
    }

    json LockStatus(const std::string& code, const Player& player) { return Answer("GET", "/lock", code, player); }
    // A lock held by somebody else is still a 200 answer, with result false. A player outside the
    // wall gets 403, so that case has to use Call instead.
    bool Lock(const std::string& code, const Player& player) {
        return Answer("POST", "/lock", code, player).at("result");
    }
    json Unlock(const std::string& code, const Player& player) { return Answer("POST", "/unlock", code, player); }
    Reply Store(const std::string& code, const Player& player, const std::string& png) {
        return Call("POST", "/texture", code, player, StoreBody(code, png));
    }
    // A wall without a picture answers with an empty texture, which decodes to an empty string;
    // tests compare with "" for that.
    std::optional<std::string> Load(const std::string& code, const Player& player) {
        const json loaded = Answer("GET", "/texture", code, player);
        EXPECT_EQ(loaded.at("id"), code);
        return portal::FromBase64(loaded.at("texture").get<std::string>());
    }
    std::int64_t Users(const std::string& code, const Player& player) {
        return Answer("GET", "/usercount", code, player).at("userCount");
    }

private:
    static Player Named(const json& token) {
        const std::string access = token.at("access_token");
        // Takes the part between the first and the last dot, where a JWT holds its claims. For
        // aa.bbb.cc the dots are at 2 and 6, so three characters from position 3 give bbb.
        const std::string claims = access.substr(access.find('.') + 1, access.rfind('.') - access.find('.') - 1);
        return {Bearer(token), json::parse(portal::FromBase64Url(claims).value()).at("sub")};
    }
};

TEST_F(WallSessionsTest, EveryWallAddressRefusesAMissingOrForgedToken) {
    const Player ada = Join("ada");
    const std::string code = Start(ada);
    // Keeps Ada's header and claims with the last dot and swaps only the signature, so a check
    // that merely read the claims would let it through.
    const std::string forged = ada.Token.substr(0, ada.Token.rfind('.') + 1) + "AAAA";
    std::vector<std::string> refused = {std::string(), forged};
    std::ranges::copy(ForgedTokens(RegisterForToken("bob"), ada.Token), std::back_inserter(refused));
    const std::string body = StoreBody(code, Png(8, 8));
    const struct {
        std::string Method, Address, Body;
    } addresses[] = {
        {"POST", "", ""},          {"DELETE", "", ""},         {"POST", "/connect", ""}, {"POST", "/disconnect", ""},
        {"GET", "/usercount", ""}, {"GET", "/lock", ""},       {"POST", "/lock", ""},    {"POST", "/unlock", ""},
        {"GET", "/texture", ""},   {"POST", "/texture", body},
    };
    for (const auto& address : addresses) {
        for (const std::string& token : refused) {
            // Only the token of a Player is sent, so the id can stay empty here.
            const Reply reply = Call(address.Method, address.Address, code, {token, ""}, address.Body);
            EXPECT_EQ(reply.Status, 401) << address.Method << " " << address.Address;
            EXPECT_TRUE(json::parse(reply.Body, nullptr, false).contains("error")) << reply.Body;
        }
    }
    // Nothing of it happened.
    EXPECT_EQ(Users(code, ada), 1);
    // Checked with Ada's good token: the refused calls included a lock, a stored picture, a
    // disconnect and a delete, and any of these would show in the count, the lock or the picture.
    EXPECT_EQ(LockStatus(code, ada).at("lock"), false);
    EXPECT_EQ(Load(code, ada), "");
}

TEST_F(WallSessionsTest, PlayersJoinWithTheCodeAndAreCountedOnce) {
    const Player ada = Join("ada");
    const Player bob = Join("bob");
    const std::string code = Create(ada);
    // The pattern must match the whole code. Z is outside the range, which lets another test use
    // ZZZZ as a code that no wall has.
    EXPECT_THAT(code, MatchesRegex("[A-Y]{4}"));
    EXPECT_NE(Create(ada), code);
    EXPECT_EQ(Users(code, ada), 0);

    EXPECT_EQ(Answer("POST", "/connect", code, ada),
              json::parse(R"({"result":true,"id":")" + code + R"(","userCount":1})"));
    // A code is the same code whatever its case; the answers name it as it was made.
    std::string lower = code;
    // Shifting by the distance between A and a is enough because the code was just shown to hold
    // capital letters only: C becomes c.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(Answer("POST", "/connect", lower, bob).at("id"), code);
    EXPECT_EQ(Users(code, bob), 2);
    EXPECT_EQ(Answer("GET", "/usercount", code, bob), json::parse(R"({"id":")" + code + R"(","userCount":2})"));

    // Bob's second wall of the same session: he leaves it only when both walls have left.
    EXPECT_EQ(Answer("POST", "/connect", code, bob).at("userCount"), 2);
    // The count is of players, not of connections. Bob connected twice, so his first disconnect
    // leaves it at 2 and his second brings it to 1.
    EXPECT_EQ(Answer("POST", "/disconnect", code, bob).at("userCount"), 2);
    EXPECT_EQ(Answer("POST", "/disconnect", code, bob),
              json::parse(R"({"result":true,"id":")" + code + R"(","userCount":1})"));
    // With no connection left to end, a further disconnect is still answered with 200, but with
    // result false, and the count does not drop again.
    EXPECT_EQ(Answer("POST", "/disconnect", code, bob).at("result"), false);
    EXPECT_EQ(Users(code, ada), 1);

    // A wall that someone still paints cannot be deleted; once everyone has left it goes, picture and all.
    ASSERT_EQ(Store(code, ada, Png(8, 8)).Status, 200);
    // Bob neither made this wall nor is in it any more. What decides is whether anyone is still
    // connected: 409 while Ada is, true once she has left.
    EXPECT_EQ(Call("DELETE", "", code, bob).Status, 409);
    EXPECT_EQ(Answer("POST", "/disconnect", code, ada).at("userCount"), 0);
    EXPECT_EQ(Call("DELETE", "", code, bob).Body, "true");
    EXPECT_EQ(Call("GET", "/lock", code, ada).Status, 404);
    EXPECT_TRUE(Files::List(folder / "pictures").empty());
}

TEST_F(WallSessionsTest, AnUnknownOrMalformedSessionIsNotFound) {
    const Player ada = Join("ada");
    const std::string code = Start(ada);
    // This must be a well-formed code that names no wall. Only one wall exists in this test, so
    // avoiding its own code is enough.
    const std::string other = code == "AAAA" ? "BBBB" : "AAAA";
    const std::string body = StoreBody(other, Png(8, 8));
    for (const std::string& id : {other, std::string("ZZZZ"), code + "A", std::string("A%2FB"), std::string("")}) {
        for (const auto& [method, address] : std::vector<std::pair<std::string, std::string>>{
                 {"DELETE", ""},
                 {"POST", "/connect"},
                 {"POST", "/disconnect"},
                 {"GET", "/usercount"},
                 {"GET", "/lock"},
                 {"POST", "/lock"},
                 {"POST", "/unlock"},
                 {"GET", "/texture"},
                 {"POST", "/texture"},
             }) {
            // The body names `other`, so for the remaining ids it disagrees with the address as
            // well. Expecting 404 and not 400 shows that the wall is looked up before the body is
            // judged.
            const Reply reply = Call(method, address, id, ada, method == "POST" && address == "/texture" ? body : "");
            EXPECT_EQ(reply.Status, 404) << method << " " << address << " " << id;
            EXPECT_TRUE(json::parse(reply.Body, nullptr, false).contains("error")) << reply.Body;
        }
    }
    // Leaving the id out altogether is a bad request, whereas an empty id above counts as a wall
    // not found.
    EXPECT_EQ(Send("GET", std::string(kWall) + "/lock", ada.Token).Status, 400);
    // The real wall is untouched, even by the calls whose id was its code with one letter added.
    EXPECT_EQ(Users(code, ada), 1);
}

TEST_F(WallSessionsTest, OnePlayerHoldsTheLockAndOnlyTheHolderReleasesIt) {
    const Player ada = Join("ada");
    const Player bob = Join("bob");
    const Player cy = Join("cy");
    const std::string code = Start(ada);
    Answer("POST", "/connect", code, bob);

    // Cy never connects, yet may read the lock. A wall never locked reports an empty holder and
    // the start of 1970.
    EXPECT_EQ(
        LockStatus(code, cy),
        json::parse(R"({"id":")" + code + R"(","lock":false,"lockUserId":"","lockTimestamp":"1970-01-01T00:00:00"})"));
    EXPECT_EQ(
        Answer("POST", "/unlock", code, bob),
        json::parse(R"({"id":")" + code + R"(","lock":false,"result":false,"lockTimestamp":"1970-01-01T00:00:00"})"));
    // Only a player in the wall may lock it or paint on it.
    EXPECT_EQ(Call("POST", "/lock", code, cy).Status, 403);
    EXPECT_EQ(Store(code, cy, Png(8, 8)).Status, 403);

    EXPECT_EQ(Answer("POST", "/lock", code, ada), json::parse(R"({"result":true,"id":")" + code + R"("})"));
    // The answer to a lock request carries no time, so the status is read separately and kept for
    // the comparisons below.
    const json locked = LockStatus(code, bob);
    EXPECT_EQ(locked.at("lock"), true);
    EXPECT_EQ(locked.at("lockUserId"), ada.Id);
    EXPECT_NEAR(WallClockSeconds(locked.at("lockTimestamp")), std::time(nullptr), 5);

    // Bob is kept out, and his requests leave Ada's lock and picture as they are.
    ASSERT_EQ(Store(code, ada, Png(16, 16, 1)).Status, 200);
    // Two kinds of refusal: a lock request loses politely, with 200 and result false, while
    // storing a picture against another's lock is a 409.
    EXPECT_FALSE(Lock(code, bob));
    EXPECT_EQ(Unlock(code, bob), json::parse(R"({"id":")" + code + R"(","lock":true,"result":false,"lockTimestamp":")" +
                                             locked.at("lockTimestamp").get<std::string>() + R"("})"));
    const Reply stored = Store(code, bob, Png(16, 16, 2));
    EXPECT_EQ(stored.Status, 409);
    EXPECT_TRUE(json::parse(stored.Body).contains("error"));
    EXPECT_EQ(Answer("POST", "/disconnect", code, bob).at("userCount"), 1);
    // Bob has just left the wall, and a leaving player must release only his own lock. Comparing
    // the whole status covers the holder and the time together.
    EXPECT_EQ(LockStatus(code, cy), locked);
    // Bob is no longer connected, so this also shows that loading the picture needs no place in
    // the wall.
    EXPECT_EQ(Load(code, bob), Png(16, 16, 1));

    // Locking again renews the lock; unlocking keeps the holder's name and gives a time later than the lock's.
    EXPECT_TRUE(Lock(code, ada));
    const std::string relocked = LockStatus(code, bob).at("lockTimestamp");
    // The times are written from year down to second with padded fields, so text order is time
    // order: 09:59:59 sorts before 10:00:00. The new time must be strictly later, although the two
    // locks come only moments apart.
    EXPECT_GT(relocked, locked.at("lockTimestamp").get<std::string>());
    const json unlocked = Unlock(code, ada);
    EXPECT_EQ(unlocked.at("lock"), false);
    EXPECT_EQ(unlocked.at("result"), true);
    EXPECT_GT(unlocked.at("lockTimestamp").get<std::string>(), relocked);
    EXPECT_EQ(
        LockStatus(code, bob),
        json({{"id", code}, {"lock", false}, {"lockUserId", ada.Id}, {"lockTimestamp", unlocked.at("lockTimestamp")}}));
    // Unlocking twice is harmless for the last holder: the second answer repeats the first, with
    // result true and the same time.
    EXPECT_EQ(Unlock(code, ada), unlocked);

    // Bob left further up, and only a connected player may lock, so he has to join again first.
    Answer("POST", "/connect", code, bob);
    EXPECT_TRUE(Lock(code, bob));
    EXPECT_FALSE(Lock(code, ada));
    EXPECT_EQ(Store(code, bob, Png(16, 16, 2)).Status, 200);
    // A player who leaves the wall gives up the lock with it.
    Answer("POST", "/disconnect", code, bob);
    EXPECT_EQ(LockStatus(code, ada).at("lock"), false);
    EXPECT_TRUE(Lock(code, ada));
    // The picture outlives its painter's stay: Bob's store remains after he has left and Ada has
    // taken the lock.
    EXPECT_EQ(Load(code, ada), Png(16, 16, 2));
}

TEST_F(WallSessionsTest, ALockADayOldGoesToTheNextPlayer) {
    Player ada = Join("ada");
    Player bob = Join("bob");
    const std::string code = Start(ada);
    Answer("POST", "/connect", code, bob);
    ASSERT_TRUE(Lock(code, ada));
    const json locked = LockStatus(code, bob);

    // One minute short of a day, so the lock must still hold. Real time also passes during the
    // test, and the minute leaves room for it.
    backend.AdvanceClock(24h - 1min);
    // The new tokens belong to the same players. Nobody connects again, and Bob's store below is
    // refused for the lock with 409, not with 403 as for a stranger.
    ada = LogInAgain("ada");
    bob = LogInAgain("bob");
    EXPECT_FALSE(Lock(code, bob));
    EXPECT_EQ(Store(code, bob, Png(8, 8)).Status, 409);
    EXPECT_EQ(LockStatus(code, bob), locked);

    // This brings the lock's age to the full 24 hours. Ada never unlocked it; Bob's request alone
    // takes it over.
    backend.AdvanceClock(1min);
    EXPECT_TRUE(Lock(code, bob));
    const json taken = LockStatus(code, ada);
    EXPECT_EQ(taken.at("lockUserId"), bob.Id);
    EXPECT_NE(taken.at("lockTimestamp"), locked.at("lockTimestamp"));
    // Ada, back after a day, finds the wall in Bob's hands.
    EXPECT_EQ(Store(code, ada, Png(8, 8)).Status, 409);
    EXPECT_EQ(Unlock(code, ada).at("result"), false);
    EXPECT_EQ(LockStatus(code, ada), taken);
}

TEST_F(WallSessionsTest, TheWallsPictureIsAFileAndOnlyAWholePngOfAWallsSizeIsKept) {
    const Player ada = Join("ada");
    const std::string code = Start(ada);
    EXPECT_EQ(Load(code, ada), "");

    // Both sides must be powers of two from 4 to 512: the cases here refuse 2, 500 and 1024 and
    // accept 4 and 512.
    const std::string good = Png(512, 256, 7);
    ASSERT_EQ(Store(code, ada, good).Body, "true");
    EXPECT_EQ(Files::Read(folder / "pictures" / ("wall-" + code + ".png")), good);
    EXPECT_EQ(Load(code, ada), good);

    std::string cutShort = good;
    cutShort.resize(good.size() / 2);
    // The last chunk, which marks the end of the file.
    const std::string withoutEnd = good.substr(0, good.size() - 12);
    std::string scrambled = good;
    // A PNG's signature and header chunk take up the first 33 bytes, so damage from byte 100
    // leaves the file recognisable as a PNG. That is why it is answered with 400 and not with 415.
    std::fill(scrambled.begin() + 100, scrambled.begin() + 140, '\x5a');
    // The zeros alone reach the limit, and the valid small picture in front takes the whole over
    // it, so only the length can be at fault.
    const std::string padded = Png(8, 8) + std::string(portal::WallSessions::kMaxPictureBytes, '\0');
    // A merge patch removes a field whose new value is null, so the cases with nullptr send a body
    // without that field.
    const auto body = [&](json changes) {
        json request = json::parse(StoreBody(code, Png(8, 8)));
        request.merge_patch(changes);
        return request.dump();
    };
    // Data that does not begin as a PNG gets 415, a PNG that is broken or of a wrong size gets
    // 400, and too many bytes get 413. The enormous case is no PNG either, yet expects 413, so
    // length is judged before type.
    const struct {
        std::string Name, Body;
        int Status;
    } cases[] = {
        {"cut short", StoreBody(code, cutShort), 400},
        {"without its end", StoreBody(code, withoutEnd), 400},
        {"scrambled", StoreBody(code, scrambled), 400},
        {"a JPEG", StoreBody(code, Picture(64, 64, kWhitePixel).EncodeJpeg(75)), 415},
        {"empty", StoreBody(code, ""), 415},
        {"not a power of two", StoreBody(code, Png(500, 512)), 400},
        {"too small", StoreBody(code, Png(2, 8)), 400},
        {"too wide", StoreBody(code, Png(1024, 4)), 400},
        {"too long", StoreBody(code, padded), 413},
        {"enormous", StoreBody(code, std::string(4 << 20, 'x')), 413},
        {"not Base64", body({{"texture", "iVBOR*w0"}}), 400},
        {"no picture", body({{"texture", nullptr}}), 400},
        {"another wall's id", body({{"id", code == "AAAA" ? "BBBB" : "AAAA"}}), 400},
        {"no id", body({{"id", nullptr}}), 400},
        {"not JSON", "{\"texture\":", 400},
    };
    for (const auto& test : cases) {
        const Reply reply = Call("POST", "/texture", code, ada, test.Body);
        EXPECT_EQ(reply.Status, test.Status) << test.Name;
        EXPECT_TRUE(json::parse(reply.Body, nullptr, false).contains("error")) << test.Name << ": " << reply.Body;
    }
    // None of the refused bodies may have replaced or damaged the picture stored before them.
    EXPECT_EQ(Load(code, ada), good);

    for (const std::string& png : {Png(4, 512, 1, PictureChannels::Rgb), Png(512, 512, 2), Png(64, 8, 3)}) {
        EXPECT_EQ(Store(code, ada, png).Status, 200);
        EXPECT_EQ(Load(code, ada), png);
    }
    ASSERT_TRUE(Lock(code, ada));
    const json locked = LockStatus(code, ada);
    // Picture, lock and Ada's place in the wall must all survive a restart, and her token must
    // still be accepted after it.
    backend.Stop();
    backend.Start();
    EXPECT_EQ(Load(code, ada), Png(64, 8, 3));
    EXPECT_EQ(LockStatus(code, ada), locked);
    EXPECT_EQ(Users(code, ada), 1);
}

}  // namespace
}  // namespace wf
