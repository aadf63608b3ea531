#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "tempdir.h"

namespace {

class SQLiteTableTest : public StorageTest {
protected:
    void SetUp() override { db->RunStatement("CREATE TABLE t (id INTEGER, name VARCHAR(40), data BLOB, amount REAL)"); }
};

TEST_F(SQLiteTableTest, EmptyResultHasNoRowsNoColumnsAndRefusesEveryRead)
{
    SQLiteTablePtr q = db->RunQuery("SELECT * FROM t");
    EXPECT_EQ(q->NumRows(), 0);
    EXPECT_EQ(q->TotalRows(), 0);
    EXPECT_EQ(q->NumColumns(), 0);
    EXPECT_TRUE(q->AtEnd());
    EXPECT_TRUE(q->AtStart());
    EXPECT_FALSE(q->GoFirst());
    EXPECT_FALSE(q->GoLast());
    EXPECT_FALSE(q->GoNext());
    EXPECT_FALSE(q->GoPrevious());
    EXPECT_EQ(q->CurrentRow(), 0);
    EXPECT_EQ(q->FirstValueAsInt(), 0);
    EXPECT_EQ(errorOf([&] { q->ColumnIndex("ID"); }), "Field ID Not found. Empty dataset");
    EXPECT_EQ(errorOf([&] { q->ValueTextByName("Klient"); }), "Field Klient Not found. Empty dataset");

    const char *eof = "Table is at End of File";
    EXPECT_EQ(errorOf([&] { q->ValueText(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueTextOrEmpty(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueInt64(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueDouble(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueStream(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueStreamText(0); }), eof);
    EXPECT_EQ(errorOf([&] { q->ValueIsNull(0); }), eof);
}

TEST_F(SQLiteTableTest, CursorMovesPastTheLastRowOnceAndNeverBelowZero)
{
    db->RunStatement("INSERT INTO t (id) VALUES (10), (20), (30)");
    SQLiteTablePtr q = db->RunQuery("SELECT id FROM t ORDER BY id");
    ASSERT_EQ(q->NumRows(), 3);
    EXPECT_FALSE(q->GoPrevious());
    EXPECT_EQ(q->FirstValueAsInt(), 10);

    ASSERT_TRUE(q->GoLast());
    EXPECT_EQ(q->CurrentRow(), 2);
    EXPECT_EQ(q->ValueInt64(0), 30);
    EXPECT_TRUE(q->GoNext()); // from the last row onto the end
    EXPECT_TRUE(q->AtEnd());
    EXPECT_EQ(q->CurrentRow(), 3);
    EXPECT_FALSE(q->GoNext());
    EXPECT_EQ(q->CurrentRow(), 3);
    EXPECT_EQ(q->FirstValueAsInt(), 0);
    EXPECT_EQ(errorOf([&] { q->ValueTextByName("id"); }), "Table is at End of File");

    EXPECT_TRUE(q->GoPrevious());
    EXPECT_EQ(q->ValueInt64(0), 30);
    ASSERT_TRUE(q->GoFirst());
    EXPECT_TRUE(q->AtStart());
    EXPECT_EQ(q->ValueInt64(0), 10);
}

// The kind of a column follows its declared type, whole-text and
// case-sensitive. The value 2.5 shows the kind: cut to 2 in an integer column,
// "2,5" in a float column, its text in a text or blob column.
TEST_F(SQLiteTableTest, DeclaredTypeDecidesTheValueKind)
{
    enum Kind { Integer, Float, Text, Blob };
    const struct {
        const char *declared;
        Kind kind;
        const char *text;
    } cases[] = {
        {"INTEGER", Integer, "2"},     {"BOOLEAN", Integer, "2"},      {"NUMERIC", Float, "2,5"},
        {"FLOAT", Float, "2,5"},       {"DOUBLE", Float, "2,5"},       {"REAL", Float, "2,5"},
        {"BLOB", Blob, "2.5"},         {"INT", Text, "2.5"},           {"VARCHAR(40)", Text, "2.5"},
        {"boolean", Text, "2.5"},      {"float", Text, "2.5"},         {"Numeric", Text, "2.5"},
        {"DOUBLE PRECISION", Text, "2.5"},
        // The library itself reports its standard type names (INT, INTEGER,
        // REAL, TEXT, BLOB) in capitals however the table spelled them.
        {"integer", Integer, "2"},     {"real", Float, "2,5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.declared);
        db->RunStatement("DROP TABLE IF EXISTS k");
        db->RunStatement(std::string("CREATE TABLE k (n INTEGER, v ") + c.declared + ")");
        db->RunStatement("INSERT INTO k VALUES (1, 2.5), (2, NULL)");
        SQLiteTablePtr q = db->RunQuery("SELECT v FROM k ORDER BY n");

        EXPECT_EQ(q->ValueText(0), c.text);
        EXPECT_FALSE(q->ValueIsNull(0));
        if (c.kind == Integer || c.kind == Float) {
            EXPECT_EQ(q->ValueInt64(0), 2);
            EXPECT_EQ(q->ValueDouble(0), c.kind == Integer ? 2.0 : 2.5);
        } else {
            EXPECT_EQ(errorOf([&] { q->ValueInt64(0); }), "Not an integer or numeric field");
            EXPECT_EQ(errorOf([&] { q->ValueDouble(0); }), "Not an integer or numeric field");
        }
        if (c.kind == Blob) {
            ASSERT_NE(q->ValueStream(0), nullptr);
            EXPECT_EQ(q->ValueStreamText(0), "2.5");
        } else {
            EXPECT_EQ(errorOf([&] { q->ValueStream(0); }), "Not a Blob field");
            EXPECT_EQ(errorOf([&] { q->ValueStreamText(0); }), "Not a Blob field");
        }

        // An absent cell is checked before the kind, so it never raises.
        ASSERT_TRUE(q->GoNext());
        EXPECT_TRUE(q->ValueIsNull(0));
        EXPECT_EQ(q->ValueText(0), c.kind == Integer || c.kind == Float ? "0" : "");
        EXPECT_EQ(q->ValueTextOrEmpty(0), "");
        EXPECT_EQ(q->ValueInt64(0), 0);
        EXPECT_EQ(q->ValueDouble(0), 0.0);
        EXPECT_EQ(q->ValueStream(0), nullptr);
        EXPECT_EQ(q->ValueStreamText(0), "");
    }
}

TEST_F(SQLiteTableTest, UndeclaredColumnTakesItsKindFromTheFirstRow)
{
    db->RunStatement("INSERT INTO t (id) VALUES (1), (2), (3)");
    SQLiteTablePtr count = db->RunQuery("SELECT count(*) FROM t");
    EXPECT_EQ(count->ValueInt64(0), 3);
    EXPECT_EQ(count->ValueText(0), "3");

    SQLiteTablePtr mixed = db->RunQuery("SELECT -1.5 AS v UNION ALL SELECT 7 UNION ALL SELECT 'abc'");
    EXPECT_EQ(mixed->ValueText(0), "-1,5");
    EXPECT_EQ(mixed->ValueInt64(0), -1); // towards zero
    mixed->GoNext();
    EXPECT_EQ(mixed->ValueText(0), "7");
    mixed->GoNext();
    EXPECT_EQ(mixed->ValueDouble(0), 0.0); // text read through the first row's float kind

    SQLiteTablePtr blob = db->RunQuery("SELECT x'00ff'");
    EXPECT_EQ(blob->ValueStreamText(0), std::string("\0\xff", 2));

    // A first NULL gives the null kind; later values are kept as text and can
    // be read back.
    SQLiteTablePtr nullFirst = db->RunQuery("SELECT NULL AS v UNION ALL SELECT 42");
    EXPECT_TRUE(nullFirst->ValueIsNull(0));
    EXPECT_EQ(nullFirst->ValueText(0), "");
    nullFirst->GoNext();
    EXPECT_FALSE(nullFirst->ValueIsNull(0));
    EXPECT_EQ(nullFirst->ValueText(0), "42");
    EXPECT_EQ(errorOf([&] { nullFirst->ValueInt64(0); }), "Not an integer or numeric field");
    EXPECT_EQ(errorOf([&] { nullFirst->ValueStream(0); }), "Not a Blob field");
}

TEST_F(SQLiteTableTest, NumbersAsText)
{
    db->RunStatement("INSERT INTO t (id, amount) VALUES (-9223372036854775808, 1234567.125), (0, 1e20), "
                     "(NULL, 9e999), (1, -9e999)");
    SQLiteTablePtr q = db->RunQuery("SELECT id, amount FROM t");
    EXPECT_EQ(q->ValueText(0), "-9223372036854775808");
    EXPECT_EQ(q->ValueText(1), "1234567,125");
    q->GoNext();
    EXPECT_EQ(q->ValueText(1), "1E20");
    q->GoNext();
    EXPECT_EQ(q->ValueText(0), "0");
    // An infinity cannot be truncated to an integer; it saturates.
    EXPECT_EQ(q->ValueInt64(1), std::numeric_limits<int64_t>::max());
    q->GoNext();
    EXPECT_EQ(q->ValueInt64(1), std::numeric_limits<int64_t>::min());
}

TEST_F(SQLiteTableTest, TextStopsAtItsFirstNulWhileABlobKeepsEveryByte)
{
    db->RunStatement("INSERT INTO t (id, name, data) VALUES (1, CAST(x'41004243' AS TEXT), x'41004243'), "
                     "(2, 'x', x'')");
    SQLiteTablePtr q = db->RunQuery("SELECT name, data FROM t ORDER BY id");
    EXPECT_EQ(q->ValueText(0), "A");
    EXPECT_EQ(q->ValueText(1), std::string("A\0BC", 4));

    TMemoryStream *stream = q->ValueStream(1);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 4);
    stream->SetPosition(1);
    EXPECT_EQ(q->ValueStreamText(1), std::string("A\0BC", 4)); // read from position 0
    EXPECT_EQ(stream->Position(), 4);
    EXPECT_EQ(q->ValueStream(1), stream); // owned by the result set, not a copy

    // A zero-length blob is read as NULL.
    q->GoNext();
    EXPECT_TRUE(q->ValueIsNull(1));
    EXPECT_EQ(q->ValueStream(1), nullptr);
    EXPECT_EQ(q->ValueStreamText(1), "");
}

TEST_F(SQLiteTableTest, ColumnsAreFoundByUpperCasedName)
{
    // "Zażółć" in Windows-1250: the Polish letters are folded too.
    const std::string polish = "Za\xbf\xf3\xb3\xe6";
    db->RunStatement("CREATE TABLE p (ID INTEGER, Klient VARCHAR(40), " + polish + " VARCHAR(10), klient2 TEXT)");
    db->RunStatement("INSERT INTO p VALUES (5, 'Nowak', 'tak', 'drugi')");
    SQLiteTablePtr q = db->RunQuery("SELECT * FROM p");

    EXPECT_EQ(q->ColumnName(1), "KLIENT");
    EXPECT_EQ(q->ColumnName(2), "ZA\xaf\xd3\xa3\xc6");
    const struct {
        const char *name;
        int index;
    } cases[] = {{"ID", 0}, {"id", 0}, {"klient", 1}, {"KLIENT", 1}, {"kLiEnT2", 3}};
    for (const auto &c : cases)
        EXPECT_EQ(q->ColumnIndex(c.name), c.index) << c.name;
    EXPECT_EQ(q->ColumnIndex("za\xbf\xf3\xb3\xe6"), 2);
    EXPECT_EQ(q->ColumnIndex("ZA\xaf\xd3\xa3\xc6"), 2);
    EXPECT_EQ(q->ValueTextByName("klient"), "Nowak");

    EXPECT_EQ(errorOf([&] { q->ColumnIndex("nazwisko"); }), "Field not found in dataset: nazwisko");
    EXPECT_EQ(errorOf([&] { q->ValueTextByName("Klient3"); }), "Field not found in dataset: Klient3");
}

TEST_F(SQLiteTableTest, FirstValueAsIntConvertsTheFirstColumnsText)
{
    db->RunStatement("INSERT INTO t (id, name) VALUES (NULL, 'abc')");
    EXPECT_EQ(db->RunQuery("SELECT id FROM t")->FirstValueAsInt(), 0); // a NULL integer reads "0"
    EXPECT_EQ(db->RunQuery("SELECT ' -17'")->FirstValueAsInt(), -17);
    SQLiteTablePtr text = db->RunQuery("SELECT name FROM t");
    try {
        text->FirstValueAsInt();
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

TEST_F(SQLiteTableTest, ResultOutlivesItsConnection)
{
    db->RunStatement("INSERT INTO t (id, data) VALUES (1, x'cafe')");
    SQLiteTablePtr q = db->RunQuery("SELECT * FROM t");
    db.reset();
    EXPECT_EQ(q->ValueInt64(0), 1);
    EXPECT_EQ(q->ValueStreamText(2), "\xca\xfe");
    // Nothing holds the file: another connection can write at once.
    SQLiteDatabasePtr other = OpenSQLiteDatabase(dbFile);
    other->RunStatement("DROP TABLE t");
}

} // namespace

TEST_F(SQLiteTableTest, TextRefsHoldTheTextsForTheLifeOfTheResult)
{
    db->RunStatement("INSERT INTO t VALUES (1, 'Kowalski', X'4142', 2.5), (2, NULL, NULL, NULL), (3, 'a' || X'00' || 'b', X'00FF', 1)");
    SQLiteTablePtr q = db->RunQuery("SELECT * FROM t ORDER BY id");
    std::vector<const std::string *> names;
    std::vector<const std::string *> blobs;
    for (q->GoFirst(); !q->AtEnd(); q->GoNext()) {
        const std::string *name = q->ValueTextRef(1);
        // Numbers and NULL have no stored text to refer to.
        EXPECT_EQ(q->ValueTextRef(0), nullptr);
        EXPECT_EQ(q->ValueTextRef(3), nullptr);
        if (name) {
            EXPECT_EQ(*name, q->ValueText(1));
        }
        names.push_back(name);
        blobs.push_back(q->ValueTextRef(2));
    }
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], nullptr);
    EXPECT_EQ(blobs[1], nullptr);
    // Moving the cursor back and forth leaves the texts where they were.
    q->GoLast();
    EXPECT_EQ(q->ValueTextRef(1), names[2]);
    EXPECT_EQ(q->ValueTextRef(2), blobs[2]);
    EXPECT_EQ(*names[0], "Kowalski");
    EXPECT_EQ(*names[2], "a");
    ASSERT_NE(blobs[2], nullptr);
    EXPECT_EQ(*blobs[2], std::string("\0\xff", 2));
    EXPECT_THROW(q->ValueTextRef(4), std::out_of_range);

    // A blob read by reference was read as text: a stream made afterwards
    // starts at its end, as after ValueText.
    q->GoFirst();
    ASSERT_NE(blobs[0], nullptr);
    EXPECT_EQ(*blobs[0], "AB");
    TMemoryStream *stream = q->ValueStream(2);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Position(), 2);
    // Once the stream is out, its bytes are the cell's; the stored text stays
    // as it was for whoever still refers to it.
    EXPECT_EQ(q->ValueTextRef(2), nullptr);
    EXPECT_EQ(*blobs[0], "AB");
}
