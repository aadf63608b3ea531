/*
 * Checks that CaseTable's SQL texts, seed row, inserts, updates, sorted lists, deletes and error
 * handling behave as the case list expects, against a real database file. CaseTableTest builds on
 * StorageTest, which supplies the db connection, the dbFile path and errorOf. SetUp creates the
 * table with one seed row before each test. load reads one case back through RecordQuery, and
 * expectSameFields compares it field by field, so most tests write with InsertCase or UpdateCase
 * and then round-trip the data through load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "storage/casetable.h"
#include "tempdir.h"

namespace {

// Date-shaped text made only of spaces and dashes, used as the seed row's Termin. Because a space
// (0x20) sorts below '0' (0x30), it sorts ahead of every real date.
const char *const kBlankDate = "    -  -  ";

// Fills only the three columns that ListQuery sorts by; the other fields are left as CaseFields
// default-constructs them.
CaseTable::CaseFields caseOf(std::string termin, std::string klient, std::string sprawa = {})
{
    CaseTable::CaseFields fields;
    fields.Termin = std::move(termin);
    fields.Klient = std::move(klient);
    fields.Sprawa = std::move(sprawa);
    return fields;
}

class CaseTableTest : public StorageTest {
protected:
    // Every test starts with the seed row at ID 1, so the first case a test inserts gets ID 2.
    void SetUp() override { CaseTable::CreateWithSeedRow(*db, kBlankDate); }

    // Every column of one case, read the way the record loader reads it.
    CaseTable::CaseFields load(int64_t id)
    {
        // Expects exactly one row. The five text columns go through ValueTextOrEmpty and the three
        // BLOB columns through ValueStreamText.
        SQLiteTablePtr q = db->RunQuery(CaseTable::RecordQuery(id));
        EXPECT_EQ(q->NumRows(), 1);
        EXPECT_EQ(q->ValueInt64(q->ColumnIndex("ID")), id);
        const auto text = [&](const char *name) { return q->ValueTextOrEmpty(q->ColumnIndex(name)); };
        const auto blob = [&](const char *name) { return q->ValueStreamText(q->ColumnIndex(name)); };
        // The braces fill CaseFields in member order, so this list must keep Opis, Adres and Stan
        // in that order or the wrong fields get compared.
        return {text("Termin"), text("Klient"),  text("Sprawa"), text("Kryptonim1"),
                text("Kryptonim2"), blob("Opis"), blob("Adres"), blob("Stan")};
    }
};

// Checks each field on its own, so a failure names the column that differs.
void expectSameFields(const CaseTable::CaseFields &a, const CaseTable::CaseFields &b)
{
    EXPECT_EQ(a.Termin, b.Termin);
    EXPECT_EQ(a.Klient, b.Klient);
    EXPECT_EQ(a.Sprawa, b.Sprawa);
    EXPECT_EQ(a.Kryptonim1, b.Kryptonim1);
    EXPECT_EQ(a.Kryptonim2, b.Kryptonim2);
    EXPECT_EQ(a.Opis, b.Opis);
    EXPECT_EQ(a.Adres, b.Adres);
    EXPECT_EQ(a.Stan, b.Stan);
}

// Pins the exact SQL text. ListQuery only knows modes 2 to 4, and any other mode such as 1 or 5
// yields an empty string.
TEST(CaseTableStatements, Texts)
{
    const struct {
        std::string actual, expected;
    } cases[] = {
        {CaseTable::CreateTableSql,
         "CREATE TABLE mecenas (ID INTEGER PRIMARY KEY,Termin VARCHAR(15),Klient VARCHAR(40), Sprawa VARCHAR(120),"
         "Kryptonim1 VARCHAR(20), Kryptonim2 VARCHAR(20),  Opis BLOB, Adres BLOB, Stan BLOB COLLATE NOCASE);"},
        {CaseTable::ListQuery(2), "SELECT * FROM mecenas ORDER BY Termin"},
        {CaseTable::ListQuery(3), "SELECT * FROM mecenas ORDER BY Klient"},
        {CaseTable::ListQuery(4), "SELECT * FROM mecenas ORDER BY Sprawa"},
        {CaseTable::ListQuery(1), ""},
        {CaseTable::ListQuery(5), ""},
        {CaseTable::RecordQuery(17), "SELECT * FROM mecenas WHERE ID=17"},
        {CaseTable::DeleteStatement(17), "DELETE FROM mecenas WHERE ID=17"},
        {CaseTable::WholeTableQuery, "SELECT * FROM mecenas"},
        {CaseTable::VacuumStatement, "VACUUM"},
        {CaseTable::SeedStatement, "INSERT INTO mecenas(ID,Termin,Klient) VALUES (NULL,?, ?);"},
        {CaseTable::InsertStatement, "INSERT INTO mecenas(ID,Termin,Klient,Sprawa,Kryptonim1,Kryptonim2,Opis,Adres,"
                                     "Stan)VALUES (NULL,?, ?, ?,?, ?,?, ?, ?);"},
        {CaseTable::UpdateStatement(17), "UPDATE mecenas SET Termin=?, Klient=?, Sprawa=?, Kryptonim1=?,"
                                         "Kryptonim2=?, Opis=?, Adres=?, Stan=? WHERE ID=17;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(CaseTableTest, NewDatabaseHoldsTheSeedRowOnly)
{
    // sqlite_master keeps the CREATE text without its closing semicolon, so one is appended before
    // comparing with CreateTableSql.
    EXPECT_EQ(db->QueryText("SELECT sql FROM sqlite_master WHERE name = 'mecenas'") + ";",
              CaseTable::CreateTableSql);
    SQLiteTablePtr q = db->RunQuery(CaseTable::WholeTableQuery);
    ASSERT_EQ(q->NumRows(), 1);
    ASSERT_EQ(q->NumColumns(), 9);
    // The result columns must sit in ColumnNames order, since callers read them by position.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(q->ColumnIndex(CaseTable::ColumnNames[size_t(c)]), c);
    EXPECT_EQ(q->ValueInt64(0), 1);
    EXPECT_EQ(q->ValueTextByName("Termin"), kBlankDate);
    EXPECT_EQ(q->ValueTextByName("Klient"), "Pusty");
    // SeedStatement binds only Termin and Klient, so columns 3 to 8 stay NULL.
    for (int c = 3; c < 9; ++c)
        EXPECT_TRUE(q->ValueIsNull(c)) << CaseTable::ColumnNames[size_t(c)];
}

TEST_F(CaseTableTest, CaseTextsRoundTripByteForByte)
{
    // Windows-1250 Polish letters, CR LF line ends, the two apostrophes that
    // replace a typed double quote, a backslash and a semicolon.
    const CaseTable::CaseFields fields = {
        "2024-03-05",
        "\xafu\xbf" "ewski ''Ma\xb3y'' i s-ka",
        "O zap\xb3" "at\xea; sygn. I C 12\\24",
        "kot",
        "",
        "Pierwsza linia\r\nDruga: \xa3\xf3" "d\x9f\r\n",
        "ul. \x8cl\xb9ska 1\r\n00-950 Warszawa",
        "W toku",
    };
    // InsertCase must leave no transaction open once it returns.
    CaseTable::InsertCase(*db, fields);
    EXPECT_FALSE(db->TransactionActive());
    const int64_t id = db->LastRowId();
    EXPECT_EQ(id, 2);
    expectSameFields(load(id), fields);

    // Even in the three BLOB columns the values are stored as text.
    SQLiteTablePtr q = db->RunQuery("SELECT typeof(Opis), typeof(Adres), typeof(Stan), typeof(Kryptonim2) "
                                    "FROM mecenas WHERE ID=2");
    // Kryptonim2 was bound as an empty text, and it too must report "text" rather than NULL.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(q->ValueText(c), "text");
}

TEST_F(CaseTableTest, ValuesThatNameAColumnAreStoredAsThemselves)
{
    // The values are bound as parameters, so a value that names a column is stored as that word
    // rather than read as a column.
    CaseTable::CaseFields fields = {"2024-01-01", "Stan", "Klient", "Termin", "ID", "Stan", "Opis", "Adres"};
    EXPECT_EQ(CaseTable::UpdateCase(*db, 1, fields), 1);
    EXPECT_FALSE(db->TransactionActive());
    expectSameFields(load(1), fields);

    // UpdateCase returns the number of changed rows. An unknown ID gives 0 and adds no row.
    EXPECT_EQ(CaseTable::UpdateCase(*db, 99, fields), 0);
    EXPECT_EQ(db->QueryInteger("SELECT count(*) FROM mecenas"), 1);
}

TEST_F(CaseTableTest, FailedAddRollsBackAndClearsTheTransaction)
{
    // With the table gone, InsertStatement fails in the library, and the message quotes the
    // statement text.
    db->RunStatement("DROP TABLE mecenas");
    EXPECT_EQ(errorOf([&] { CaseTable::InsertCase(*db, {}); }),
              std::string("Error executing SQL \"") + CaseTable::InsertStatement + "\" : no such table: mecenas");
    EXPECT_FALSE(db->TransactionActive());
    // Starting a transaction only succeeds if the failed insert left none open.
    db->StartTransaction(); // the connection takes new work
    db->RollbackTransaction();
}

TEST_F(CaseTableTest, RefusedCommitRollsTheSaveBack)
{
    // A reader inside its own transaction keeps db from committing, and no busy timeout is set, so
    // the refusal comes at once.
    SQLiteDatabasePtr reader = OpenSQLiteDatabase(dbFile);
    reader->StartTransaction();
    reader->RunQuery(CaseTable::WholeTableQuery);

    const CaseTable::CaseFields fields = caseOf("2024-01-01", "Nowak");
    EXPECT_EQ(errorOf([&] { CaseTable::UpdateCase(*db, 1, fields); }),
              "Error executing SQL statement \"COMMIT;\" : database is locked");
    EXPECT_FALSE(db->TransactionActive());
    reader->CommitTransaction();
    // UpdateCase rolled its change back, so the seed row's Klient is unchanged.
    EXPECT_EQ(load(1).Klient, "Pusty");

    // Once the reader has finished, the same update commits.
    EXPECT_EQ(CaseTable::UpdateCase(*db, 1, fields), 1);
    EXPECT_EQ(load(1).Klient, "Nowak");
}

TEST_F(CaseTableTest, ListQueriesSortByStoredText)
{
    // Removing the seed row leaves only the five cases below to be sorted.
    db->RunStatement(CaseTable::DeleteStatement(1));
    const CaseTable::CaseFields cases[] = {
        caseOf("2024-01-10", "ala", "b"),
        caseOf(kBlankDate, "Zenon", "A"),
        caseOf("2023-12-31", "\xa3ukasz", "\x9c"),
        caseOf("2024-01-05", "Adam", "a"),
        caseOf("2024-  -  ", "adam", "B"),
    };
    for (const auto &c : cases)
        CaseTable::InsertCase(*db, c);

    // The expected orders follow plain byte comparison: uppercase before lowercase, and bytes
    // above 0x7F after the ASCII letters. For example, "2024-  -  " precedes "2024-01-05" because
    // at the sixth character a space (0x20) is lower than '0' (0x30).
    const struct {
        int mode;
        const char *column;
        std::vector<std::string> order;
    } modes[] = {
        {2, "Termin", {kBlankDate, "2023-12-31", "2024-  -  ", "2024-01-05", "2024-01-10"}},
        {3, "Klient", {"Adam", "Zenon", "adam", "ala", "\xa3ukasz"}},
        {4, "Sprawa", {"A", "B", "a", "b", "\x9c"}},
    };
    for (const auto &m : modes) {
        SQLiteTablePtr q = db->RunQuery(CaseTable::ListQuery(m.mode));
        std::vector<std::string> got;
        for (q->GoFirst(); !q->AtEnd(); q->GoNext())
            got.push_back(q->ValueTextByName(m.column));
        EXPECT_EQ(got, m.order) << m.column;
    }
}

TEST_F(CaseTableTest, DeleteVacuumAndReuseOfTheHighestId)
{
    // These two inserts get IDs 2 and 3.
    CaseTable::InsertCase(*db, caseOf("2024-01-01", "Drugi"));
    CaseTable::InsertCase(*db, caseOf("2024-01-02", "Trzeci"));
    // Deleting the highest ID and then vacuuming leaves only IDs 1 and 2.
    db->RunStatement(CaseTable::DeleteStatement(3));
    db->RunStatement(CaseTable::VacuumStatement);
    EXPECT_EQ(db->RunQuery(CaseTable::WholeTableQuery)->NumRows(), 2);

    // ID is INTEGER PRIMARY KEY without AUTOINCREMENT, so the library gives the new row the
    // current maximum plus one. With rows 1 and 2 left, the freed ID 3 is used again.
    CaseTable::InsertCase(*db, caseOf("2024-01-03", "Czwarty"));
    EXPECT_EQ(db->LastRowId(), 3);
    EXPECT_EQ(load(3).Klient, "Czwarty");
}

} // namespace
