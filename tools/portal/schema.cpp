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
};

std::size_t AppliedMigrations(Database& database) {
    Rows version = database.Query("PRAGMA user_version");
    version.Next();
    return static_cast<std::size_t>(version.Integer(0));
}

}  // namespace

void Migrate(Database& database) {
    Transaction transaction(database);
    const std::size_t applied = AppliedMigrations(database);
    if (applied > kMigrations.size()) throw std::runtime_error("the data was written by a newer portal");
    for (std::size_t i = applied; i < kMigrations.size(); ++i) database.RunScript(kMigrations[i]);
    database.RunScript(fmt::format("PRAGMA user_version = {}", kMigrations.size()).c_str());
    transaction.Commit();
}

}  // namespace wf::portal
