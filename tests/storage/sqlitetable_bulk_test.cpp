#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tempdir.h"

namespace {

class SQLiteTableBulkTest : public StorageTest {
protected:
    void SetUp() override { db->RunStatement("CREATE TABLE t (id INTEGER, name VARCHAR(40), data BLOB, amount REAL)"); }
};

// Bytes of every value 0..255 in an order that differs from row to row, so a
// value read from the wrong place or cut short does not compare equal.
std::string bytesOf(size_t size, uint32_t seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = char(seed >> 16);
    }
    return bytes;
}

struct Row {
    bool absent; // every column but the id is NULL
    std::string name;
    std::string data;
};

// Thousands of rows of mixed sizes, a few far larger than the rest, read back
// cell by cell in both directions.
TEST_F(SQLiteTableBulkTest, EveryCellOfALargeResultReadsBackAsStored)
{
    const size_t large[] = {16 * 1024 - 1, 16 * 1024, 64 * 1024 - 1, 64 * 1024 + 1, 3 * 1024 * 1024 + 1};
    std::vector<Row> rows;
    uint32_t seed = 7;
    for (int i = 0; i < 6000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        Row row{i % 13 == 5, {}, {}};
        size_t nameSize = (seed >> 8) % 300;
        size_t dataSize = (seed >> 20) % 500;
        if (i % 997 == 3)
            dataSize = large[size_t(i / 997) % std::size(large)];
        if (i % 1201 == 600)
            nameSize = large[size_t(i / 1201) % std::size(large)];
        if (i % 17 == 0)
            dataSize = 0;
        if (!row.absent) {
            row.name = bytesOf(nameSize, seed);
            // Most texts hold no NUL, so that the long ones are kept whole.
            if (i % 5 != 0)
                std::replace(row.name.begin(), row.name.end(), '\0', 'a');
            row.data = bytesOf(dataSize, seed ^ 0x5555u);
        }
        rows.push_back(std::move(row));
    }

    db->StartTransaction();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string id = std::to_string(i);
        if (rows[i].absent)
            db->RunStatement("INSERT INTO t (id) VALUES (?)", {id});
        else
            db->RunStatement("INSERT INTO t VALUES (?, ?, CAST(? AS BLOB), ? + 0.5)",
                             {id, rows[i].name, rows[i].data, id});
    }
    db->CommitTransaction();

    SQLiteTablePtr q = db->RunQuery("SELECT * FROM t ORDER BY id");
    ASSERT_EQ(q->NumRows(), int32_t(rows.size()));
    const auto check = [&](size_t i) {
        SCOPED_TRACE(i);
        const Row &row = rows[i];
        ASSERT_EQ(q->CurrentRow(), int32_t(i));
        EXPECT_EQ(q->ValueInt64(0), int64_t(i));
        EXPECT_EQ(q->ValueIsNull(1), row.absent);
        EXPECT_EQ(q->ValueText(1), row.name.substr(0, row.name.find('\0')));
        EXPECT_EQ(q->ValueIsNull(2), row.absent || row.data.empty());
        EXPECT_EQ(q->ValueText(2), row.data);
        EXPECT_EQ(q->ValueStreamText(2), row.data);
        EXPECT_EQ(q->ValueDouble(3), row.absent ? 0.0 : double(i) + 0.5);
    };
    for (size_t i = 0; i < rows.size(); ++i, q->GoNext())
        check(i);
    EXPECT_TRUE(q->AtEnd());
    for (size_t i = rows.size(); i-- > 0;) {
        ASSERT_TRUE(q->GoPrevious());
        check(i);
    }
}

TEST_F(SQLiteTableBulkTest, ABlobStreamStaysTheCellsValueWhereverTheCursorGoes)
{
    db->RunStatement("INSERT INTO t (id, data) VALUES (1, x'0102030405'), (2, x'aabbcc'), (3, x'00')");
    SQLiteTablePtr q = db->RunQuery("SELECT id, data FROM t ORDER BY id");

    // Read as text first: the stream, when asked for, stands at its end.
    EXPECT_EQ(q->ValueText(1), "\x01\x02\x03\x04\x05");
    TMemoryStream *first = q->ValueStream(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Position(), 5);

    // Asked for first: it stands at its start, and what is written to it is
    // what the cell reads from then on.
    ASSERT_TRUE(q->GoNext());
    TMemoryStream *second = q->ValueStream(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Position(), 0);
    EXPECT_EQ(second->Read(2), "\xaa\xbb");
    second->Write("xyz");
    EXPECT_EQ(q->ValueText(1), "\xaa\xbbxyz");
    EXPECT_EQ(second->Position(), 5);

    ASSERT_TRUE(q->GoLast());
    EXPECT_EQ(q->ValueStreamText(1), std::string(1, '\0'));
    ASSERT_TRUE(q->GoFirst());
    EXPECT_EQ(q->ValueStream(1), first);
    EXPECT_EQ(q->ValueStreamText(1), "\x01\x02\x03\x04\x05");
    ASSERT_TRUE(q->GoNext());
    EXPECT_EQ(q->ValueStream(1), second);
    EXPECT_EQ(q->ValueStreamText(1), "\xaa\xbbxyz");
}

} // namespace
