/*
 * Brings a database of any earlier state up to the current tables by running the scripts it has
 * not had yet. The scripts form an ordered list, and SQLite's user_version holds how many of them
 * have been applied, so the count doubles as the index of the next one. Reading the count, running
 * the scripts and storing the new count happen in one transaction. Changing a script that has
 * already run has no effect on existing databases; a change to the tables needs a new script at
 * the end of the list.
 */
#include "portal/schema.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "portal/database.h"

namespace wf::portal {
namespace {

/// Only ever appended to: a database remembers how many of these it has had.
constexpr std::array kMigrations = {
    R"sql(
    CREATE TABLE secrets (name TEXT PRIMARY KEY, value BLOB NOT NULL);

    CREATE TABLE users (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        email TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        answer_hash TEXT NOT NULL,
        generation INTEGER NOT NULL DEFAULT 0,  -- tokens of an earlier generation are void
        profile TEXT NOT NULL                   -- a JSON object
    );

    CREATE TABLE uploads (
        user_id TEXT NOT NULL REFERENCES users (id),
        file TEXT NOT NULL,
        blob_id TEXT NOT NULL UNIQUE,
        data BLOB,                              -- null until the bytes have arrived
        PRIMARY KEY (user_id, file)
    );

    CREATE TABLE saves (
        user_id TEXT NOT NULL REFERENCES users (id),
        file TEXT NOT NULL,
        blob_id TEXT NOT NULL UNIQUE,
        committed_at INTEGER NOT NULL,
        data BLOB NOT NULL,
        PRIMARY KEY (user_id, file)
    );

    CREATE TABLE events (
        id INTEGER PRIMARY KEY,
        received_at INTEGER NOT NULL,
        category TEXT NOT NULL,
        subcategory TEXT NOT NULL,
        data TEXT NOT NULL
    );

    CREATE TABLE hospitals (id TEXT PRIMARY KEY, country TEXT NOT NULL, state TEXT NOT NULL, name TEXT NOT NULL);
    INSERT INTO hospitals VALUES
        ('1', 'Averland', 'North Shore', 'Alder Bay Children''s Hospital'),
        ('2', 'Averland', 'North Shore', 'Harbourlight Medical Centre'),
        ('3', 'Averland', 'The Downs', 'Larkfield General Hospital'),
        ('4', 'Averland', 'The Downs', 'Old Orchard Youth Clinic'),
        ('5', 'Merrow Isles', 'Westerly', 'Saltmeadow University Hospital'),
        ('6', 'Merrow Isles', 'Easterly', 'Wrenbridge Children''s Clinic');

    CREATE TABLE study_codes (code TEXT PRIMARY KEY COLLATE NOCASE);
    INSERT INTO study_codes VALUES ('BLOOM24');

    CREATE TABLE brand_codes (code TEXT PRIMARY KEY);
    INSERT INTO brand_codes VALUES ('orrinvale'), ('tumblequay');
    )sql",
    R"sql(
    -- Pictures are files beside the database, named after the row that owns them.
    CREATE TABLE posts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,   -- the picture id; never given twice
        user_id TEXT NOT NULL REFERENCES users (id),
        posted_at INTEGER NOT NULL,
        caption TEXT NOT NULL,
        location TEXT NOT NULL,
        illness TEXT NOT NULL,
        photo_hunt_id INTEGER NOT NULL
    );
    CREATE INDEX posts_by_user ON posts (user_id, id);

    CREATE TABLE likes (
        user_id TEXT NOT NULL REFERENCES users (id),
        post_id INTEGER NOT NULL REFERENCES posts (id),
        liked_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, post_id)
    );
    CREATE INDEX likes_by_post ON likes (post_id);

    CREATE TABLE responses (
        user_id TEXT NOT NULL REFERENCES users (id),
        post_id INTEGER NOT NULL REFERENCES posts (id),
        emoticon_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, post_id)
    );
    CREATE INDEX responses_by_post ON responses (post_id);

    CREATE TABLE featured (post_id INTEGER PRIMARY KEY REFERENCES posts (id), position INTEGER NOT NULL);

    CREATE TABLE billboards (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        starts_at INTEGER NOT NULL,
        period_days INTEGER NOT NULL
    );

    CREATE TABLE photo_hunts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        starts_at TEXT NOT NULL,                -- on the players' wall clock, as 2024-05-17T09:30:00
        duration_days INTEGER NOT NULL,
        reward INTEGER NOT NULL,
        location_id INTEGER NOT NULL,
        descriptions TEXT NOT NULL              -- a JSON object, by language
    );

    -- The seeds that have been planted, so that each is planted once.
    CREATE TABLE seeds (name TEXT PRIMARY KEY, planted_at INTEGER NOT NULL);
    )sql",
    R"sql(
    -- A wall that several players paint in turn; its picture is a file beside the database.
    CREATE TABLE wall_sessions (
        code TEXT PRIMARY KEY,                  -- four capital letters, which players pass on to join
        created_at INTEGER NOT NULL,
        locked INTEGER NOT NULL DEFAULT 0,
        lock_user_id TEXT NOT NULL DEFAULT '',  -- who set the lock last; kept when it is released
        lock_time INTEGER                       -- of the last lock or unlock, UTC; null until the first lock
    );

    -- A player joins once for each of their walls that carries the session.
    CREATE TABLE wall_members (
        code TEXT NOT NULL REFERENCES wall_sessions (code),
        user_id TEXT NOT NULL REFERENCES users (id),
        walls INTEGER NOT NULL,
        PRIMARY KEY (code, user_id)
    );
    )sql",
};

// A new SQLite database reports user_version 0, so it gets every script.
std::size_t AppliedMigrations(Database& database) {
    Rows version = database.Query("PRAGMA user_version");
    version.Next();
    // A negative version would turn into a huge unsigned number here, which Migrate then refuses
    // as newer than its own list.
    return static_cast<std::size_t>(version.Integer(0));
}

}  // namespace

// With three scripts and a stored count of 1, the scripts at index 1 and 2 run and the count
// becomes 3. With a stored count of 3 the loop does nothing and the same count is written again.
void Migrate(Database& database) {
    Transaction transaction(database);
    const std::size_t applied = AppliedMigrations(database);
    // Must come before the count is written. With a stored count of 4 and three scripts, the loop
    // would be skipped and the count lowered to 3, and the newer portal would later run its fourth
    // script a second time.
    if (applied > kMigrations.size()) throw std::runtime_error("the data was written by a newer portal");
    for (std::size_t i = applied; i < kMigrations.size(); ++i) database.RunScript(kMigrations[i]);
    database.RunScript(fmt::format("PRAGMA user_version = {}", kMigrations.size()).c_str());
    transaction.Commit();
}

}  // namespace wf::portal
