#include <ctime>
#include <set>

#include "engine/render/picture.h"
#include "portal/photo_hunts.h"
#include "portal/portal_fixture.h"
#include "portal/secrets.h"

namespace wf {
namespace {

using nlohmann::json;

const std::string kFirstPage = "/api/feeds/multipleimages?feed=1&ImageOffset=0&ImageCountReturn=10";
const std::string kNextPage = "/api/feeds/multipleimages?feed=1&ImageOffset=10&ImageCountReturn=10";
const std::string kFeatured = "/api/feeds/featuredimages?offset=0&maxReturn=10";
const std::string kBillboard = "/api/billboard/images?offset=0&maxReturn=1&activeOnly=true";

std::string Day(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string Hunts(int fromDays, int toDays) {
    const std::time_t now = std::time(nullptr);
    return "/api/messaging/photohunts?startDate=" + Day(now + fromDays * 86400) +
           "&endDate=" + Day(now + toDays * 86400);
}

class SeededPortalTest : public PortalTest {
protected:
    SeededPortalTest() : PortalTest(kPortalSeed) {}
};

TEST_F(SeededPortalTest, ANewPlayerFindsALivingFeed) {
    const std::string ada = Register("ada");
    // The seed's captions have exclamation marks.
    for (const std::string& address : {kFirstPage, kNextPage, kFeatured}) {
        EXPECT_THAT(Send("GET", address, ada).Body, testing::Not(testing::HasSubstr("!"))) << address;
    }
    const json first = Get(kFirstPage, ada);
    ASSERT_EQ(first.size(), 10u);
    const json rest = Get(kNextPage, ada);
    EXPECT_FALSE(rest.empty());
    std::set<std::string> nicknames;
    int previous = std::numeric_limits<int>::max();
    for (const json& post : first) {
        EXPECT_LT(post.at("PicID").get<int>(), previous);
        previous = post.at("PicID");
        nicknames.insert(post.at("Nickname").get<std::string>());
        const auto picture = Picture::Decode(portal::FromBase64(post.at("Image").get<std::string>()).value());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 512);
        EXPECT_EQ(picture->Height(), 512);
        EXPECT_EQ(post.at("IsLiked"), false);
        EXPECT_EQ(post.at("OwnResponseEmoticonId"), -1);
    }
    EXPECT_EQ(nicknames.size(), 2u);
    // Nobody logs in as a seeded player.
    EXPECT_EQ(LogIn("juniperfinch", "").Status, 400);
    EXPECT_EQ(LogIn("juniperfinch").Status, 400);
    EXPECT_TRUE(std::ranges::any_of(first, [](const json& post) { return post.at("LikeCount") > 0; }));
    EXPECT_TRUE(std::ranges::any_of(first, [](const json& post) { return !post.at("Responses").empty(); }));

    const json featured = Get(kFeatured, ada);
    EXPECT_GE(featured.size(), 3u);
    for (const json& photo : featured) EXPECT_FALSE(photo.at("Nickname").get<std::string>().empty());

    const json billboards = Get(kBillboard, ada);
    ASSERT_EQ(billboards.size(), 1u);
    const auto poster = Picture::Decode(portal::FromBase64(billboards[0].at("image").get<std::string>()).value());
    ASSERT_TRUE(poster);
    EXPECT_LT(poster->Width(), poster->Height());

    // Past, running and coming hunts; the running one asks for a place in the city.
    const json hunts = Get(Hunts(-365, 365), ada);
    ASSERT_GE(hunts.size(), 3u);
    const std::string today = Day(std::time(nullptr));
    const auto running = std::ranges::find_if(hunts, [&](const json& hunt) {
        const auto start = portal::ParseDay(hunt.at("Date").get<std::string>().substr(0, 10)).value();
        return start <= portal::ParseDay(today).value() &&
               portal::ParseDay(today).value() <= start + std::chrono::days(hunt.at("Duration").get<int>());
    });
    ASSERT_NE(running, hunts.end());
    EXPECT_NE(running->at("LocationId"), -1);
    EXPECT_THAT(running->at("Date").get<std::string>(), testing::MatchesRegex("[0-9-]{10}T00:00:00"));
    for (const char* language : {"English", "Spanish", "German", "French", "Dutch"}) {
        EXPECT_FALSE(running->at("Descriptions").at(language).at("Title").get<std::string>().empty()) << language;
    }
    EXPECT_LT(Get(Hunts(0, 0), ada).size(), hunts.size());
    EXPECT_EQ(Send("GET", "/api/messaging/photohunts?startDate=2024-02-30&endDate=2025-01-01", ada).Status, 400);

    backend.AdvanceClock(std::chrono::days(400));
    const std::string later = Register("bea");
    EXPECT_EQ(Get(kBillboard, later), json::array());
    EXPECT_EQ(Get("/api/billboard/images?offset=0&maxReturn=1&activeOnly=false", later), billboards);
    backend.AdvanceClock(-std::chrono::days(400));

    // The seed is planted once, whatever the starts that follow.
    backend.Stop();
    backend.Start();
    EXPECT_EQ(Get(kFirstPage, ada), first);
    EXPECT_EQ(Get(kNextPage, ada), rest);
    EXPECT_EQ(Get(Hunts(-365, 365), ada), hunts);
}

TEST_F(PortalTest, ASeedThatCannotBePlantedLeavesNothingBehind) {
    const Path seed = Files::DataFolder() / "seed";
    std::filesystem::create_directories(seed);
    ASSERT_FALSE(Files::WriteAtomically(seed / "good.jpg", Picture(512, 512, kWhitePixel).EncodeJpeg(75)));
    ASSERT_FALSE(Files::WriteAtomically(seed / "small.jpg", Picture(64, 64, kWhitePixel).EncodeJpeg(75)));
    json plan = {{"name", "broken"},
                 {"players", {{{"userID", "kit"}, {"nickname", "Kit"}}}},
                 {"posts", {{{"by", "kit"}, {"picture", "good.jpg"}}, {{"by", "kit"}, {"picture", "small.jpg"}}}}};
    ASSERT_FALSE(Files::WriteAtomically(seed / "seed.json", plan.dump()));

    backend.Stop();
    backend.SetSeed(seed);
    backend.Start();
    const std::string ada = Register("ada");
    EXPECT_EQ(Send("GET", kFirstPage, ada).Body, "[]");
    EXPECT_EQ(Post("/api/user/userexists?UserID=kit").Body, "false");
    EXPECT_TRUE(Files::List(folder / "pictures").empty());
}

}  // namespace
}  // namespace wf
