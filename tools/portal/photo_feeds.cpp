/*
 * Answers the requests of the photo app from the database, which holds what is known of a post,
 * and from the picture folder, which holds its JPEG under a name made of its id. Each handler
 * authenticates first, then checks its parameters, and only then reads or writes. The feeds share
 * one column list, completed by PostQuery and turned into wire records by PostRecords, so the
 * order of the columns binds the two together. Bad input leaves a handler as a thrown Refusal. A
 * record whose picture file is gone is passed over, so a page can be shorter than was asked for.
 */
#include "portal/photo_feeds.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

// The one shared feed; the player's own posts are asked for as feed -1.
constexpr std::int64_t kWorldFeed = 1;
constexpr std::int64_t kOwnFeed = -1;
// Stored for a post that names no hunt, and sent back to the client as its PhotoHuntId.
constexpr std::int64_t kNoHunt = -1;
constexpr const char* kPictureType = ".jpg";
// Base64 makes four characters of three bytes; the rest of a post is short.
constexpr std::size_t kMaxPostBytes = PhotoFeeds::kMaxPictureBytes / 3 * 4 + (16 << 10);

/// What every feed reads of a post, as the viewer (?1) sees it.
constexpr const char* kPostColumns =
    "SELECT p.id, p.caption, p.location, p.illness, p.photo_hunt_id, json_extract(u.profile, '$.nickname'), "
    "json_extract(u.profile, '$.playerTitle'), (SELECT COUNT(*) FROM likes WHERE post_id = p.id), "
    "EXISTS (SELECT 1 FROM likes WHERE post_id = p.id AND user_id = ?1), "
    "COALESCE((SELECT emoticon_id FROM responses WHERE post_id = p.id AND user_id = ?1), -1) "
    "FROM posts p JOIN users u ON u.id = p.user_id ";

// The columns already use ?1 for the viewer, so the viewer is bound first even where `rest` does
// not mention it, and `rest` numbers its own parameters from ?2.
std::string PostQuery(std::string_view rest) {
    return fmt::format("{}{}", kPostColumns, rest);
}

struct Page {
    std::int64_t Offset;
    std::int64_t Count;
};

// The fallback serves a missing parameter alone; one that is present but malformed is left to
// ParseInteger.
std::int64_t IntegerOr(const Form& form, const std::string& name, std::int64_t fallback) {
    return form.Has(name) ? ParseInteger(form.Require(name)) : fallback;
}

// Too large a count is cut, not refused: 200 becomes 50, and a missing count is 50 too. Negative
// numbers must be refused before the cut, because min(-1, 50) is -1 and SQLite takes a negative
// LIMIT as no limit at all.
Page PageOf(const Form& query, const std::string& offset, const std::string& count) {
    const Page page{IntegerOr(query, offset, 0), IntegerOr(query, count, PhotoFeeds::kMaxPage)};
    if (page.Offset < 0 || page.Count < 0) throw Refusal(kBadRequest, "a page cannot be negative");
    return {page.Offset, std::min(page.Count, PhotoFeeds::kMaxPage)};
}

/// Only the world feed holds posts; the player's own feed is a view of it.
std::int64_t RequireFeed(std::int64_t feed, bool ownAllowed) {
    // Feed 1 passes everywhere, feed -1 only where the caller allows it.
    if (feed != kWorldFeed && !(ownAllowed && feed == kOwnFeed)) throw Refusal(kNotFound, "no such feed");
    return feed;
}

std::int64_t RequireFeed(const Form& query, bool ownAllowed = false) {
    return RequireFeed(ParseInteger(query.Require("feed")), ownAllowed);
}

// Refuses a missing member, a fraction and a number outside 32 bits: 2147483647 passes, 2147483648
// does not. A number written as 1.0 is refused too, since the parser keeps it as floating point.
std::int64_t RequireInteger(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_number_integer() ||
        !std::in_range<std::int32_t>(member->get<std::int64_t>())) {
        throw Refusal(kBadRequest, key + " must be a 32-bit integer");
    }
    return member->get<std::int64_t>();
}

// A null counts as missing, but a value of the wrong type is refused and not replaced by the
// fallback.
std::int64_t IntegerOr(const Json& object, const std::string& key, std::int64_t fallback) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? fallback : RequireInteger(object, key);
}

std::string TextOr(const Json& object, const std::string& key, std::string fallback) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? std::move(fallback) : RequireText(object, key);
}

// Missing means false. The case of the letters does not matter, so "True" is accepted, while "1"
// is refused.
bool ReadBool(const Form& query, const std::string& name) {
    if (!query.Has(name)) return false;
    const std::string value = AsciiLower(query.Require(name));
    if (value != "true" && value != "false") throw Refusal(kBadRequest, name + " must be true or false");
    return value == "true";
}

// SQLite keeps this number for each connection, so it must be read before anything else is
// inserted over the same one.
std::int64_t LastInsertedId(Database& database) {
    Rows row = database.Query("SELECT last_insert_rowid()");
    row.Next();
    return row.Integer(0);
}

}  // namespace

// The routes are bound to `this`, so the object must stay where it is for as long as the router
// may call them.
PhotoFeeds::PhotoFeeds(Database& database, const Settings& settings, const Tokens& tokens, const Pictures& pictures,
                       Router& router)
    : database(database), settings(settings), tokens(tokens), pictures(pictures) {
    // The one route here with a size limit of its own, as it carries a picture in Base64: 524288 /
    // 3 * 4 is 699048 in whole numbers, and 16384 for the rest makes 715432 bytes.
    router.Add("POST", "/api/feeds", std::bind_front(&PhotoFeeds::Post, this), kMaxPostBytes);
    router.Add("GET", "/api/feeds/multipleimages", std::bind_front(&PhotoFeeds::WorldOrOwnFeed, this));
    router.Add("GET", "/api/feeds/hospitalimages", std::bind_front(&PhotoFeeds::HospitalFeed, this));
    router.Add("GET", "/api/feeds/likedimages", std::bind_front(&PhotoFeeds::LikedFeed, this));
    router.Add("GET", "/api/feeds/featuredimages", std::bind_front(&PhotoFeeds::FeaturedPhotos, this));
    router.Add("GET", "/api/feeds/singleimage", std::bind_front(&PhotoFeeds::SinglePost, this));
    router.Add("POST", "/api/feeds/likeimage", std::bind_front(&PhotoFeeds::Like, this));
    router.Add("POST", "/api/feeds/imageresponse", std::bind_front(&PhotoFeeds::SetResponse, this));
    router.Add("DELETE", "/api/feeds/imageresponse", std::bind_front(&PhotoFeeds::DeleteResponse, this));
    router.Add("GET", "/api/billboard/images", std::bind_front(&PhotoFeeds::Billboards, this));
    router.Add("GET", "/api/user/likes", std::bind_front(&PhotoFeeds::LikesOnOwnPosts, this));
}

// The costly checks, of the Base64 text and of the JPEG, come before the transaction opens. The
// text fields are checked while the insert's arguments are built; a refusal there leaves before
// the commit.
Reply PhotoFeeds::Post(const Request& request) {
    const std::string author = tokens.Authenticate(request);
    RequireFeed(Form(request.Query));
    const Json post = ParseObject(request.Body);
    const auto image = post.find("Image");
    if (image == post.end() || !image->is_string()) throw Refusal(kBadRequest, "Image must be a string");
    // The limit in RequireJpeg applies to these decoded bytes, not to the longer text they came
    // in.
    const auto bytes = FromBase64(image->get_ref<const std::string&>());
    if (!bytes) throw Refusal(kBadRequest, "Image is not Base64");
    RequireJpeg(*bytes, kPictureSide, kPictureSide, kMaxPictureBytes);

    Transaction transaction(database);
    database.Execute(
        "INSERT INTO posts (user_id, posted_at, caption, location, illness, photo_hunt_id) VALUES (?, ?, ?, ?, ?, ?)",
        author, settings.Now(), TextOr(post, "Name", ""), TextOr(post, "Location", ""), TextOr(post, "Illness", ""),
        IntegerOr(post, "PhotoHuntId", kNoHunt));
    const std::int64_t id = LastInsertedId(database);
    // Written first, so that no committed post is without its picture; a stray file is replaced by the next post
    // that is given its id.
    pictures.Store(PostPicture(id), *bytes);
    transaction.Commit();
    return JsonReply({{"success", true}, {"newPicID", id}});
}

// The highest id comes first, and offsets count from there. A post that arrives between two
// requests therefore pushes the last record of one page to the head of the next.
Reply PhotoFeeds::WorldOrOwnFeed(const Request& request) const {
    const std::string viewer = tokens.Authenticate(request);
    const Form query(request.Query);
    const std::int64_t feed = RequireFeed(query, true);
    const Page page = PageOf(query, "ImageOffset", "ImageCountReturn");
    if (feed == kOwnFeed) {
        return JsonReply(
            PostRecords(database.Query(PostQuery("WHERE p.user_id = ?1 ORDER BY p.id DESC LIMIT ?2 OFFSET ?3").c_str(),
                                       viewer, page.Count, page.Offset)));
    }
    return JsonReply(PostRecords(
        database.Query(PostQuery("ORDER BY p.id DESC LIMIT ?2 OFFSET ?3").c_str(), viewer, page.Count, page.Offset)));
}

Reply PhotoFeeds::HospitalFeed(const Request& request) const {
    const std::string viewer = tokens.Authenticate(request);
    const Form query(request.Query);
    RequireFeed(query);
    const Page page = PageOf(query, "ImageOffset", "ImageCountReturn");
    // Read from the profile at each request, so a change of hospital shows in the next page.
    Rows profile = database.Query("SELECT json_extract(profile, '$.hospital') FROM users WHERE id = ?", viewer);
    profile.Next();
    // Players who have not chosen a hospital share none.
    const std::string hospital = profile.Text(0);
    // Without this return, an empty ?4 would match every author whose hospital is stored as empty
    // text.
    if (hospital.empty()) return JsonReply(Json::array());
    // The hospital comes first in the text but is bound fourth, which the numbered parameters
    // allow. The viewer's own posts are among the results.
    return JsonReply(PostRecords(database.Query(
        PostQuery("WHERE json_extract(u.profile, '$.hospital') = ?4 ORDER BY p.id DESC LIMIT ?2 OFFSET ?3").c_str(),
        viewer, page.Count, page.Offset, hospital)));
}

// The join does the filtering, as only the viewer's own likes can match. Liking a post again adds
// no row, so it does not move the post to the front.
Reply PhotoFeeds::LikedFeed(const Request& request) const {
    const std::string viewer = tokens.Authenticate(request);
    const Form query(request.Query);
    RequireFeed(query);
    const Page page = PageOf(query, "ImageOffset", "ImageCountReturn");
    // The latest favourite first, as the game puts a new favourite at the head of its list.
    return JsonReply(
        PostRecords(database.Query(PostQuery("JOIN likes mine ON mine.post_id = p.id AND mine.user_id = ?1 "
                                             "ORDER BY mine.rowid DESC LIMIT ?2 OFFSET ?3")
                                       .c_str(),
                                   viewer, page.Count, page.Offset)));
}

Reply PhotoFeeds::FeaturedPhotos(const Request& request) const {
    tokens.Authenticate(request);
    const Page page = PageOf(Form(request.Query), "offset", "maxReturn");
    // This has its own column list, since nothing here depends on who is looking. The post id
    // settles the order of photos that share a position.
    Rows rows = database.Query(
        "SELECT p.id, p.caption, json_extract(u.profile, '$.nickname'), json_extract(u.profile, '$.playerTitle') "
        "FROM featured f JOIN posts p ON p.id = f.post_id JOIN users u ON u.id = p.user_id "
        "ORDER BY f.position, f.post_id LIMIT ? OFFSET ?",
        page.Count, page.Offset);
    Json list = Json::array();
    while (rows.Next()) {
        const auto picture = pictures.Read(PostPicture(rows.Integer(0)));
        // Skipped after LIMIT was applied, so a short page does not prove that the list has ended.
        if (!picture) continue;
        list.push_back({{"feedID", kWorldFeed},
                        {"picID", rows.Integer(0)},
                        {"type", kPictureType},
                        {"image", ToBase64(*picture)},
                        {"Nickname", rows.Text(2)},
                        {"playerTitle", rows.Integer(3)},
                        {"Name", rows.Text(1)}});
    }
    return JsonReply(list);
}

Reply PhotoFeeds::SinglePost(const Request& request) const {
    const std::string viewer = tokens.Authenticate(request);
    const Form query(request.Query);
    RequireFeed(query, true);
    // The id alone selects the post. The list holds one record at most, and it is empty for an
    // unknown id as well as for a post whose picture is lost, so both become a 404.
    Json found =
        PostRecords(database.Query(PostQuery("WHERE p.id = ?2").c_str(), viewer, ParseInteger(query.Require("id"))));
    if (found.empty()) throw Refusal(kNotFound, "no such picture");
    return JsonReply(found.front());
}

Reply PhotoFeeds::Like(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Form query(request.Query);
    RequireFeed(query);
    const std::int64_t postId = ParseInteger(query.Require("picID"));
    // Checked before the insert, so that an unknown id is answered with a 404 and no like is
    // recorded for it.
    RequirePost(postId);
    // A second favourite of the same post changes nothing.
    database.Execute("INSERT OR IGNORE INTO likes (user_id, post_id, liked_at) VALUES (?, ?, ?)", user, postId,
                     settings.Now());
    return BoolReply(true);
}

// Unlike a like, a response comes in the JSON body, and its numbers must fit 32 bits.
Reply PhotoFeeds::SetResponse(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Json response = ParseObject(request.Body);
    RequireFeed(RequireInteger(response, "feedId"), false);
    const std::int64_t postId = RequireInteger(response, "picId");
    const std::int64_t emoticon = RequireInteger(response, "emoticonId");
    // Allows 0 to 4. A stored -1 could not be told from the -1 that the feeds send when the viewer
    // has not responded.
    if (emoticon < 0 || emoticon >= kEmoticons) throw Refusal(kBadRequest, "no such emoticon");
    RequirePost(postId);
    // Each player has one response to a post: choosing 2 and later 4 leaves only the 4. ON
    // CONFLICT needs a unique key over exactly these two columns.
    database.Execute(
        "INSERT INTO responses (user_id, post_id, emoticon_id) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, post_id) DO UPDATE SET emoticon_id = excluded.emoticon_id",
        user, postId, emoticon);
    return BoolReply(true);
}

Reply PhotoFeeds::DeleteResponse(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Form query(request.Query);
    RequireFeed(query);
    const std::int64_t postId = ParseInteger(query.Require("picID"));
    // An unknown post is still a 404, although a missing response is not an error.
    RequirePost(postId);
    // Withdrawing a response that was never given leaves what was asked for.
    database.Execute("DELETE FROM responses WHERE user_id = ? AND post_id = ?", user, postId);
    return BoolReply(true);
}

Reply PhotoFeeds::Billboards(const Request& request) const {
    tokens.Authenticate(request);
    const Form query(request.Query);
    const Page page = PageOf(query, "offset", "maxReturn");
    const std::int64_t now = settings.Now();
    // With ?1 as 0 the first condition lets every billboard through. Otherwise the start is
    // included and the end is not: one that starts at 1000 for 1 day is shown from 1000 to 87399
    // and is gone at 87400.
    Rows rows = database.Query(
        "SELECT id, starts_at, period_days FROM billboards "
        "WHERE ?1 = 0 OR (starts_at <= ?2 AND ?2 < starts_at + period_days * 86400) "
        "ORDER BY starts_at DESC, id DESC LIMIT ?3 OFFSET ?4",
        std::int64_t{ReadBool(query, "activeOnly")}, now, page.Count, page.Offset);
    Json list = Json::array();
    while (rows.Next()) {
        const auto picture = pictures.Read(BillboardPicture(rows.Integer(0)));
        if (!picture) continue;
        list.push_back({{"id", rows.Integer(0)},
                        {"date", IsoTimeText(rows.Integer(1))},
                        {"period", rows.Integer(2)},
                        {"type", kPictureType},
                        {"image", ToBase64(*picture)}});
    }
    return JsonReply(list);
}

Reply PhotoFeeds::LikesOnOwnPosts(const Request& request) const {
    const std::string user = tokens.Authenticate(request);
    // The left join keeps posts without likes, and COUNT(l.post_id) ignores the null they get, so
    // they report 0; COUNT(*) would report 1.
    Rows rows = database.Query(
        "SELECT p.id, COUNT(l.post_id) FROM posts p LEFT JOIN likes l ON l.post_id = p.id "
        "WHERE p.user_id = ? GROUP BY p.id ORDER BY p.id",
        user);
    Json list = Json::array();
    while (rows.Next())
        list.push_back({{"FeedID", kWorldFeed}, {"picID", rows.Integer(0)}, {"count", rows.Integer(1)}});
    return JsonReply(list);
}

// Reads columns by their place in kPostColumns: 7 is the number of likes, 8 whether the viewer
// likes the post, 9 the viewer's emoticon or -1. A column added in the middle there shifts the
// numbers here. Responses runs another query for each post while `rows` is still open, so two
// statements are in progress at once.
Json PhotoFeeds::PostRecords(Rows rows) const {
    Json list = Json::array();
    while (rows.Next()) {
        const std::int64_t id = rows.Integer(0);
        const auto picture = pictures.Read(PostPicture(id));
        if (!picture) {
            fmt::print(stderr, "wallflower-portal: the picture of post {} is missing\n", id);
            continue;
        }
        list.push_back({{"PicID", id},
                        {"Name", rows.Text(1)},
                        {"Type", kPictureType},
                        {"Image", ToBase64(*picture)},
                        {"Location", rows.Text(2)},
                        {"Illness", rows.Text(3)},
                        {"IsLiked", rows.Integer(8) != 0},
                        {"LikeCount", rows.Integer(7)},
                        {"Responses", Responses(id)},
                        {"PhotoHuntId", rows.Integer(4)},
                        {"Nickname", rows.Text(5)},
                        {"playerTitle", rows.Integer(6)},
                        {"OwnResponseEmoticonId", rows.Integer(9)}});
    }
    return list;
}

// Emoticons that nobody chose are absent, not zero: responses 2, 2 and 4 give an Amount of 2 for
// emoticon 2 and of 1 for emoticon 4.
Json PhotoFeeds::Responses(std::int64_t postId) const {
    Rows rows = database.Query(
        "SELECT emoticon_id, COUNT(*) FROM responses WHERE post_id = ? GROUP BY emoticon_id ORDER BY emoticon_id",
        postId);
    Json list = Json::array();
    while (rows.Next()) list.push_back({{"EmoticonId", rows.Integer(0)}, {"Amount", rows.Integer(1)}});
    return list;
}

void PhotoFeeds::RequirePost(std::int64_t postId) const {
    if (!database.Query("SELECT 1 FROM posts WHERE id = ?", postId).Next()) throw Refusal(kNotFound, "no such picture");
}

}  // namespace wf::portal
