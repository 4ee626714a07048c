#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace wf::portal {

/// Marks a value that is stored as a blob instead of as text.
struct Bytes {
    std::string_view Data;
};

/// The result of a query, read one row at a time.
class Rows {
public:
    /// Moves to the next row; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    /// The bytes of a text or blob column; empty for null.
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void Bind(std::int64_t value);
    void Bind(std::string_view value);
    void Bind(Bytes value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    int bound = 0;
};

/// One SQLite connection. Values only ever travel as parameters. Every failure throws std::runtime_error.
class Database {
public:
    /// Creates the file, readable by its owner alone, when it is missing.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        Rows rows(connection.get(), sql);
        (rows.Bind(values), ...);
        return rows;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

    /// Runs several statements that take no parameters.
    void RunScript(const char* sql);

private:
    int Changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
    bool committed = false;
};

}  // namespace wf::portal
