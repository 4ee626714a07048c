/*
 * Wraps SQLite so that statements and the connection are released by their owners and error codes
 * become exceptions. A query is prepared, its values are bound in argument order, and the first
 * call of Next runs it. Transaction groups several such calls on the same connection.
 */
#include "portal/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace wf::portal {
namespace {

constexpr int kBusyTimeoutMs = 5000;

void Check(int result) {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

sqlite3_stmt* Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The -1 means that the text ends at its null character. Only the first statement in it is
    // compiled, so a series has to go through RunScript.
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    return statement;
}

// SQLite binds a null pointer as NULL, not as an empty value.
const char* NeverNull(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql) : statement(Prepare(connection, sql), sqlite3_finalize) {}

void Rows::Bind(std::int64_t value) {
    // SQLite numbers parameters from 1, hence the increment before use.
    Check(sqlite3_bind_int64(statement.get(), ++bound, value));
}

void Rows::Bind(std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text. Callers often pass temporaries that are gone
    // before Next runs, as ReadBlob does with its blob id.
    Check(sqlite3_bind_text64(statement.get(), ++bound, NeverNull(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(Bytes value) {
    Check(sqlite3_bind_blob64(statement.get(), ++bound, NeverNull(value.Data), value.Data.size(), SQLITE_TRANSIENT));
}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    // Check accepts SQLITE_OK alone, so the two normal results of a step must bypass it.
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    // The explicit length keeps zero bytes inside the data. SQLite also returns a null pointer for
    // an empty blob, which thus reads as an empty string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Ownership comes before the check because a failed open can still yield a handle that must be
    // closed.
    connection.reset(opened);
    Check(result);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Check(sqlite3_busy_timeout(opened, kBusyTimeoutMs));
    // Foreign keys are enforced per connection, so this has to run at each opening.
    RunScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL;");
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Changes() const {
    return sqlite3_changes(connection.get());
}

Transaction::Transaction(Database& database) : database(database) {
    // IMMEDIATE takes the write lock now, not at the first write.
    database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed) return;
    try {
        database.RunScript("ROLLBACK");
    } catch (const std::runtime_error&) {
        // Some failures roll back by themselves, and then there is nothing left to undo.
    }
}

void Transaction::Commit() {
    database.RunScript("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still tries to roll back.
    committed = true;
}

}  // namespace wf::portal
