/*
 * Tests the portal's photo addresses over its request interface: posting, the feeds, likes,
 * emoticon responses and the refusals of each. The fixture's helpers register players and send the
 * requests in the form the game uses, and a test then reads the result back through the feeds,
 * often as another player. Who is asking is told by the token alone, so tests with several players
 * keep one token for each. Refusals are followed by a look at the feed or the stored files, to
 * show that nothing was changed.
 */
#include "portal/photo_feeds.h"
// libjpeg needs the declarations of stdio first.
#include <jpeglib.h>
#include <cstdio>

#include "engine/render/picture.h"
#include "portal/portal_fixture.h"
#include "portal/secrets.h"

namespace wf {
namespace {

using nlohmann::json;
using portal::Reply;
using testing::HasSubstr;
using testing::Not;

const std::string kWorld = "/api/feeds/multipleimages?feed=1&ImageOffset=0&ImageCountReturn=10";
// Feed -1 holds the asking player's own posts, while feed 1 is shared by all players.
const std::string kOwn = "/api/feeds/multipleimages?feed=-1&ImageOffset=0&ImageCountReturn=10";
const std::string kHospital = "/api/feeds/hospitalimages?feed=1&ImageOffset=0&ImageCountReturn=10";
const std::string kLiked = "/api/feeds/likedimages?feed=1&ImageOffset=0&ImageCountReturn=10";
const std::string kResponse = "/api/feeds/imageresponse";

/// A JPEG with a gradient, so that each shade gives other bytes.
std::string Jpeg(int width = 512, int height = 512, std::uint8_t shade = 90) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // At the width of 512, x / 2 runs from 0 to 255 and just fits the byte.
        for (int x = 0; x < width; ++x) picture.At(x, y) = {shade, static_cast<std::uint8_t>(x / 2), 160, 255};
    }
    return picture.EncodeJpeg(75);
}

/// A grey progressive JPEG, in few scans or in one for each bit of each coefficient.
std::string ProgressiveJpeg(bool scanByScan) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself and sets both variables; they are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = encoder.image_height = 512;
    encoder.input_components = 1;
    encoder.in_color_space = JCS_GRAYSCALE;
    // Picks its defaults by the input colour space, so it must follow the line that sets that, and
    // come before the scans are chosen.
    jpeg_set_defaults(&encoder);
    std::vector<jpeg_scan_info> scans;
    if (scanByScan) {
        for (int refinement = 0; refinement < 2; ++refinement) {
            for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient) {
                // The fields are the component count, the component, the first and last
                // coefficient, then the previous and the new bit position. Pass 0 gives (0, 1) and
                // sends everything but the lowest bit; pass 1 gives (1, 0) and adds that bit. With
                // 64 coefficients this makes 128 scans.
                scans.push_back({1, {0}, coefficient, coefficient, refinement, 1 - refinement});
            }
        }
        // The encoder only keeps a pointer, so the vector must not change or go away before
        // compression is finished.
        encoder.scan_info = scans.data();
        encoder.num_scans = static_cast<int>(scans.size());
    } else {
        jpeg_simple_progression(&encoder);
    }
    jpeg_start_compress(&encoder, TRUE);
    std::vector<unsigned char> row(512);
    while (encoder.next_scanline < encoder.image_height) {
        // The largest value is (511 + 511) / 4 = 255, so the shade never overflows.
        for (int x = 0; x < 512; ++x) row[x] = static_cast<unsigned char>((x + encoder.next_scanline) / 4);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    // Destroying the encoder leaves this buffer to the caller. It comes from malloc, hence free,
    // and only after the copy above.
    std::free(bytes);
    return file;
}

/// The body that the game posts.
json PostBody(const std::string& caption, const std::string& jpeg, int huntId = -1) {
    // PicID, Nickname and playerTitle are placeholders here: the feed later shows the portal's own
    // id, and the name and title from the player's profile. A PhotoHuntId of -1 stands for no
    // hunt.
    return {{"PicID", 0},           {"Name", caption},       {"Type", ".jpg"},      {"Image", portal::ToBase64(jpeg)},
            {"Location", "ams"},    {"Illness", "none"},     {"IsLiked", false},    {"LikeCount", 0},
            {"Responses", nullptr}, {"PhotoHuntId", huntId}, {"Nickname", nullptr}, {"playerTitle", 0}};
}

class PhotoFeedsTest : public PortalTest {
protected:
    // Registers a player, fills in the profile and returns the token that names the player in
    // later requests. An empty hospital means that the player belongs to none.
    std::string Player(const std::string& name, const std::string& nickname = "", const std::string& hospital = "") {
        const std::string token = Register(name);
        const json profile = {{"nickname", nickname}, {"hospital", hospital}, {"playerTitle", 4}};
        EXPECT_EQ(Send("POST", kProfile, token, profile.dump()).Body, "true");
        return token;
    }

    Reply PostPhoto(const std::string& user, const json& body) {
        return Send("POST", "/api/feeds?feed=1", user, body.dump(), {{"Content-Type", "application/json"}});
    }
    // Posts a valid photo and returns its new id. A different shade gives a different file, for
    // tests that must tell pictures apart.
    int Posted(const std::string& user, const std::string& caption, std::uint8_t shade = 90) {
        const json answer = json::parse(PostPhoto(user, PostBody(caption, Jpeg(512, 512, shade))).Body);
        EXPECT_EQ(answer.at("success"), true);
        return answer.at("newPicID");
    }

    Reply Like(const std::string& user, int id) {
        return Send("POST", "/api/feeds/likeimage?feed=1&picID=" + std::to_string(id), user);
    }
    Reply Respond(const std::string& user, int id, int emoticon) {
        return Send("POST", kResponse, user, json{{"feedId", 1}, {"picId", id}, {"emoticonId", emoticon}}.dump());
    }
    Reply Withdraw(const std::string& user, int id) {
        return Send("DELETE", kResponse + "?feed=1&picID=" + std::to_string(id), user);
    }

    json Single(const std::string& user, int id) {
        return Get("/api/feeds/singleimage?feed=1&id=" + std::to_string(id), user);
    }
    // Keeps the order of the feed, so that comparing the ids checks the sorting too.
    static std::vector<int> Ids(const json& feed) {
        std::vector<int> ids;
        for (const json& post : feed) ids.push_back(post.at("PicID"));
        return ids;
    }
};

TEST_F(PhotoFeedsTest, EveryPhotoAddressRefusesAMissingOrForgedToken) {
    const std::string ada = Player("ada");
    const int id = Posted(ada, "mine");
    // Keeps the token up to its last dot and replaces only the signature, so the claims are still
    // ada's.
    const std::string forged = ada.substr(0, ada.rfind('.') + 1) + "AAAA";
    // No token, a wrong signature, and a fragment: substr(7, 20) skips the seven characters of
    // "Bearer " and takes 20 of the token.
    std::vector<std::string> refused = {std::string(), forged, std::string("Bearer ") + ada.substr(7, 20)};
    std::ranges::copy(ForgedTokens(RegisterForToken("bob"), ada), std::back_inserter(refused));
    // The addresses name a photo that exists, so that a refusal can only be due to the token and
    // not to a missing picture.
    const std::string picture = std::to_string(id);
    const struct {
        std::string Method, Target, Body;
    } addresses[] = {
        {"POST", "/api/feeds?feed=1", PostBody("x", Jpeg()).dump()},
        {"GET", kWorld, ""},
        {"GET", kOwn, ""},
        {"GET", kHospital, ""},
        {"GET", kLiked, ""},
        {"GET", "/api/feeds/featuredimages?offset=0&maxReturn=10", ""},
        {"GET", "/api/feeds/singleimage?feed=1&id=" + picture, ""},
        {"POST", "/api/feeds/likeimage?feed=1&picID=" + picture, ""},
        {"POST", kResponse, json{{"feedId", 1}, {"picId", id}, {"emoticonId", 1}}.dump()},
        {"DELETE", kResponse + "?feed=1&picID=" + picture, ""},
        {"GET", "/api/billboard/images?offset=0&maxReturn=1&activeOnly=true", ""},
        {"GET", "/api/messaging/photohunts?startDate=2024-01-01&endDate=2026-01-01", ""},
        {"GET", "/api/user/likes", ""},
    };
    for (const auto& address : addresses) {
        for (const std::string& token : refused) {
            const Reply reply = Send(address.Method, address.Target, token, address.Body);
            EXPECT_EQ(reply.Status, 401) << address.Method << " " << address.Target;
            EXPECT_TRUE(json::accept(reply.Body));
        }
    }
    // After all refusals, ada's one photo is still alone in the feed, without likes or responses.
    EXPECT_EQ(Ids(Get(kWorld, ada)), std::vector{id});
    EXPECT_EQ(Get(kWorld, ada)[0].at("LikeCount"), 0);
    EXPECT_TRUE(Get(kWorld, ada)[0].at("Responses").empty());
}

TEST_F(PhotoFeedsTest, APostKeepsItsPictureAsAFileAndHeadsTheFeed) {
    const std::string ada = Player("ada", "Ada", "2");
    const std::string bob = Player("bob", "Bob");
    const std::string picture = Jpeg(512, 512, 30);
    // The blanks around the caption are deliberate: they must come back unchanged, as must the
    // hunt number 7.
    const json answer = json::parse(PostPhoto(ada, PostBody("  by the canal ", picture, 7)).Body);
    ASSERT_EQ(answer.at("success"), true);
    const int first = answer.at("newPicID");
    const int second = Posted(bob, " ");
    const int third = Posted(ada, "later");

    const json world = Get(kWorld, bob);
    // The newest post comes first, whoever made it.
    EXPECT_EQ(Ids(world), (std::vector{third, second, first}));
    const json& post = world[2];
    // The very bytes that were sent come back; the portal does not encode the picture again.
    EXPECT_EQ(portal::FromBase64(post.at("Image").get<std::string>()), picture);
    EXPECT_EQ(post.at("Name"), "  by the canal ");
    EXPECT_EQ(post.at("Type"), ".jpg");
    EXPECT_EQ(post.at("Nickname"), "Ada");
    EXPECT_EQ(post.at("playerTitle"), 4);
    EXPECT_EQ(post.at("PhotoHuntId"), 7);
    // -1 says that the viewer has not responded.
    EXPECT_EQ(post.at("OwnResponseEmoticonId"), -1);
    EXPECT_EQ(post.at("IsLiked"), false);
    EXPECT_EQ(post.at("LikeCount"), 0);
    EXPECT_EQ(post.at("Responses"), json::array());
    EXPECT_EQ(Get(kWorld, bob)[1].at("PhotoHuntId"), -1);
    EXPECT_EQ(Single(bob, first), post);

    EXPECT_EQ(Ids(Get(kOwn, ada)), (std::vector{third, first}));
    EXPECT_EQ(Ids(Get(kOwn, bob)), std::vector{second});
    EXPECT_EQ(Ids(Get("/api/feeds/multipleimages?feed=1&ImageOffset=1&ImageCountReturn=1", ada)), std::vector{second});
    // An offset equal to the number of posts is no error, just an empty page.
    EXPECT_TRUE(Get("/api/feeds/multipleimages?feed=1&ImageOffset=3&ImageCountReturn=10", ada).empty());

    // The database holds the records, and the files beside it the pictures.
    EXPECT_EQ(Files::Read(folder / "pictures" / ("post-" + std::to_string(first) + ".jpg")), picture);
    for (const Path& file : Files::List(folder)) {
        // Looks for 64 bytes from the middle of the picture, because the start of a JPEG is much
        // the same in each file. Finding them would mean that the picture was also written into a
        // file beside the pictures folder.
        EXPECT_EQ(Files::Read(file).value().find(picture.substr(picture.size() / 2, 64)), std::string::npos) << file;
    }
    backend.Stop();
    backend.Start();
    // The whole answer must be equal after a restart, so all of it has to come from the disk.
    EXPECT_EQ(Get(kWorld, bob), world);
}

TEST_F(PhotoFeedsTest, NoCaptionNorNicknameLooksLikeAnHtmlPage) {
    const std::string ada = Player("ada", "<!DOCTYPE html>!", "1");
    const int id = Posted(ada, "Hello! <!DOCTYPE html> \"quoted\" \u00e9t\u00e9");
    // The like, and the hospital given to ada above, make sure that none of the feeds below is
    // empty.
    Like(ada, id);
    for (const std::string& address :
         {kWorld, kOwn, kHospital, kLiked, "/api/feeds/singleimage?feed=1&id=" + std::to_string(id)}) {
        const std::string body = Send("GET", address, ada).Body;
        // The raw body must not contain a single exclamation mark, yet the parsed texts below
        // still have theirs: the portal has to send it as a JSON escape.
        EXPECT_THAT(body, Not(HasSubstr("!"))) << address;
        const json answer = json::parse(body);
        // The feeds answer with a list, the single image with the post itself.
        const json& post = answer.is_array() ? answer.at(0) : answer;
        EXPECT_EQ(post.at("Nickname"), "<!DOCTYPE html>!");
        EXPECT_EQ(post.at("Name"), "Hello! <!DOCTYPE html> \"quoted\" \u00e9t\u00e9");
    }
}

TEST_F(PhotoFeedsTest, AnyOtherPictureIsRefusedAndNothingIsKept) {
    const std::string ada = Player("ada");
    const std::string good = Jpeg();
    std::string damaged = good;
    damaged.resize(good.size() / 2);
    std::string scrambled = good;
    // The length and the first 700 bytes stay as they were, so neither the size nor the file's
    // beginning gives the damage away.
    std::fill(scrambled.begin() + 700, scrambled.begin() + 900, '\xff');
    const std::string png = Picture(512, 512, kWhitePixel).EncodePng();
    // The picture itself is valid; the zeros after it take the file over the limit by the length
    // of the picture.
    const std::string padded = good + std::string(portal::PhotoFeeds::kMaxPictureBytes, '\0');
    json noImage = PostBody("x", good);
    noImage.erase("Image");
    json bigCaption = PostBody(std::string(5000, 'x'), good);
    json badHunt = PostBody("x", good);
    badHunt["PhotoHuntId"] = "seven";
    json notBase64 = PostBody("x", good);
    // The asterisk is not in the Base64 alphabet.
    notBase64["Image"] = "/9j/*AAQ";

    // The status tells the kinds of refusal apart: 415 for another image format, 413 for too many
    // bytes, 400 for the rest. The enormous case holds 8,388,608 bytes, which Base64 turns into
    // about 11.2 million characters.
    const struct {
        std::string Name, Body;
        int Status;
    } cases[] = {
        {"not Base64", notBase64.dump(), 400},
        {"cut short", PostBody("x", damaged).dump(), 400},
        {"scrambled", PostBody("x", scrambled).dump(), 400},
        {"a PNG", PostBody("x", png).dump(), 415},
        {"too small", PostBody("x", Jpeg(256, 256)).dump(), 400},
        {"not square", PostBody("x", Jpeg(512, 384)).dump(), 400},
        {"in a scan for each bit", PostBody("x", ProgressiveJpeg(true)).dump(), 400},
        {"too long", PostBody("x", padded).dump(), 413},
        {"enormous", PostBody("x", std::string(8 << 20, 'x')).dump(), 413},
        {"no picture", noImage.dump(), 400},
        {"a long caption", bigCaption.dump(), 400},
        {"a hunt that is no number", badHunt.dump(), 400},
        {"not JSON", "{\"Image\":", 400},
    };
    for (const auto& test : cases) {
        const Reply reply = Send("POST", "/api/feeds?feed=1", ada, test.Body);
        EXPECT_EQ(reply.Status, test.Status) << test.Name;
        // With false as the last argument, a body that is not JSON gives a discarded value instead
        // of an exception, and contains then returns false.
        EXPECT_TRUE(json::parse(reply.Body, nullptr, false).contains("error")) << test.Name << ": " << reply.Body;
    }
    EXPECT_EQ(Send("POST", "/api/feeds?feed=2", ada, PostBody("x", good).dump()).Status, 404);
    EXPECT_TRUE(Get(kWorld, ada).empty());
    EXPECT_TRUE(Files::List(folder / "pictures").empty());
    // A progressive JPEG with few scans is accepted, so the one above was refused for its scans
    // and not for being progressive. This must come after the checks for emptiness, as it does
    // store a photo.
    EXPECT_EQ(PostPhoto(ada, PostBody("x", ProgressiveJpeg(false))).Status, 200);
}

TEST_F(PhotoFeedsTest, FavouritesAndResponsesAreEachPlayersOwn) {
    const std::string ada = Player("ada");
    const std::string bob = Player("bob");
    const std::string cy = Player("cy");
    const int older = Posted(ada, "older");
    const int newer = Posted(ada, "newer");

    EXPECT_EQ(Like(bob, newer).Body, "true");
    // Liking again succeeds but does not count again: the LikeCount below is 2, for bob and cy.
    EXPECT_EQ(Like(bob, newer).Body, "true");
    EXPECT_EQ(Like(bob, older).Body, "true");
    EXPECT_EQ(Like(cy, newer).Body, "true");
    // The older post, which bob liked last, comes first here, unlike in the world feed.
    EXPECT_EQ(Ids(Get(kLiked, bob)), (std::vector{older, newer}));
    EXPECT_EQ(Ids(Get(kLiked, cy)), std::vector{newer});
    EXPECT_TRUE(Get(kLiked, ada).empty());
    EXPECT_EQ(Single(ada, newer).at("IsLiked"), false);
    EXPECT_EQ(Single(bob, newer).at("IsLiked"), true);
    EXPECT_EQ(Single(ada, newer).at("LikeCount"), 2);
    // Lists the likes that the asking player's own pictures got. That is why bob, who liked two
    // but posted none, gets an empty list.
    EXPECT_EQ(Get("/api/user/likes", ada),
              json::parse(R"([{"FeedID":1,"picID":)" + std::to_string(older) + R"(,"count":1},{"FeedID":1,"picID":)" +
                          std::to_string(newer) + R"(,"count":2}])"));
    EXPECT_EQ(Get("/api/user/likes", bob), json::array());

    EXPECT_EQ(Respond(bob, newer, 2).Body, "true");
    EXPECT_EQ(Respond(cy, newer, 2).Body, "true");
    // A player has one response for each picture, so 4 replaces bob's 2. The amounts become one
    // and one, not two and one.
    EXPECT_EQ(Respond(bob, newer, 4).Body, "true");
    EXPECT_EQ(Single(ada, newer).at("Responses"),
              json::parse(R"([{"EmoticonId":2,"Amount":1},{"EmoticonId":4,"Amount":1}])"));
    EXPECT_EQ(Single(ada, newer).at("OwnResponseEmoticonId"), -1);
    EXPECT_EQ(Single(bob, newer).at("OwnResponseEmoticonId"), 4);
    EXPECT_EQ(Single(cy, newer).at("OwnResponseEmoticonId"), 2);
    EXPECT_EQ(Single(bob, older).at("OwnResponseEmoticonId"), -1);

    // Withdrawing a response that was never given also succeeds and leaves the others' alone.
    EXPECT_EQ(Withdraw(ada, newer).Body, "true");
    EXPECT_EQ(Withdraw(bob, newer).Body, "true");
    EXPECT_EQ(Single(ada, newer).at("Responses"), json::parse(R"([{"EmoticonId":2,"Amount":1}])"));
    EXPECT_EQ(Single(cy, newer).at("OwnResponseEmoticonId"), 2);
    EXPECT_EQ(Single(bob, newer).at("OwnResponseEmoticonId"), -1);
    EXPECT_EQ(Single(ada, newer).at("LikeCount"), 2);

    // A request names a picture and never a player.
    EXPECT_EQ(Send("POST", kResponse, bob,
                   R"({"feedId":1,"picId":)" + std::to_string(newer) + R"(,"emoticonId":1,"userId":"cy"})")
                  .Body,
              "true");
    // The userId in the body was ignored: had it counted, cy's response would now be 1.
    EXPECT_EQ(Single(cy, newer).at("OwnResponseEmoticonId"), 2);
}

TEST_F(PhotoFeedsTest, RequestsForNoSuchPictureOrEmoticonAreRefused) {
    const std::string ada = Player("ada");
    const int id = Posted(ada, "mine");
    // Only one photo has been posted, so the next number belongs to none.
    const std::string missing = std::to_string(id + 1);
    // A picture or feed that does not exist gives 404; a value that is absent, of the wrong type
    // or out of range gives 400. Feed -1, good for multipleimages, is unknown to hospitalimages.
    const struct {
        std::string Method, Target, Body;
        int Status;
    } cases[] = {
        {"POST", "/api/feeds/likeimage?feed=1&picID=" + missing, "", 404},
        {"POST", "/api/feeds/likeimage?feed=1", "", 400},
        {"GET", "/api/feeds/singleimage?feed=1&id=" + missing, "", 404},
        {"DELETE", kResponse + "?feed=1&picID=" + missing, "", 404},
        {"POST", kResponse, R"({"feedId":1,"picId":)" + missing + R"(,"emoticonId":1})", 404},
        {"POST", kResponse, R"({"feedId":1,"picId":)" + std::to_string(id) + R"(,"emoticonId":5})", 400},
        {"POST", kResponse, R"({"feedId":1,"picId":)" + std::to_string(id) + R"(,"emoticonId":-1})", 400},
        {"POST", kResponse, R"({"feedId":1,"picId":"x","emoticonId":1})", 400},
        {"POST", kResponse, R"({"feedId":2,"picId":)" + std::to_string(id) + R"(,"emoticonId":1})", 404},
        {"GET", "/api/feeds/multipleimages?feed=1&ImageOffset=-1&ImageCountReturn=10", "", 400},
        {"GET", "/api/feeds/multipleimages?feed=7&ImageOffset=0&ImageCountReturn=10", "", 404},
        {"GET", "/api/feeds/hospitalimages?feed=-1&ImageOffset=0&ImageCountReturn=10", "", 404},
        {"GET", "/api/billboard/images?offset=0&maxReturn=1&activeOnly=maybe", "", 400},
    };
    for (const auto& test : cases) {
        const Reply reply = Send(test.Method, test.Target, ada, test.Body);
        EXPECT_EQ(reply.Status, test.Status) << test.Method << " " << test.Target << " " << test.Body;
        EXPECT_TRUE(json::parse(reply.Body, nullptr, false).contains("error")) << reply.Body;
    }
    // None of the refused responses and likes left a trace on the photo that does exist.
    EXPECT_EQ(Single(ada, id).at("Responses"), json::array());
    EXPECT_EQ(Single(ada, id).at("LikeCount"), 0);
}

TEST_F(PhotoFeedsTest, TheHospitalFeedHoldsThePostsOfTheViewersHospital) {
    const std::string ada = Player("ada", "", "1");
    const std::string bob = Player("bob", "", "1");
    const std::string cy = Player("cy", "", "2");
    const std::string dee = Player("dee");
    const std::string eve = Player("eve");
    const int adas = Posted(ada, "a");
    const int cys = Posted(cy, "c");
    // Neither dee nor eve has a hospital, yet eve's feed below stays empty: two missing hospitals
    // do not count as the same one.
    Posted(dee, "d");

    EXPECT_EQ(Ids(Get(kHospital, bob)), std::vector{adas});
    EXPECT_EQ(Ids(Get(kHospital, cy)), std::vector{cys});
    EXPECT_TRUE(Get(kHospital, eve).empty());

    // Joining a hospital shows at once the posts made there before, without a new token.
    EXPECT_EQ(Send("POST", kProfile, eve, R"({"hospital":"2"})").Body, "true");
    EXPECT_EQ(Ids(Get(kHospital, eve)), std::vector{cys});
}

}  // namespace
}  // namespace wf
