#include "storage/sqlitestatement.h"

#include "storage/sqliteexception.h"

int TSQLiteStatement::Prepare(sqlite3 *db, const std::string &sql)
{
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    // The v2 prepare, not the first-generation one: with the old call a failed
    // step reports only "SQL logic error" until the statement is finalised, so
    // the message would never name the real cause ("UNIQUE constraint failed",
    // "cannot commit - no transaction is active"). With v2 the library's own
    // message is pending right after the step, where the error is reported.
    return sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
}

void ReportLibraryError(sqlite3 *db, const std::string &operation, const std::string &sql)
{
    if (sqlite3_errcode(db) != SQLITE_OK)
        throw ESQLiteException(operation + " \"" + sql + "\" : " + sqlite3_errmsg(db));
    throw ESQLiteException(operation);
}
