/*
 * Reads a JSON description of players, posts, a billboard and photo hunts, and writes it to the
 * database and the picture store. PlantSeed opens a transaction, leaves if the seed's name is
 * already recorded, and otherwise runs a Planter over each section in turn. Players come first
 * because posts, likes and responses refer to them by name. Picture files lie outside the
 * transaction, so the Planter remembers which it stored and removes them when anything fails.
 */
#include "portal/seeding.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "portal/database.h"
#include "portal/json.h"
#include "portal/photo_feeds.h"
#include "portal/photo_hunts.h"
#include "portal/pictures.h"
#include "portal/secrets.h"

namespace wf::portal {
namespace {

constexpr std::int64_t kHour = 60 * 60;
// No hash matches it, so nobody can log in as a seeded player.
constexpr std::string_view kNoPassword = "";

std::runtime_error SeedFault(const std::string& what) {
    return std::runtime_error("the seed cannot be planted: " + what);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    // Streaming an empty file sets the failbit, since no character was inserted, so an empty file
    // counts as unreadable too.
    if (!stream || !(bytes << stream.rdbuf())) return std::nullopt;
    return std::move(bytes).str();
}

Json ReadSeed(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw SeedFault(fmt::format("{} cannot be read", file.string()));
    // With exceptions switched off, bad syntax gives a discarded value. That is not an object
    // either, so the next check catches both cases.
    Json seed = Json::parse(*text, nullptr, false);
    if (!seed.is_object()) throw SeedFault(fmt::format("{} is not a JSON object", file.string()));
    return seed;
}

std::string ReadPicture(const std::filesystem::path& folder, const Json& owner, int width, int height) {
    const std::string name = owner.at("picture");
    const auto bytes = ReadFile(folder / name);
    if (!bytes) throw SeedFault(fmt::format("{} cannot be read", name));
    try {
        RequireJpeg(*bytes, width, height, PhotoFeeds::kMaxPictureBytes);
    } catch (const Refusal& refusal) {
        // Rewraps the refusal so that the message names the picture at fault.
        throw SeedFault(fmt::format("{}: {}", name, refusal.what()));
    }
    return *bytes;
}

/// Midnight of the day `days` on from today, on this machine's wall clock.
std::string LocalMidnight(std::int64_t now, std::int64_t days) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0: the values 124, 4 and 17 stand for 17 May 2024.
    const std::chrono::year_month_day today{std::chrono::year(local.tm_year + 1900),
                                            std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                            std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // The days are added to the calendar date, not as seconds to `now`, so a clock change in
    // between cannot shift the result off midnight. Month ends carry over: 20 days on from 17 May
    // is 6 June. The sys_days type serves only for this arithmetic; the date in it is local.
    return WallClockText(std::chrono::sys_days(today) + std::chrono::days(days));
}

// Writes the sections of one seed within the caller's transaction. Players fills `users`, which
// Posts needs. After a failure the caller must call Undo, as the destructor removes nothing.
class Planter {
public:
    Planter(Database& database, const Pictures& pictures, std::filesystem::path folder, std::int64_t now)
        : database(database), pictures(pictures), folder(std::move(folder)), now(now) {}

    void Players(const Json& players) {
        for (const Json& player : players) {
            const std::string name = AsciiLower(player.at("userID"));
            const std::string id = RandomId();
            const Json profile = {{"birthMonth", ""},
                                  {"birthDay", ""},
                                  {"birthYear", ""},
                                  {"location", ""},
                                  {"hospital", player.value("hospital", "")},
                                  {"illness", ""},
                                  {"personalURL", ""},
                                  {"passwordRecoveryQuestion", ""},
                                  {"defaultFeed", "1"},
                                  {"studyCode", ""},
                                  {"nickname", player.at("nickname")},
                                  {"playerTitle", player.value("playerTitle", 0)}};
            // A name that is already in the table inserts no row, and the count of 0 becomes a
            // fault that names the player. This also catches two players in one seed whose names
            // differ only in case, since names are lowered first.
            const int added = database.Execute(
                "INSERT INTO users (id, name, email, password_hash, answer_hash, profile) VALUES (?, ?, '', ?, ?, ?) "
                "ON CONFLICT (name) DO NOTHING",
                id, name, kNoPassword, kNoPassword, profile.dump());
            if (added == 0) throw SeedFault(fmt::format("the name {} is taken", name));
            users[name] = id;
        }
    }

    void Posts(const Json& posts) {
        int position = 0;
        for (const Json& post : posts) {
            // Times in the seed are relative to `now`. A post with hoursAgo 5 is dated 18000
            // seconds back, and its likes, an hour later, 14400 back.
            const std::int64_t postedAt = now - post.value("hoursAgo", std::int64_t{0}) * kHour;
            database.Execute(
                "INSERT INTO posts (user_id, posted_at, caption, location, illness, photo_hunt_id) "
                "VALUES (?, ?, ?, 'ams', 'none', ?)",
                User(post.at("by")), postedAt, post.value("caption", " "), post.value("photoHuntId", std::int64_t{-1}));
            // The id column is the table's rowid, so this is the new post's id. It must be read
            // before the inserts below, which may change the connection's last rowid.
            Rows inserted = database.Query("SELECT last_insert_rowid()");
            inserted.Next();
            const std::int64_t id = inserted.Integer(0);
            Store(PostPicture(id), ReadPicture(folder, post, PhotoFeeds::kPictureSide, PhotoFeeds::kPictureSide));

            if (post.value("featured", false)) {
                // The position rises only for featured posts: if the first and third posts are
                // featured, they get 1 and 2.
                database.Execute("INSERT INTO featured (post_id, position) VALUES (?, ?)", id,
                                 std::int64_t{++position});
            }
            for (const Json& by : post.value("likedBy", Json::array())) {
                // The table's primary key allows one like for each player and post, so a name
                // listed twice in likedBy violates it.
                database.Execute("INSERT INTO likes (user_id, post_id, liked_at) VALUES (?, ?, ?)", User(by), id,
                                 postedAt + kHour);
            }
            // Kept in a variable because items() only refers to the object. Called on a temporary
            // in the loop header, it could be left pointing at a destroyed value.
            const Json responses = post.value("responses", Json::object());
            for (const auto& [by, emoticon] : responses.items()) {
                const auto kind = emoticon.get<std::int64_t>();
                // Valid kinds run from 0 to kEmoticons - 1.
                if (kind < 0 || kind >= PhotoFeeds::kEmoticons) throw SeedFault(fmt::format("no emoticon {}", kind));
                database.Execute("INSERT INTO responses (user_id, post_id, emoticon_id) VALUES (?, ?, ?)", User(by), id,
                                 kind);
            }
        }
    }

    // The expected width and height come from the seed itself, unlike those of posts, which have a
    // fixed side. A daysAgo of 2 sets the start 172800 seconds before `now`.
    void Billboard(const Json& billboard) {
        database.Execute("INSERT INTO billboards (starts_at, period_days) VALUES (?, ?)",
                         now - billboard.value("daysAgo", std::int64_t{0}) * 24 * kHour,
                         billboard.value("periodDays", std::int64_t{365}));
        Rows inserted = database.Query("SELECT last_insert_rowid()");
        inserted.Next();
        Store(BillboardPicture(inserted.Integer(0)),
              ReadPicture(folder, billboard, billboard.at("width"), billboard.at("height")));
    }

    // A hunt starts at a local midnight and is stored as wall-clock text, not as seconds. A
    // negative startsInDays gives a day in the past. Duration, points and descriptions are
    // required: at() throws when one is missing.
    void Hunts(const Json& hunts) {
        for (const Json& hunt : hunts) {
            database.Execute(
                "INSERT INTO photo_hunts (starts_at, duration_days, reward, location_id, descriptions) "
                "VALUES (?, ?, ?, ?, ?)",
                LocalMidnight(now, hunt.value("startsInDays", std::int64_t{0})),
                hunt.at("durationDays").get<std::int64_t>(), hunt.at("experiencePoints").get<std::int64_t>(),
                hunt.value("locationId", std::int64_t{-1}), hunt.at("descriptions").dump());
        }
    }

    /// Takes back the pictures stored so far.
    void Undo() const {
        for (const std::string& name : stored) pictures.Remove(name);
    }

private:
    void Store(const std::string& name, const std::string& bytes) {
        // Noted before the file is written, so that Undo also covers a picture whose writing
        // failed halfway.
        stored.push_back(name);
        pictures.Store(name, bytes);
    }

    // Knows only the players of this seed, not users already in the database. The name is lowered
    // in the same way as in Players, so the seed may vary its case.
    const std::string& User(const std::string& name) const {
        const auto found = users.find(AsciiLower(name));
        if (found == users.end()) throw SeedFault(fmt::format("no seeded player is called {}", name));
        return found->second;
    }

    Database& database;
    const Pictures& pictures;
    const std::filesystem::path folder;
    const std::int64_t now;
    // From lowered player name to user id.
    std::map<std::string, std::string> users;
    std::vector<std::string> stored;
};

}  // namespace

// The seed file is read on every call, even when it has been planted already, because its name is
// the key to look up. Editing a seed without renaming it therefore changes nothing in data that
// already hold it. Under a new name all of it is planted again, which fails if a player's name is
// already in use.
void PlantSeed(Database& database, const Pictures& pictures, const std::filesystem::path& folder, std::int64_t now) {
    const Json seed = ReadSeed(folder / "seed.json");
    const std::string name = seed.at("name");
    Transaction transaction(database);
    if (database.Query("SELECT 1 FROM seeds WHERE name = ?", name).Next()) return;

    Planter planter(database, pictures, folder, now);
    try {
        planter.Players(seed.value("players", Json::array()));
        planter.Posts(seed.value("posts", Json::array()));
        if (seed.contains("billboard")) planter.Billboard(seed.at("billboard"));
        planter.Hunts(seed.value("photoHunts", Json::array()));
        // Written in the same transaction as the content, so the mark and what it stands for are
        // committed together.
        database.Execute("INSERT INTO seeds (name, planted_at) VALUES (?, ?)", name, now);
        // Inside the try, so that a failed commit takes the pictures back as well.
        transaction.Commit();
    } catch (...) {
        planter.Undo();
        throw;
    }
}

}  // namespace wf::portal
