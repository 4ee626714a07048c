/*
 * Checks the online feed service against a test backend: what it sends, how it reads answers and
 * when it refuses to ask. Some tests lay down a canned reply and compare the parsed result, while
 * the last one lets the backend keep real posts for two players. The fixture registers a player
 * first, and its helpers read `login` at the time of the call, so a test changes player or status
 * by assigning to that field. The rules of success differ by operation: feeds and favourites go by
 * the body, whereas responses also need a good status.
 */
#include "phone/photos/online_photo_feed_service.h"

#include <fmt/format.h>

#include "engine/net/crypto.h"
#include "engine/render/texture.h"
#include "online/backend/backend_info.h"
#include "support/game/online_test.h"

namespace wf {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;
using testing::SizeIs;

std::string Picture64(int width, int height) {
    return Base64::Encode(Picture(width, height, kWhitePixel).EncodePng());
}

/// One post of a feed answer; `extra` goes in before the closing brace.
std::string PostJson(int id, const std::string& name, const std::string& extra = "") {
    // The name goes in unescaped, so a caption with a line break must be passed as the JSON
    // escape. Doubled braces are how fmt writes a single one. The 3 × 2 picture can be told by its
    // size from the 1 × 1 picture that replaces an oversized one.
    return fmt::format(R"({{"PicID":{},"Name":"{}","Image":"{}","Nickname":"ines","LikeCount":2{}}})", id, name,
                       Picture64(3, 2), extra);
}

class PhotoFeedServiceTest : public OnlineTest {
public:
    PhotoFeedServiceTest() { login = Register(); }

    /// As `Await`, for operations that may also answer inside the call.
    template <class... Results, class Start>
    std::tuple<Results...> Result(Start start) {
        // The optional tells "not answered yet" from an answer of false or null. The callback
        // fills it either inside `start` or while time is stepped; in the first case the condition
        // already holds when the wait begins. Without an answer, value() throws rather than
        // handing back invented results.
        std::optional<std::tuple<Results...>> results;
        start(Callback<Results...>(this, [&](Results... values) { results.emplace(values...); }));
        StepUntil([&] { return results.has_value(); });
        return results.value();
    }

    auto Feed(int feedID = BackendInfo::DEFAULT_FEED_ID) {
        // Uses the overload without a page, which asks for the first ten posts: offset 0, count
        // 10.
        return Result<bool, PhotoPosts>([&](auto done) { feeds.LoadFeed(login, feedID, done); });
    }
    bool Like(int picID = 7) {
        return std::get<0>(Result<bool>([&](auto done) { feeds.Like(login, picID, done); }));
    }
    auto Billboard() {
        return Result<bool, std::shared_ptr<Texture>>([&](auto done) { feeds.LoadBillboards(login, done); });
    }
    // Matches by path, so the registration done by the fixture does not count. Billboards have an
    // address of their own outside this one and must be looked up separately.
    std::vector<portal::Request> Sent() { return backend.Requests("/api/feeds"); }

    OnlinePhotoFeedService feeds;
    LoginModel login;
};

TEST_F(PhotoFeedServiceTest, AGuestIsRefusedAtOnceButAnOfflinePlayerMayFavourite) {
    const std::shared_ptr<PhotoPostModel> photo = std::make_shared<PhotoPostModel>();
    LoginModel guest{.Status = LoginStatus::GUEST};
    // Starts empty, so a callback that has not run inside the call fails the comparison just as a
    // wrong result would.
    std::optional<std::tuple<bool, int>> posted;
    feeds.Post(guest, photo, {this, [&](bool success, int id) { posted.emplace(success, id); }});
    EXPECT_EQ(posted, std::tuple(false, 0));
    std::optional<bool> loaded;
    // This feed has to be asked first: the two callbacks after it read `*loaded`, which holds a
    // value only once this one has answered inside its call.
    feeds.LoadFeed(guest, 1, {this, [&](bool success, PhotoPosts posts) { loaded = success || !posts.empty(); }});
    feeds.LoadHospitalFeed(guest, 1, 0, 10, {this, [&](bool success, PhotoPosts) { loaded = *loaded || success; }});
    feeds.LoadLikedImageFeed(guest, 1, 0, 10, {this, [&](bool success, PhotoPosts) { loaded = *loaded || success; }});
    EXPECT_EQ(loaded, false);
    std::optional<bool> liked;
    feeds.Like(guest, 7, {this, [&](bool success) { liked = success; }});
    EXPECT_EQ(liked, false);
    // Gives a request that was merely put off time to go out before the list is checked.
    Step(5);
    EXPECT_THAT(Sent(), IsEmpty());

    // The same player as before, now merely offline: the favourite is sent, but the feed is
    // refused without a request, so the count stays at 1.
    login.Status = LoginStatus::USER_OFFLINE;
    Answer("/likeimage", 200, "true");
    EXPECT_TRUE(Like());
    EXPECT_THAT(Sent(), SizeIs(1));
    // A feed needs the player online.
    EXPECT_THAT(Feed(), FieldsAre(false, IsEmpty()));
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(PhotoFeedServiceTest, EachOperationAsksItsOwnAddressWithTheToken) {
    backend.ClearFaults();
    // One reply serves all the addresses. What the service makes of "[]" does not matter here,
    // since the adapters below drop the results and pass on just the fact that an answer came.
    backend.Inject({.Matching = "/api/", .Reply = portal::Reply{200, "[]"}});
    const auto photo = std::make_shared<PhotoPostModel>(PhotoPostModel{.Id = 42});
    struct Case {
        // Takes a bare callback so that operations with different result types fit in one table.
        std::function<void(Callback<>)> call;
        const char* request;
        const char* query;
    };
    // Captures `done` by value, because the adapter may be called after this lambda has returned.
    const auto either = [](Callback<> done) { return Callback<bool>::Unowned([done](bool) { done(); }); };
    const auto list = [](Callback<> done) {
        return Callback<bool, PhotoPosts>::Unowned([done](bool, PhotoPosts) { done(); });
    };
    // Each row pairs a call with the method and path it must use and its exact query, including
    // the order of the parameters. The first row leaves out the page and gets offset 0 and count
    // 10; the second passes 10 and 10 and finds both in the query.
    const Case cases[] = {
        {[&](Callback<> done) { feeds.LoadFeed(login, BackendInfo::PERSONAL_FEED_ID, list(done)); },
         "GET /api/feeds/multipleimages", "feed=-1&ImageOffset=0&ImageCountReturn=10"},
        {[&](Callback<> done) { feeds.LoadFeed(login, 1, 10, 10, list(done)); }, "GET /api/feeds/multipleimages",
         "feed=1&ImageOffset=10&ImageCountReturn=10"},
        {[&](Callback<> done) { feeds.LoadHospitalFeed(login, 1, 0, 10, list(done)); }, "GET /api/feeds/hospitalimages",
         "feed=1&ImageOffset=0&ImageCountReturn=10"},
        {[&](Callback<> done) { feeds.LoadLikedImageFeed(login, 1, 20, 5, list(done)); }, "GET /api/feeds/likedimages",
         "feed=1&ImageOffset=20&ImageCountReturn=5"},
        {[&](Callback<> done) {
             // The 5 and 3 given here do not appear in the query, which asks for offset 0 and at
             // most 10.
             feeds.LoadFeaturedFeed(login, 5, 3,
                                    Callback<bool, std::vector<FeaturePhotoModel>>::Unowned(
                                        [done](bool, std::vector<FeaturePhotoModel>) { done(); }));
         },
         "GET /api/feeds/featuredimages", "offset=0&maxReturn=10"},
        {[&](Callback<> done) {
             // The picture id comes before the feed id in the call, but after it in the query: 9,
             // 1 becomes feed=1&id=9.
             feeds.LoadSingleImage(login, 9, 1,
                                   Callback<bool, std::shared_ptr<PhotoPostModel>>::Unowned(
                                       [done](bool, std::shared_ptr<PhotoPostModel>) { done(); }));
         },
         "GET /api/feeds/singleimage", "feed=1&id=9"},
        {[&](Callback<> done) {
             feeds.LoadBillboards(login, Callback<bool, std::shared_ptr<Texture>>::Unowned(
                                             [done](bool, std::shared_ptr<Texture>) { done(); }));
         },
         "GET /api/billboard/images", "offset=0&maxReturn=1&activeOnly=true"},
        {[&](Callback<> done) { feeds.Like(login, 7, either(done)); }, "POST /api/feeds/likeimage", "feed=1&picID=7"},
        {[&](Callback<> done) { feeds.DeleteResponse(photo, either(done)); }, "DELETE /api/feeds/imageresponse",
         "feed=1&picID=42"},
        {[&](Callback<> done) { feeds.AddOrUpdateResponse(photo, 3, either(done)); }, "POST /api/feeds/imageresponse",
         ""},
    };
    for (const Case& each : cases) {
        // Two rows share the multipleimages address, so the check is for one request more than
        // before rather than for one in total.
        const size_t before = backend.Requests(each.request).size();
        Result<>([&](Callback<> done) { each.call(done); });
        const std::vector<portal::Request> sent = backend.Requests(each.request);
        ASSERT_EQ(sent.size(), before + 1) << each.request;
        EXPECT_EQ(sent.back().Query, each.query) << each.request;
        EXPECT_THAT(sent.back().Authorization, testing::StartsWith("Bearer ")) << each.request;
    }
    // The response is the row with an empty query: its feed, picture and emoticon travel in the
    // body, compared here as exact text.
    EXPECT_EQ(backend.Requests("POST /api/feeds/imageresponse").back().Body,
              R"({"feedId":1,"picId":42,"emoticonId":3})");
}

TEST_F(PhotoFeedServiceTest, APostSendsTheTwelveKeysInOrderAndReadsTheAnswer) {
    auto post = std::make_shared<PhotoPostModel>();
    post->PhotoTexture = std::make_shared<Texture>(Picture(512, 512, kWhitePixel));
    // An empty caption is sent as a single space, as the expected "Name" below shows.
    post->Text = "";
    post->PhotoHuntId = 4;
    const auto send = [&] { return Result<bool, int>([&](auto done) { feeds.Post(login, post, done); }); };
    Answer("POST /api/feeds", 200, R"({"success":true,"newPicID":17})");
    EXPECT_THAT(send(), FieldsAre(true, 17));

    const portal::Request sent = backend.Requests("POST /api/feeds").back();
    EXPECT_EQ(sent.Query, "feed=1");
    // The body is compared as text, not parsed, because the order of the keys is part of what is
    // checked. The image sits between the two fixed pieces and is cut out by their lengths, so
    // both pieces have to match before the subtraction makes sense.
    const std::string before = R"({"PicID":0,"Name":" ","Type":".jpg","Image":")";
    const std::string after =
        R"(","Location":"ams","Illness":"none","IsLiked":false,"LikeCount":0,"Responses":null,"PhotoHuntId":4,)"
        R"("Nickname":null,"playerTitle":0})";
    ASSERT_TRUE(sent.Body.starts_with(before) && sent.Body.ends_with(after)) << sent.Body.substr(0, 80);
    const std::string image = sent.Body.substr(before.size(), sent.Body.size() - before.size() - after.size());
    // JPEG does not keep pixels exactly, so the image is decoded and judged by its size. Bad
    // Base64 turns into an empty string, which then fails to decode.
    const std::optional<Picture> jpeg = Picture::Decode(Base64::Decode(image).value_or(""));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 512);
    EXPECT_EQ(jpeg->Height(), 512);

    // The portal's own verdict and number are passed on together: a refusal with id 5 still
    // reports 5. An unreadable body gives false and 0.
    Answer("POST /api/feeds", 200, R"({"success":false,"newPicID":5})");
    EXPECT_THAT(send(), FieldsAre(false, 5));
    for (const char* body : {"null", "<!DOCTYPE html>", "{"}) {
        Answer("POST /api/feeds", 200, body);
        EXPECT_THAT(send(), FieldsAre(false, 0)) << body;
    }
}

TEST_F(PhotoFeedServiceTest, AFeedStandsOnItsBodyAlone) {
    const auto answer = [&](int status, const std::string& body) {
        Answer("/multipleimages", status, body);
        return Feed();
    };
    EXPECT_THAT(answer(200, "[]"), FieldsAre(true, IsEmpty()));
    EXPECT_THAT(answer(200, "null"), FieldsAre(false, IsEmpty()));
    // A page cut off after its first post yields no posts at all, not the one that was complete.
    // The next case shows the same for text trailing behind a finished list.
    EXPECT_THAT(answer(200, "[" + PostJson(1, "a") + ","), FieldsAre(false, IsEmpty()));
    EXPECT_THAT(answer(200, "[" + PostJson(1, "a") + "] <!DOCTYPE"), FieldsAre(false, IsEmpty()));
    // The status is not read: the body decides.
    EXPECT_THAT(answer(500, "[" + PostJson(1, "a") + "]"), FieldsAre(true, SizeIs(1)));
    // A picture larger than any the portal keeps stands as no picture: a page of them would fill the memory.
    const std::string huge = R"({"PicID":2,"Image":")" + Picture64(4096, 8) + R"("})";
    // The oversized picture costs its post nothing but the picture: both posts arrive, the second
    // with a 1 × 1 texture.
    const auto [hugeRead, hugePosts] = answer(200, "[" + PostJson(1, "a") + "," + huge + "]");
    ASSERT_TRUE(hugeRead);
    ASSERT_THAT(hugePosts, SizeIs(2));
    EXPECT_EQ(hugePosts[0]->PhotoTexture->Size(), Vec2(3, 2));
    EXPECT_EQ(hugePosts[1]->PhotoTexture->Size(), Vec2(1, 1));
    // A picture that is not Base64 fails the whole page.
    EXPECT_THAT(answer(200, "[" + PostJson(1, "a") + R"(,{"PicID":2,"Image":"#?"}])"), FieldsAre(false, IsEmpty()));
    // Must come last, as no canned answer can be served afterwards. A dead connection ends as a
    // plain failure, so the callback still fires.
    backend.Stop();
    EXPECT_THAT(Feed(), FieldsAre(false, IsEmpty()));
}

TEST_F(PhotoFeedServiceTest, PostsAreReadForgivingly) {
    // Four entries go in: a full post with optional keys, a null, a post without those keys, and
    // one with lower-case names and no caption. The first caption carries spaces and an escaped
    // line break, to be trimmed away.
    Answer("/multipleimages", 200,
           "[" +
               PostJson(3, "  hello there \\n",
                        R"(,"PhotoHuntId":6,"OwnResponseEmoticonId":2,"IsLiked":true,)"
                        R"("playerTitle":4,"Responses":[{"EmoticonId":1,"Amount":3}])") +
               ",null," + PostJson(4, "older") + R"(,{"picid":5,"image":")" + Picture64(1, 1) +
               R"(","nickname":"o"}])");
    const auto [success, posts] = Feed();
    ASSERT_TRUE(success);
    // The null entry is dropped rather than kept as an empty pointer, so the posts with ids 3, 4
    // and 5 stand at 0, 1 and 2.
    ASSERT_THAT(posts, SizeIs(3));
    const PhotoPostModel& first = *posts[0];
    EXPECT_EQ(first.Id, 3);
    EXPECT_EQ(first.Text, "hello there");
    EXPECT_EQ(first.Nickname, "ines");
    EXPECT_EQ(first.LikeCount, 2);
    EXPECT_TRUE(first.IsLiked);
    EXPECT_EQ(first.PlayerTitle, 4);
    EXPECT_EQ(first.PhotoHuntId, 6);
    EXPECT_EQ(first.OwnResponseEmoticonId, 2);
    ASSERT_THAT(first.Responses, SizeIs(1));
    EXPECT_EQ(first.Responses[0].Amount, 3);
    ASSERT_THAT(first.PhotoTexture, NotNull());
    EXPECT_EQ(first.PhotoTexture->Size(), Vec2(3, 2));
    // Absent, these read 0 rather than "none", as the portal's older answers expect.
    EXPECT_EQ(posts[1]->PhotoHuntId, 0);
    EXPECT_EQ(posts[1]->OwnResponseEmoticonId, 0);
    EXPECT_THAT(posts[1]->Responses, IsEmpty());
    // Names are matched whatever their case, and a missing caption is empty.
    EXPECT_EQ(posts[2]->Id, 5);
    EXPECT_EQ(posts[2]->Nickname, "o");
    EXPECT_EQ(posts[2]->Text, "");
}

TEST_F(PhotoFeedServiceTest, OnlyTheBodyTrueIsAFavourite) {
    // The comparison is exact and case matters: "True" is no favourite. The status has no say, so
    // a 500 with the body "true" still counts.
    const std::tuple<int, const char*, bool> cases[] = {
        {200, "true", true}, {500, "true", true}, {200, "True", false}, {200, "false", false}, {200, "", false}};
    for (const auto& [status, body, liked] : cases) {
        Answer("/likeimage", status, body);
        EXPECT_EQ(Like(), liked) << status << " " << body;
    }
}

TEST_F(PhotoFeedServiceTest, AResponseNeedsASuccessStatus) {
    const auto photo = std::make_shared<PhotoPostModel>(PhotoPostModel{.Id = 42});
    // Here the status does count, unlike for a favourite: a 500 fails even with the body "true". A
    // good status is not enough either, since an HTML page under 200 is refused, while an empty
    // body is accepted.
    const std::tuple<int, const char*, bool> cases[] = {
        {200, "", true}, {204, "", true}, {401, "", false}, {500, "true", false}, {200, "<!DOCTYPE html>", false}};
    for (const auto& [status, body, accepted] : cases) {
        Answer("/imageresponse", status, body);
        EXPECT_THAT(Result<bool>([&](auto done) { feeds.AddOrUpdateResponse(photo, 1, done); }), FieldsAre(accepted))
            << status;
        EXPECT_THAT(Result<bool>([&](auto done) { feeds.DeleteResponse(photo, done); }), FieldsAre(accepted)) << status;
    }
}

TEST_F(PhotoFeedServiceTest, OnlyARealPictureIsABillboard) {
    const auto answer = [&](const std::string& body) {
        Answer("/billboard", 200, body);
        return Billboard();
    };
    // An 8 × 4 picture passes, and its size proves that the texture comes from the answer.
    const auto [success, picture] = answer(fmt::format(R"([{{"id":1,"date":"2026-12-01T10:00:00","period":3,)"
                                                       R"("type":".png","image":"{}"}}])",
                                                       Picture64(8, 4)));
    EXPECT_TRUE(success);
    ASSERT_THAT(picture, NotNull());
    EXPECT_EQ(picture->Size(), Vec2(8, 4));
    // Valid Base64 around bytes that are no image, so decoding fails one step later than for "#?".
    const std::string notAPicture = R"([{"image":")" + Base64::Encode("not a picture") + R"("}])";
    // In a feed an oversized picture is replaced and the post kept. A billboard is nothing but its
    // picture, so here it fails the whole answer.
    const std::string tooLarge = R"([{"image":")" + Picture64(2048, 4) + R"("}])";
    for (const std::string& body : {std::string("[]"), std::string("[null]"), std::string("null"),
                                    std::string(R"([{"image":"#?"}])"), notAPicture, tooLarge}) {
        EXPECT_THAT(answer(body), FieldsAre(false, IsNull())) << body;
    }
}

TEST_F(PhotoFeedServiceTest, WithoutATokenNothingIsSent) {
    // Comes after the fixture has registered, so the player is logged in and the missing token is
    // the one thing that stops the calls. They must still answer, or Result would have nothing to
    // return.
    BackendInfo::SetAppToken(std::nullopt);
    EXPECT_FALSE(Like());
    EXPECT_THAT(Feed(), FieldsAre(false, IsEmpty()));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_THAT(
        (Result<bool, std::shared_ptr<PhotoPostModel>>([&](auto done) { feeds.LoadSingleImage(login, 3, 1, done); })),
        FieldsAre(false, IsNull()));
    EXPECT_THAT(Billboard(), FieldsAre(false, IsNull()));
    EXPECT_THAT(backend.Requests("/feeds"), IsEmpty());
    EXPECT_THAT(backend.Requests("/billboard"), IsEmpty());
}

TEST_F(PhotoFeedServiceTest, ASingleImageIsOnePost) {
    // The body is one object, not a list with a single entry as for a billboard.
    Answer("/singleimage", 200, PostJson(8, "one"));
    const auto [success, post] =
        Result<bool, std::shared_ptr<PhotoPostModel>>([&](auto done) { feeds.LoadSingleImage(login, 8, 1, done); });
    EXPECT_TRUE(success);
    ASSERT_THAT(post, NotNull());
    EXPECT_EQ(post->Id, 8);
    // A null body is a failure with a null post, so a caller need not expect success without a
    // post.
    Answer("/singleimage", 200, "null");
    EXPECT_THAT(
        (Result<bool, std::shared_ptr<PhotoPostModel>>([&](auto done) { feeds.LoadSingleImage(login, 8, 1, done); })),
        FieldsAre(false, IsNull()));
}

TEST_F(PhotoFeedServiceTest, FeaturedPhotosComeWithTheirAuthorAndCaption) {
    // The last entry has nothing but an image, and the null between them is dropped as in a feed,
    // leaving two photos. A missing nickname reads as empty.
    Answer("/featuredimages", 200,
           fmt::format(R"([{{"feedID":1,"picID":3,"type":".png","image":"{}","Nickname":"ines","playerTitle":2,)"
                       R"("Name":"the hall"}},null,{{"image":"{}"}}])",
                       Picture64(2, 2), Picture64(1, 1)));
    const auto [success, photos] =
        Result<bool, std::vector<FeaturePhotoModel>>([&](auto done) { feeds.LoadFeaturedFeed(login, 0, 3, done); });
    EXPECT_TRUE(success);
    ASSERT_THAT(photos, SizeIs(2));
    EXPECT_EQ(photos[0].Nickname, "ines");
    EXPECT_EQ(photos[0].Text, "the hall");
    EXPECT_EQ(photos[1].Nickname, "");
    EXPECT_EQ(photos[1].PhotoTexture->Size(), Vec2(1, 1));
}

TEST_F(PhotoFeedServiceTest, TwoPlayersMeetOverAPost) {
    auto photo = std::make_shared<PhotoPostModel>();
    photo->PhotoTexture = std::make_shared<Texture>(Picture(512, 512, Pixel{200, 120, 40, 255}));
    photo->Text = "  the bridge at dusk ";
    // No canned answer is set in this test: the id is given out by the backend and has to turn up
    // again in the feeds read afterwards.
    const auto [posted, id] = Result<bool, int>([&](auto done) { feeds.Post(login, photo, done); });
    ASSERT_TRUE(posted);
    const auto [ownLoaded, own] = Feed(BackendInfo::PERSONAL_FEED_ID);
    ASSERT_TRUE(ownLoaded);
    ASSERT_THAT(own, SizeIs(1));
    EXPECT_EQ(own[0]->Id, id);
    EXPECT_EQ(own[0]->Text, "the bridge at dusk");
    // A post without a hunt or a response comes back with -1 for both, since the backend writes
    // the keys out. In a feed answer that lacks them they read 0.
    EXPECT_EQ(own[0]->PhotoHuntId, -1);
    EXPECT_EQ(own[0]->OwnResponseEmoticonId, -1);
    EXPECT_EQ(own[0]->PhotoTexture->Size(), Vec2(512, 512));

    // Replaces the fixture's login, so the helpers act for the second player from here on.
    login = Register("Ines");
    const auto [worldLoaded, world] = Feed();
    ASSERT_TRUE(worldLoaded);
    ASSERT_THAT(world, SizeIs(1));
    const std::shared_ptr<PhotoPostModel> post = world[0];
    EXPECT_FALSE(post->IsLiked);
    EXPECT_TRUE(Like(post->Id));
    EXPECT_THAT(Result<bool>([&](auto done) { feeds.AddOrUpdateResponse(post, 3, done); }), FieldsAre(true));
    // `post` was loaded before the favourite and the response. Fetching it anew shows what the
    // backend has stored rather than what the client's copy holds.
    const auto single = [&] {
        return std::get<1>(Result<bool, std::shared_ptr<PhotoPostModel>>(
            [&](auto done) { feeds.LoadSingleImage(login, post->Id, 1, done); }));
    };
    std::shared_ptr<PhotoPostModel> seen = single();
    ASSERT_THAT(seen, NotNull());
    EXPECT_TRUE(seen->IsLiked);
    EXPECT_EQ(seen->LikeCount, 1);
    EXPECT_EQ(seen->OwnResponseEmoticonId, 3);
    ASSERT_THAT(seen->Responses, SizeIs(1));
    EXPECT_EQ(seen->Responses[0].EmoticonId, 3);
    // The liked feed is asked as the second player, who has favourited a single post.
    const auto liked = Result<bool, PhotoPosts>([&](auto done) { feeds.LoadLikedImageFeed(login, 1, 0, 10, done); });
    EXPECT_THAT(liked, FieldsAre(true, ElementsAre(testing::Pointee(testing::Field(&PhotoPostModel::Id, post->Id)))));

    EXPECT_THAT(Result<bool>([&](auto done) { feeds.DeleteResponse(post, done); }), FieldsAre(true));
    seen = single();
    ASSERT_THAT(seen, NotNull());
    // Removing the response clears both the player's own mark and the tally: with its one response
    // gone, the emoticon is no longer listed.
    EXPECT_EQ(seen->OwnResponseEmoticonId, -1);
    EXPECT_THAT(seen->Responses, IsEmpty());
    // A refusal of the portal is a failure, whatever its body says.
    const auto missing = std::make_shared<PhotoPostModel>(PhotoPostModel{.Id = post->Id + 100});
    // The backend holds a single post, so an id 100 higher belongs to none.
    EXPECT_THAT(Result<bool>([&](auto done) { feeds.AddOrUpdateResponse(missing, 1, done); }), FieldsAre(false));
    EXPECT_THAT(Result<bool>([&](auto done) { feeds.DeleteResponse(missing, done); }), FieldsAre(false));

    // The author hears of the favourite at the next login.
    Login("rosa");
    EXPECT_THAT((Result<bool, std::vector<PostLike>>([&](auto done) { users.GetLikes(done); })),
                FieldsAre(true, ElementsAre(testing::Field(&PostLike::count, 1))));
}

}  // namespace
}  // namespace wf
