#pragma once
// Internal to storage/: the prepared-statement holder, the error report that
// every library failure goes through, and the query fetch behind RunQuery.
#include <sqlite3.h>

#include <string>

#include "storage/sqlitetable.h"

// Owns one prepared statement and finalises it when it goes out of scope, so
// that no path (an exception included) leaves a statement behind to block the
// database or keep sqlite3_close from closing it.
class TSQLiteStatement {
public:
    TSQLiteStatement() = default;
    ~TSQLiteStatement() { sqlite3_finalize(stmt_); }
    TSQLiteStatement(const TSQLiteStatement &) = delete;
    TSQLiteStatement &operator=(const TSQLiteStatement &) = delete;

    // Prepares the first statement of sql; the rest of the text is ignored.
    // Returns the library's result code; the holder stays empty when the text
    // holds no statement (empty, blanks or only a comment).
    int Prepare(sqlite3 *db, const std::string &sql);

    sqlite3_stmt *get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt *stmt_ = nullptr;
};

// Raises ESQLiteException: `operation "sql" : library message` while the
// connection has an error code pending, else the operation text alone.
[[noreturn]] void ReportLibraryError(sqlite3 *db, const std::string &operation, const std::string &sql);

// Runs a query to its end and returns every row, copied; the statement is
// finalised before this returns.
SQLiteTablePtr FetchSQLiteTable(sqlite3 *db, const std::string &sql);
