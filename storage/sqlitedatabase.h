#pragma once
// The connection to one SQLite database file: the only place in the program
// that calls the SQLite library. Shared through std::shared_ptr; the file is
// closed (and an open transaction rolled back) when the last holder lets go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/memorystream.h"
#include "storage/sqliteexception.h"
#include "storage/sqlitetable.h"

class ISQLiteDatabase {
public:
    virtual ~ISQLiteDatabase() = default;

    virtual bool TransactionActive() const = 0;
    virtual SQLiteTablePtr RunQuery(const std::string &sql) = 0;
    virtual void RunStatement(const std::string &sql) = 0;
    // Runs a statement whose "?" parameters are bound, in order, to the given
    // texts, so that a value is always stored as the literal text given.
    virtual void RunStatement(const std::string &sql, const std::vector<std::string> &texts) = 0;
    virtual int64_t QueryInteger(const std::string &sql) = 0;
    virtual std::string QueryText(const std::string &sql) = 0;
    virtual void StoreBlob(const std::string &sql, TMemoryStream &stream) = 0;
    virtual void StartTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
    virtual bool HasTable(const std::string &tableName) = 0;
    virtual int64_t LastRowId() const = 0;
    // Rows changed by the last INSERT, UPDATE or DELETE (sqlite3_changes).
    virtual int ChangedRows() const = 0;
    virtual void SetBusyTimeout(int32_t milliseconds) = 0;
    virtual std::string LibraryVersion() const = 0;
};

using SQLiteDatabasePtr = std::shared_ptr<ISQLiteDatabase>;

// Opens (or, when it does not exist, creates) the database file. The name is
// passed to SQLite unchanged. Raises ESQLiteException on failure.
SQLiteDatabasePtr OpenSQLiteDatabase(const std::string &fileName);
