#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/cp1250.h"
#include "platform/numbers.h"
#include "storage/sqlitestatement.h"
#include "storage/sqlitetable.h"

namespace {

// What a cell holds. The stored form follows the column's kind (text also
// serves null-kind columns); Absent is a NULL value.
enum class CellKind : uint8_t { Absent, Integer, Float, Text, Blob };

// One cell of the result. Trivial and 16 bytes, so a block of cells needs no
// construction or destruction; the bytes of texts and blobs live in the result
// set's text blocks and are only pointed at.
struct Cell {
    union {
        int64_t integer;
        double real;
        const std::string *text; // a text's or a blob's bytes
    };
    CellKind kind;
    // A blob cell's stream is made on first request (most blobs are only ever
    // read as text). Reading as text moves an existing stream to its end; one
    // made after such a read starts there too.
    bool hasStream;
    bool streamAtEnd;
};

// Elements in fixed blocks, one after another: appending never moves an
// element (no doubling copies, nothing to shrink at the end, and a reference
// to one stays good for the life of the container) and an element is found by
// its index with a shift and a mask.
template <typename T>
class FixedBlocks {
public:
    T &append()
    {
        if ((count_ & kMask) == 0) {
            std::unique_ptr<T[]> block(new T[kBlock]);
            blocks_.push_back(std::move(block));
        }
        return blocks_.back()[count_++ & kMask];
    }
    T &operator[](size_t index) { return blocks_[index >> kShift][index & kMask]; }

private:
    static constexpr unsigned kShift = 11;
    static constexpr size_t kBlock = size_t(1) << kShift;
    static constexpr size_t kMask = kBlock - 1;

    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t count_ = 0;
};

TValueKind kindOfColumn(sqlite3_stmt *stmt, int column)
{
    const char *declared = sqlite3_column_decltype(stmt, column);
    if (!declared)
        return TValueKind(sqlite3_column_type(stmt, column));
    // Whole-text and case-sensitive: "integer", "INT" or "VARCHAR(40)" are text.
    const auto is = [declared](const char *name) { return std::strcmp(declared, name) == 0; };
    if (is("INTEGER") || is("BOOLEAN"))
        return TValueKind::Integer;
    if (is("NUMERIC") || is("FLOAT") || is("DOUBLE") || is("REAL"))
        return TValueKind::Float;
    if (is("BLOB"))
        return TValueKind::Blob;
    return TValueKind::Text;
}

// A double outside the 64-bit range (an infinity stored in a REAL column)
// would make a plain conversion undefined; it saturates instead.
int64_t truncToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

[[noreturn]] void raiseIndexError(int index)
{
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

class TSQLiteTable final : public ISQLiteTable {
public:
    void AppendRow(sqlite3_stmt *stmt);

    std::string ValueText(int column) override;
    const std::string *ValueTextRef(int column) override;
    bool AtEnd() const override { return currentRow_ >= rowCount_; }
    bool AtStart() const override { return currentRow_ == 0; }
    std::string ColumnName(int column) const override;
    std::string ValueTextByName(const std::string &columnName) override;
    int ColumnIndex(const std::string &columnName) const override;
    int32_t NumRows() const override { return rowCount_; }
    int32_t FirstValueAsInt() override;
    int32_t NumColumns() const override { return columnCount_; }
    int32_t CurrentRow() const override { return currentRow_; }
    int32_t TotalRows() const override { return rowCount_; }
    int64_t ValueInt64(int column) override;
    TMemoryStream *ValueStream(int column) override;
    std::string ValueStreamText(int column) override;
    bool ValueIsNull(int column) override;
    std::string ValueTextOrEmpty(int column) override;
    double ValueDouble(int column) override;
    bool GoNext() override;
    bool GoPrevious() override;
    bool GoFirst() override;
    bool GoLast() override;

private:
    void describeColumns(sqlite3_stmt *stmt);
    void store(Cell &value, CellKind kind, const char *bytes, size_t size);
    size_t cellIndex(int column) const;
    Cell &cell(int column) { return cells_[cellIndex(column)]; }
    TMemoryStream &blobStream(size_t index, Cell &value);
    std::string blobText(size_t index, Cell &value);
    static std::string streamText(TMemoryStream &stream);

    FixedBlocks<Cell> cells_;
    // Each text and blob value once, as the string that ValueTextRef hands out.
    FixedBlocks<std::string> texts_;
    // Keyed by cell index; the map's elements never move, so a stream handed
    // out stays valid for the life of the result set.
    std::unordered_map<size_t, TMemoryStream> streams_;
    int32_t rowCount_ = 0;
    int32_t columnCount_ = 0;
    std::vector<std::string> columnNames_;
    std::vector<TValueKind> columnKinds_;
    int32_t currentRow_ = 0;
};

void TSQLiteTable::describeColumns(sqlite3_stmt *stmt)
{
    columnCount_ = sqlite3_column_count(stmt);
    columnNames_.reserve(size_t(columnCount_));
    columnKinds_.reserve(size_t(columnCount_));
    for (int c = 0; c < columnCount_; ++c) {
        const char *name = sqlite3_column_name(stmt, c);
        columnNames_.push_back(cp1250::upperCase(name ? name : ""));
    }
    for (int c = 0; c < columnCount_; ++c)
        columnKinds_.push_back(kindOfColumn(stmt, c));
}

// Texts and blobs alike are kept one value to a string. Besides letting the
// grid refer to them, that keeps a load's peak memory down: the library frees
// each sorted row as the cursor passes it, and allocations of a row's value
// sizes fill those holes, where larger packed chunks could not.
void TSQLiteTable::store(Cell &value, CellKind kind, const char *bytes, size_t size)
{
    std::string &stored = texts_.append();
    stored.assign(bytes, size);
    value.kind = kind;
    value.text = &stored;
}

// Each value is read with as few library calls as its kind allows (every call
// takes the connection's lock): a text by its pointer alone, since it ends at
// its first NUL anyway; the kind of value is asked only where the read value
// cannot tell NULL apart.
void TSQLiteTable::AppendRow(sqlite3_stmt *stmt)
{
    if (rowCount_ == 0)
        describeColumns(stmt);
    const auto isNull = [stmt](int c) { return sqlite3_column_type(stmt, c) == SQLITE_NULL; };
    for (int c = 0; c < columnCount_; ++c) {
        Cell value{};
        value.kind = CellKind::Absent;
        switch (columnKinds_[size_t(c)]) {
        case TValueKind::Integer:
            value.integer = sqlite3_column_int64(stmt, c);
            if (value.integer != 0 || !isNull(c))
                value.kind = CellKind::Integer;
            break;
        case TValueKind::Float:
            value.real = sqlite3_column_double(stmt, c);
            if (value.real != 0.0 || !isNull(c))
                value.kind = CellKind::Float;
            break;
        case TValueKind::Blob: {
            // NULL and an empty blob both read as no bytes and are kept alike.
            const char *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, c));
            const int size = sqlite3_column_bytes(stmt, c);
            if (size != 0) {
                if (!bytes)
                    throw std::bad_alloc();
                store(value, CellKind::Blob, bytes, size_t(size));
            }
            break;
        }
        case TValueKind::Text:
        case TValueKind::Null: {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            if (text)
                store(value, CellKind::Text, text, std::strlen(text));
            else if (!isNull(c))
                throw std::bad_alloc();
            break;
        }
        }
        cells_.append() = value;
    }
    ++rowCount_;
}

size_t TSQLiteTable::cellIndex(int column) const
{
    if (AtEnd())
        throw ESQLiteException("Table is at End of File");
    if (column < 0 || column >= columnCount_)
        raiseIndexError(column);
    return size_t(column) + size_t(currentRow_) * size_t(columnCount_);
}

std::string TSQLiteTable::streamText(TMemoryStream &stream)
{
    stream.SetPosition(stream.Size());
    return stream.Bytes();
}

TMemoryStream &TSQLiteTable::blobStream(size_t index, Cell &value)
{
    if (value.hasStream)
        return streams_.find(index)->second;
    TMemoryStream &stream =
        streams_.emplace(index, TMemoryStream(*value.text)).first->second;
    if (value.streamAtEnd)
        stream.SetPosition(stream.Size());
    value.hasStream = true;
    return stream;
}

// Once a stream exists it is what the cell holds: whatever was written to it
// is read back.
std::string TSQLiteTable::blobText(size_t index, Cell &value)
{
    if (value.hasStream)
        return streamText(streams_.find(index)->second);
    value.streamAtEnd = true;
    return *value.text;
}

std::string TSQLiteTable::ValueText(int column)
{
    const size_t index = cellIndex(column);
    Cell &value = cells_[index];
    switch (value.kind) {
    case CellKind::Absent: {
        const TValueKind kind = columnKinds_[size_t(column)];
        return kind == TValueKind::Integer || kind == TValueKind::Float ? "0" : "";
    }
    case CellKind::Integer:
        return std::to_string(value.integer);
    case CellKind::Float:
        return FloatToStr(value.real);
    case CellKind::Blob:
        return blobText(index, value);
    case CellKind::Text:
        break;
    }
    // Text, and the later values of a column whose first value was NULL: they
    // are kept as text so that they can be read, not dropped as empty.
    return *value.text;
}

const std::string *TSQLiteTable::ValueTextRef(int column)
{
    Cell &value = cell(column);
    if (value.kind == CellKind::Text)
        return value.text;
    // A blob read as text, with what that does to a stream made later; once
    // a stream exists its bytes are the cell's, and they may have changed.
    if (value.kind == CellKind::Blob && !value.hasStream) {
        value.streamAtEnd = true;
        return value.text;
    }
    return nullptr;
}

std::string TSQLiteTable::ValueTextOrEmpty(int column)
{
    if (cell(column).kind == CellKind::Absent)
        return {};
    return ValueText(column);
}

bool TSQLiteTable::ValueIsNull(int column)
{
    return cell(column).kind == CellKind::Absent;
}

int64_t TSQLiteTable::ValueInt64(int column)
{
    const Cell &value = cell(column);
    if (value.kind == CellKind::Absent)
        return 0;
    if (value.kind == CellKind::Integer)
        return value.integer;
    if (value.kind == CellKind::Float)
        return truncToInt64(value.real);
    throw ESQLiteException("Not an integer or numeric field");
}

double TSQLiteTable::ValueDouble(int column)
{
    const Cell &value = cell(column);
    if (value.kind == CellKind::Absent)
        return 0.0;
    if (value.kind == CellKind::Integer)
        return double(value.integer);
    if (value.kind == CellKind::Float)
        return value.real;
    throw ESQLiteException("Not an integer or numeric field");
}

TMemoryStream *TSQLiteTable::ValueStream(int column)
{
    const size_t index = cellIndex(column);
    Cell &value = cells_[index];
    if (value.kind == CellKind::Absent)
        return nullptr;
    if (value.kind != CellKind::Blob)
        throw ESQLiteException("Not a Blob field");
    return &blobStream(index, value);
}

std::string TSQLiteTable::ValueStreamText(int column)
{
    const size_t index = cellIndex(column);
    Cell &value = cells_[index];
    if (value.kind == CellKind::Absent)
        return {};
    if (value.kind != CellKind::Blob)
        throw ESQLiteException("Not a Blob field");
    return blobText(index, value);
}

std::string TSQLiteTable::ColumnName(int column) const
{
    if (column < 0 || column >= columnCount_)
        raiseIndexError(column);
    return columnNames_[size_t(column)];
}

int TSQLiteTable::ColumnIndex(const std::string &columnName) const
{
    if (columnNames_.empty())
        throw ESQLiteException("Field " + columnName + " Not found. Empty dataset");
    const std::string wanted = cp1250::upperCase(columnName);
    for (size_t c = 0; c < columnNames_.size(); ++c)
        if (cp1250::sameText(columnNames_[c], wanted))
            return int(c);
    throw ESQLiteException("Field not found in dataset: " + columnName);
}

std::string TSQLiteTable::ValueTextByName(const std::string &columnName)
{
    return ValueText(ColumnIndex(columnName));
}

int32_t TSQLiteTable::FirstValueAsInt()
{
    if (AtEnd())
        return 0;
    return StrToInt(ValueText(0));
}

bool TSQLiteTable::GoNext()
{
    if (AtEnd())
        return false;
    ++currentRow_;
    return true;
}

bool TSQLiteTable::GoPrevious()
{
    if (AtStart())
        return false;
    --currentRow_;
    return true;
}

bool TSQLiteTable::GoFirst()
{
    if (rowCount_ == 0)
        return false;
    currentRow_ = 0;
    return true;
}

bool TSQLiteTable::GoLast()
{
    if (rowCount_ == 0)
        return false;
    currentRow_ = rowCount_ - 1;
    return true;
}

} // namespace

SQLiteTablePtr FetchSQLiteTable(sqlite3 *db, const std::string &sql)
{
    TSQLiteStatement stmt;
    if (stmt.Prepare(db, sql) != SQLITE_OK)
        ReportLibraryError(db, "Error executing SQL", sql);
    if (!stmt)
        ReportLibraryError(db, "Could not prepare SQL statement", sql);

    auto table = std::make_shared<TSQLiteTable>();
    for (;;) {
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        if ((rc & 0xff) == SQLITE_BUSY)
            throw ESQLiteException("Could not prepare SQL statement");
        if (rc != SQLITE_ROW)
            ReportLibraryError(db, "Could not retrieve data", sql);
        table->AppendRow(stmt.get());
    }
    return table;
}
