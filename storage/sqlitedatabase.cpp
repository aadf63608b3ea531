#include "storage/sqlitedatabase.h"

#include "storage/sqlitestatement.h"

namespace {

class TSQLiteDatabase final : public ISQLiteDatabase {
public:
    explicit TSQLiteDatabase(const std::string &fileName);
    ~TSQLiteDatabase() override;
    TSQLiteDatabase(const TSQLiteDatabase &) = delete;
    TSQLiteDatabase &operator=(const TSQLiteDatabase &) = delete;

    bool TransactionActive() const override { return inTransaction_; }
    SQLiteTablePtr RunQuery(const std::string &sql) override;
    void RunStatement(const std::string &sql) override;
    void RunStatement(const std::string &sql, const std::vector<std::string> &texts) override;
    int64_t QueryInteger(const std::string &sql) override;
    std::string QueryText(const std::string &sql) override;
    void StoreBlob(const std::string &sql, TMemoryStream &stream) override;
    void StartTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool HasTable(const std::string &tableName) override;
    int64_t LastRowId() const override;
    int ChangedRows() const override;
    void SetBusyTimeout(int32_t milliseconds) override;
    std::string LibraryVersion() const override;

private:
    void prepare(TSQLiteStatement &stmt, const std::string &sql);
    void stepToDone(TSQLiteStatement &stmt, const std::string &sql);
    void endTransaction(const char *sql);

    // A member rather than a plain pointer so that a constructor that throws
    // after sqlite3_open (a failed open or PRAGMA) still closes the handle.
    struct Closer {
        void operator()(sqlite3 *db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
    bool inTransaction_ = false;
};

TSQLiteDatabase::TSQLiteDatabase(const std::string &fileName)
{
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open(fileName.c_str(), &handle);
    db_.reset(handle);
    if (rc != SQLITE_OK) {
        if (handle)
            throw ESQLiteException("Failed to open database \"" + fileName + "\" : " + sqlite3_errmsg(handle));
        throw ESQLiteException("Failed to open database \"" + fileName + "\" : unknown error");
    }
    RunStatement("PRAGMA SYNCHRONOUS=NORMAL;");
    RunStatement("PRAGMA temp_store = MEMORY;");
}

TSQLiteDatabase::~TSQLiteDatabase()
{
    if (inTransaction_) {
        // A destructor must not throw; the close below ends the transaction
        // anyway, since the library rolls back what was never committed.
        try {
            RunStatement("ROLLBACK;");
        } catch (const ESQLiteException &) {
        }
    }
}

void TSQLiteDatabase::prepare(TSQLiteStatement &stmt, const std::string &sql)
{
    if (stmt.Prepare(db_.get(), sql) != SQLITE_OK)
        ReportLibraryError(db_.get(), "Error executing SQL", sql);
    if (!stmt)
        ReportLibraryError(db_.get(), "Could not prepare SQL statement", sql);
}

void TSQLiteDatabase::stepToDone(TSQLiteStatement &stmt, const std::string &sql)
{
    if (sqlite3_step(stmt.get()) != SQLITE_DONE)
        ReportLibraryError(db_.get(), "Error executing SQL statement", sql);
}

SQLiteTablePtr TSQLiteDatabase::RunQuery(const std::string &sql)
{
    return FetchSQLiteTable(db_.get(), sql);
}

void TSQLiteDatabase::RunStatement(const std::string &sql)
{
    TSQLiteStatement stmt;
    prepare(stmt, sql);
    stepToDone(stmt, sql);
}

void TSQLiteDatabase::RunStatement(const std::string &sql, const std::vector<std::string> &texts)
{
    TSQLiteStatement stmt;
    prepare(stmt, sql);
    // A parameter left unbound would be stored as NULL without a word, and an
    // extra text would be dropped; either is a caller's mistake worth stopping.
    const int parameters = sqlite3_bind_parameter_count(stmt.get());
    if (size_t(parameters) != texts.size())
        throw ESQLiteException("Error binding text to database \"" + sql + "\" : " + std::to_string(texts.size())
                               + " values for " + std::to_string(parameters) + " parameters");
    for (size_t i = 0; i < texts.size(); ++i) {
        // The bytes are Windows-1250 and go in unchanged: SQLite neither checks
        // nor converts text bound as UTF-8, so they come back byte for byte.
        // The 64-bit length takes any std::string size without a narrowing cast.
        if (sqlite3_bind_text64(stmt.get(), int(i) + 1, texts[i].data(), texts[i].size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8) != SQLITE_OK)
            ReportLibraryError(db_.get(), "Error binding text to database", sql);
    }
    stepToDone(stmt, sql);
}

int64_t TSQLiteDatabase::QueryInteger(const std::string &sql)
{
    return RunQuery(sql)->ValueInt64(0);
}

std::string TSQLiteDatabase::QueryText(const std::string &sql)
{
    return RunQuery(sql)->ValueTextOrEmpty(0);
}

void TSQLiteDatabase::StoreBlob(const std::string &sql, TMemoryStream &stream)
{
    if (sql.find('?') == std::string::npos)
        ReportLibraryError(db_.get(), "SQL must include a ? parameter", sql);
    TSQLiteStatement stmt;
    if (stmt.Prepare(db_.get(), sql) != SQLITE_OK || !stmt)
        ReportLibraryError(db_.get(), "Could not prepare SQL statement", sql);
    // An empty stream is stored as a zero-length blob, not refused: it is a
    // valid value, and refusing it would turn "no bytes" into an error. The
    // pointer of an empty std::string is never null, which matters because a
    // null pointer would bind NULL instead. (Read back, a zero-length blob is
    // an absent cell.) The stream outlives the step, so the library reads its
    // bytes in place instead of copying them.
    const std::string &bytes = stream.Bytes();
    stream.SetPosition(stream.Size());
    if (sqlite3_bind_blob64(stmt.get(), 1, bytes.data(), bytes.size(), SQLITE_STATIC) != SQLITE_OK)
        ReportLibraryError(db_.get(), "Error binding blob to database", sql);
    stepToDone(stmt, sql);
}

void TSQLiteDatabase::StartTransaction()
{
    if (inTransaction_)
        throw ESQLiteException("Transaction already open");
    RunStatement("BEGIN TRANSACTION;");
    inTransaction_ = true;
}

void TSQLiteDatabase::endTransaction(const char *sql)
{
    try {
        RunStatement(sql);
    } catch (const ESQLiteException &) {
        // Some failures (a full disk, an I/O error) make the library roll the
        // transaction back itself; a flag left set then would refuse every
        // later StartTransaction on this connection.
        if (sqlite3_get_autocommit(db_.get()))
            inTransaction_ = false;
        throw;
    }
    inTransaction_ = false;
}

void TSQLiteDatabase::CommitTransaction()
{
    endTransaction("COMMIT;");
}

void TSQLiteDatabase::RollbackTransaction()
{
    endTransaction("ROLLBACK;");
}

bool TSQLiteDatabase::HasTable(const std::string &tableName)
{
    std::string lowered = tableName;
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    const std::string sql =
        "select [sql] from sqlite_master where [type] = 'table' and lower(name) = '" + lowered + "' ";
    return RunQuery(sql)->NumRows() > 0;
}

int64_t TSQLiteDatabase::LastRowId() const
{
    return sqlite3_last_insert_rowid(db_.get());
}

int TSQLiteDatabase::ChangedRows() const
{
    return sqlite3_changes(db_.get());
}

void TSQLiteDatabase::SetBusyTimeout(int32_t milliseconds)
{
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

std::string TSQLiteDatabase::LibraryVersion() const
{
    return sqlite3_libversion();
}

} // namespace

SQLiteDatabasePtr OpenSQLiteDatabase(const std::string &fileName)
{
    return std::make_shared<TSQLiteDatabase>(fileName);
}
