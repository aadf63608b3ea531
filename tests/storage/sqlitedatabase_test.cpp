/*
 * Exercises the SQLite connection wrapper against a fresh database file: opening, error messages,
 * statement and query running, parameter and blob binding, row counters, transactions, locking and
 * table lookup. The fixture creates table t with a single row whose id is 1, and rows() counts its
 * rows, so each test can show whether a failed call changed anything. Several tests open a second
 * connection to dbFile to hold a lock and so force the library's locking errors.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tempdir.h"

namespace {

// Each test starts from exactly one row, id 1.
class SQLiteDatabaseTest : public StorageTest {
protected:
    void SetUp() override
    {
        db->RunStatement("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(40), data BLOB)");
        db->RunStatement("INSERT INTO t VALUES (1, 'pierwszy', NULL)");
    }
    int64_t rows() { return db->QueryInteger("SELECT count(*) FROM t"); }
};

// A missing directory makes the open fail. The exception names the file and then gives the
// library's reason.
TEST(SQLiteDatabaseOpen, FileThatCannotBeOpenedNamesTheFileAndTheLibrarysReason)
{
    TempDir dir;
    const std::string name = dir.file("brak/katalogu.db");
    try {
        OpenSQLiteDatabase(name);
        ADD_FAILURE() << "opened a file in a missing directory";
    } catch (const ESQLiteException &e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open database \"" + name + "\" : unable to open database file");
    }
}

TEST_F(SQLiteDatabaseTest, OpenCreatesTheFileAndSetsItsPragmas)
{
    EXPECT_TRUE(std::filesystem::exists(dbFile));
    EXPECT_EQ(db->QueryInteger("PRAGMA synchronous"), 1); // NORMAL
    EXPECT_EQ(db->QueryInteger("PRAGMA temp_store"), 2);  // MEMORY
    EXPECT_FALSE(db->TransactionActive());
    // Only the major version 3 is checked.
    EXPECT_EQ(db->LibraryVersion().rfind("3.", 0), 0u);
}

TEST_F(SQLiteDatabaseTest, FailuresCarryTheStatementAndTheLibrarysMessage)
{
    // Three message forms appear here. An empty or comment-only text gets the bare prepare
    // message. A text the library rejects while compiling gets "Error executing SQL". A failure
    // while running gets "Error executing SQL statement" when it comes from RunStatement, or
    // "Could not retrieve data" when it comes from RunQuery. RunStatement also treats a returned
    // row as an error.
    const struct {
        bool query;
        const char *sql;
        const char *message;
    } cases[] = {
        {false, "", "Could not prepare SQL statement"},
        {false, "  -- tylko komentarz", "Could not prepare SQL statement"},
        {false, "SELEC 1", "Error executing SQL \"SELEC 1\" : near \"SELEC\": syntax error"},
        {false, "SELECT * FROM t",
         "Error executing SQL statement \"SELECT * FROM t\" : another row available"},
        {false, "INSERT INTO t (id) VALUES (1)",
         "Error executing SQL statement \"INSERT INTO t (id) VALUES (1)\" : UNIQUE constraint failed: t.id"},
        {false, "COMMIT;", "Error executing SQL statement \"COMMIT;\" : cannot commit - no transaction is active"},
        {false, "VACUUM t", "Error executing SQL \"VACUUM t\" : unknown database t"},
        {true, "", "Could not prepare SQL statement"},
        {true, "SELECT * FROM brak", "Error executing SQL \"SELECT * FROM brak\" : no such table: brak"},
        {true, "SELECT abs(-9223372036854775807 - 1)",
         "Could not retrieve data \"SELECT abs(-9223372036854775807 - 1)\" : integer overflow"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        if (c.query)
            EXPECT_EQ(errorOf([&] { db->RunQuery(c.sql); }), c.message);
        else
            EXPECT_EQ(errorOf([&] { db->RunStatement(c.sql); }), c.message);
    }
    // None of the failed statements, the duplicate insert included, changed the table.
    EXPECT_EQ(rows(), 1);
}

TEST_F(SQLiteDatabaseTest, OnlyTheFirstStatementOfATextRuns)
{
    // Only id 2 is inserted, because the text after the first semicolon is never run.
    db->RunStatement("INSERT INTO t (id) VALUES (2); INSERT INTO t (id) VALUES (3);");
    db->RunStatement("DELETE FROM t WHERE id = 1; -- a comment after it is ignored too");
    // The query returns id 2, the only row left after the delete, and the DROP after the semicolon
    // never runs, so t still has its row.
    EXPECT_EQ(db->RunQuery("SELECT id FROM t; DROP TABLE t;")->FirstValueAsInt(), 2);
    EXPECT_EQ(rows(), 1);
}

TEST_F(SQLiteDatabaseTest, QueryIntegerAndQueryTextReadTheFirstCell)
{
    EXPECT_EQ(db->QueryInteger("SELECT id FROM t"), 1);
    EXPECT_EQ(db->QueryText("SELECT name FROM t"), "pierwszy");
    // A NULL cell reads as an empty text rather than raising an error.
    EXPECT_EQ(db->QueryText("SELECT data FROM t"), "");
    // An empty result makes both helpers fail instead of returning a default value.
    EXPECT_EQ(errorOf([&] { db->QueryInteger("SELECT id FROM t WHERE id = 99"); }), "Table is at End of File");
    EXPECT_EQ(errorOf([&] { db->QueryText("SELECT name FROM t WHERE id = 99"); }), "Table is at End of File");
}

TEST_F(SQLiteDatabaseTest, BoundTextsAreStoredAsTextByteForByte)
{
    // Windows-1250 bytes ("Zażółć gęślą"), CR LF, quotes and a semicolon; an
    // empty text stays an empty text rather than NULL.
    const std::string polish = "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9\r\n\"cytat\"; 'apostrof'";
    // The four texts bind to the ? marks in order. The ids arrive as text, yet they still become
    // the INTEGER PRIMARY KEY values 2 and 3, and the last row inserted sets LastRowId to 3.
    db->RunStatement("INSERT INTO t (id, name) VALUES (?, ?), (?, ?)", {"2", polish, "3", ""});
    EXPECT_EQ(db->LastRowId(), 3);

    SQLiteTablePtr q = db->RunQuery("SELECT name, typeof(name), hex(name) FROM t WHERE id >= 2 ORDER BY id");
    EXPECT_EQ(q->ValueText(0), polish);
    EXPECT_EQ(q->ValueText(1), "text");
    EXPECT_EQ(q->ValueText(2), "5A61BFF3B3E62067EA9C6CB90D0A226379746174223B202761706F7374726F6627");
    q->GoNext();
    EXPECT_FALSE(q->ValueIsNull(0));
    EXPECT_EQ(q->ValueText(1), "text");

    // The number of values must equal the number of parameters exactly, whether there are too few
    // or too many. A mismatch runs nothing, so the table keeps 3 rows.
    EXPECT_EQ(errorOf([&] { db->RunStatement("UPDATE t SET name = ? WHERE id = ?", {"x"}); }),
              "Error binding text to database \"UPDATE t SET name = ? WHERE id = ?\" : 1 values for 2 parameters");
    EXPECT_EQ(errorOf([&] { db->RunStatement("DELETE FROM t", {"x"}); }),
              "Error binding text to database \"DELETE FROM t\" : 1 values for 0 parameters");
    EXPECT_EQ(rows(), 3);
}

TEST_F(SQLiteDatabaseTest, LastRowIdAndChangedRows)
{
    db->RunStatement("INSERT INTO t (name) VALUES ('a')");
    EXPECT_EQ(db->LastRowId(), 2);
    // ChangedRows counts the rows touched by the latest statement: 1 for this insert, 2 for the
    // update with no WHERE clause and 0 when no row matches.
    EXPECT_EQ(db->ChangedRows(), 1);
    db->RunStatement("UPDATE t SET name = 'b'");
    EXPECT_EQ(db->ChangedRows(), 2);
    db->RunStatement("UPDATE t SET name = 'c' WHERE id = 99");
    EXPECT_EQ(db->ChangedRows(), 0);
}

TEST_F(SQLiteDatabaseTest, StoreBlobBindsTheWholeStream)
{
    TMemoryStream stream(std::string("\0\x01\xff\xaf\r\n", 6));
    stream.SetPosition(3);
    db->StoreBlob("UPDATE t SET data = ? WHERE id = 1", stream);
    // The whole stream is bound from its start even though its position was 3, and the position is
    // left at the end, 6.
    EXPECT_EQ(stream.Position(), 6);
    SQLiteTablePtr q = db->RunQuery("SELECT data, typeof(data) FROM t");
    EXPECT_EQ(q->ValueStreamText(0), std::string("\0\x01\xff\xaf\r\n", 6));
    EXPECT_EQ(q->ValueText(1), "blob");

    // An empty stream is stored as a zero-length blob (which reads as NULL).
    TMemoryStream empty;
    db->StoreBlob("UPDATE t SET data = ? WHERE id = 1", empty);
    q = db->RunQuery("SELECT data, typeof(data), length(data) FROM t");
    EXPECT_TRUE(q->ValueIsNull(0));
    EXPECT_EQ(q->ValueText(1), "blob");
    EXPECT_EQ(q->ValueInt64(2), 0);

    // StoreBlob refuses a text with no ? marker before running it. A prepare failure, such as a
    // missing table, carries the library's reason.
    EXPECT_EQ(errorOf([&] { db->StoreBlob("UPDATE t SET data = NULL", stream); }), "SQL must include a ? parameter");
    EXPECT_EQ(errorOf([&] { db->StoreBlob("UPDATE brak SET data = ?", stream); }),
              "Could not prepare SQL statement \"UPDATE brak SET data = ?\" : no such table: brak");
    EXPECT_EQ(errorOf([&] { db->StoreBlob("INSERT INTO t (id, data) VALUES (1, ?)", stream); }),
              "Error executing SQL statement \"INSERT INTO t (id, data) VALUES (1, ?)\" : "
              "UNIQUE constraint failed: t.id");
}

TEST_F(SQLiteDatabaseTest, CommitKeepsAndRollbackDiscards)
{
    db->StartTransaction();
    EXPECT_TRUE(db->TransactionActive());
    db->RunStatement("INSERT INTO t (id) VALUES (2)");
    db->CommitTransaction();
    EXPECT_FALSE(db->TransactionActive());

    db->StartTransaction();
    db->RunStatement("INSERT INTO t (id) VALUES (3)");
    db->RollbackTransaction();
    EXPECT_FALSE(db->TransactionActive());
    EXPECT_EQ(rows(), 2);
}

TEST_F(SQLiteDatabaseTest, SecondStartIsRefusedAndDroppingTheConnectionRollsBack)
{
    db->StartTransaction();
    db->RunStatement("INSERT INTO t (id) VALUES (2)");
    // The refused second start must leave the first transaction open.
    EXPECT_EQ(errorOf([&] { db->StartTransaction(); }), "Transaction already open");
    EXPECT_TRUE(db->TransactionActive());
    EXPECT_EQ(rows(), 2); // the first transaction is still open and sees its row

    // Closing the connection while its transaction is open discards the insert, so a fresh
    // connection sees only the original row.
    db.reset();
    db = OpenSQLiteDatabase(dbFile);
    EXPECT_EQ(rows(), 1);
}

TEST_F(SQLiteDatabaseTest, TransactionEndedByTheLibraryClearsTheFlag)
{
    db->StartTransaction();
    // OR ROLLBACK makes the library end the whole transaction on the conflict.
    EXPECT_EQ(errorOf([&] { db->RunStatement("INSERT OR ROLLBACK INTO t (id) VALUES (1)"); }),
              "Error executing SQL statement \"INSERT OR ROLLBACK INTO t (id) VALUES (1)\" : "
              "UNIQUE constraint failed: t.id");
    // Committing after the library has ended the transaction fails, but it still clears the
    // wrapper's flag, so a new transaction can start afterwards.
    EXPECT_EQ(errorOf([&] { db->CommitTransaction(); }),
              "Error executing SQL statement \"COMMIT;\" : cannot commit - no transaction is active");
    EXPECT_FALSE(db->TransactionActive());
    db->StartTransaction();
    db->CommitTransaction();
}

TEST_F(SQLiteDatabaseTest, LockedDatabaseFailsAtOnceWithoutABusyTimeout)
{
    SQLiteDatabasePtr other = OpenSQLiteDatabase(dbFile);
    other->RunStatement("BEGIN EXCLUSIVE");
    // With the other connection holding an exclusive lock, a query fails while being prepared and
    // a statement fails when it runs.
    EXPECT_EQ(errorOf([&] { db->RunQuery("SELECT * FROM t"); }), "Could not prepare SQL statement");
    EXPECT_EQ(errorOf([&] { db->RunStatement("DELETE FROM t"); }),
              "Error executing SQL statement \"DELETE FROM t\" : database is locked");

    // With a 300 ms busy timeout the library keeps retrying before it gives up. The check only
    // asks for 200 ms, which leaves room for timer slack.
    db->SetBusyTimeout(300);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { db->RunQuery("SELECT * FROM t"); }), "Could not prepare SQL statement");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

    // Once the exclusive lock is released, reading works again and the row is still there.
    other->RunStatement("COMMIT");
    EXPECT_EQ(rows(), 1);
}

TEST_F(SQLiteDatabaseTest, CommitThatIsRefusedLeavesTheTransactionOpen)
{
    // A reader inside its own transaction keeps the writer from committing.
    SQLiteDatabasePtr reader = OpenSQLiteDatabase(dbFile);
    reader->StartTransaction();
    reader->RunQuery("SELECT * FROM t");

    db->StartTransaction();
    db->RunStatement("INSERT INTO t (id) VALUES (2)");
    // Unlike UpdateCase, a bare CommitTransaction that is refused leaves the transaction open, so
    // the commit can be retried once the reader finishes.
    EXPECT_EQ(errorOf([&] { db->CommitTransaction(); }),
              "Error executing SQL statement \"COMMIT;\" : database is locked");
    EXPECT_TRUE(db->TransactionActive());

    reader->CommitTransaction();
    db->CommitTransaction();
    EXPECT_FALSE(db->TransactionActive());
    EXPECT_EQ(rows(), 2);
}

TEST_F(SQLiteDatabaseTest, HasTableIgnoresCaseAndPutsTheNameInUnchanged)
{
    // HasTable compares the name with lower(name), so any spelling of Mecenas matches, and "T"
    // finds table t.
    db->RunStatement("CREATE TABLE Mecenas (ID INTEGER)");
    const struct {
        const char *name;
        bool found;
    } cases[] = {{"mecenas", true}, {"MECENAS", true}, {"MeCeNaS", true}, {"T", true}, {"brak", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(db->HasTable(c.name), c.found) << c.name;

    // The name goes into the query text lowercased, so an apostrophe ends the quoted literal early
    // and the library reports a syntax error.
    EXPECT_EQ(errorOf([&] { db->HasTable("O'Neil"); }),
              "Error executing SQL \"select [sql] from sqlite_master where [type] = 'table' and "
              "lower(name) = 'o'neil' \" : near \"neil\": syntax error");
}

} // namespace
