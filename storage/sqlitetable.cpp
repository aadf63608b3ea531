#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/cp1250.h"
#include "platform/numbers.h"
#include "storage/sqlitestatement.h"
#include "storage/sqlitetable.h"

namespace {

// One cell of the result: monostate is an absent (NULL) value; otherwise the
// alternative follows the column's kind (text also serves null-kind columns).
// Cells sit by value in one row-major vector, so a row costs no allocation
// beyond the copy of each text or blob.
using Cell = std::variant<std::monostate, int64_t, double, std::string, TMemoryStream>;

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
    // Gives back a large unused tail of the doubled cell vector; a small one
    // is not worth moving every cell again.
    void Finish()
    {
        if (values_.capacity() - values_.size() > values_.size() / 4)
            values_.shrink_to_fit();
    }

    std::string ValueText(int column) override;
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
    Cell &cell(int column);
    static std::string streamText(TMemoryStream &stream);

    std::vector<Cell> values_;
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
    // Room for a screenful of rows spares the early doublings without making
    // the one-row queries (a record, a count) pay for a large buffer.
    values_.reserve(size_t(columnCount_) * 64);
}

void TSQLiteTable::AppendRow(sqlite3_stmt *stmt)
{
    if (rowCount_ == 0)
        describeColumns(stmt);
    ++rowCount_;
    for (int c = 0; c < columnCount_; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
            values_.emplace_back();
            continue;
        }
        switch (columnKinds_[size_t(c)]) {
        case TValueKind::Integer:
            values_.emplace_back(std::in_place_type<int64_t>, sqlite3_column_int64(stmt, c));
            break;
        case TValueKind::Float:
            values_.emplace_back(std::in_place_type<double>, sqlite3_column_double(stmt, c));
            break;
        case TValueKind::Blob: {
            const char *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, c));
            const int size = sqlite3_column_bytes(stmt, c);
            if (size == 0) {
                values_.emplace_back();
            } else {
                if (!bytes)
                    throw std::bad_alloc();
                values_.emplace_back(std::in_place_type<TMemoryStream>, std::string(bytes, size_t(size)));
            }
            break;
        }
        case TValueKind::Text:
        case TValueKind::Null: {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            if (!text)
                throw std::bad_alloc();
            const size_t size = size_t(sqlite3_column_bytes(stmt, c));
            // A text ends at its first NUL, as a C string would.
            const void *nul = std::memchr(text, '\0', size);
            values_.emplace_back(std::in_place_type<std::string>, text,
                                 nul ? size_t(static_cast<const char *>(nul) - text) : size);
            break;
        }
        }
    }
}

Cell &TSQLiteTable::cell(int column)
{
    if (AtEnd())
        throw ESQLiteException("Table is at End of File");
    if (column < 0 || column >= columnCount_)
        raiseIndexError(column);
    return values_[size_t(column) + size_t(currentRow_) * size_t(columnCount_)];
}

std::string TSQLiteTable::streamText(TMemoryStream &stream)
{
    stream.SetPosition(stream.Size());
    return stream.Bytes();
}

std::string TSQLiteTable::ValueText(int column)
{
    Cell &value = cell(column);
    const TValueKind kind = columnKinds_[size_t(column)];
    if (std::holds_alternative<std::monostate>(value))
        return kind == TValueKind::Integer || kind == TValueKind::Float ? "0" : "";
    if (auto *i = std::get_if<int64_t>(&value))
        return std::to_string(*i);
    if (auto *d = std::get_if<double>(&value))
        return FloatToStr(*d);
    if (auto *stream = std::get_if<TMemoryStream>(&value))
        return streamText(*stream);
    // Text, and the later values of a column whose first value was NULL: they
    // are kept as text so that they can be read, not dropped as empty.
    return std::get<std::string>(value);
}

std::string TSQLiteTable::ValueTextOrEmpty(int column)
{
    if (std::holds_alternative<std::monostate>(cell(column)))
        return {};
    return ValueText(column);
}

bool TSQLiteTable::ValueIsNull(int column)
{
    return std::holds_alternative<std::monostate>(cell(column));
}

int64_t TSQLiteTable::ValueInt64(int column)
{
    const Cell &value = cell(column);
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    if (auto *i = std::get_if<int64_t>(&value))
        return *i;
    if (auto *d = std::get_if<double>(&value))
        return truncToInt64(*d);
    throw ESQLiteException("Not an integer or numeric field");
}

double TSQLiteTable::ValueDouble(int column)
{
    const Cell &value = cell(column);
    if (std::holds_alternative<std::monostate>(value))
        return 0.0;
    if (auto *i = std::get_if<int64_t>(&value))
        return double(*i);
    if (auto *d = std::get_if<double>(&value))
        return *d;
    throw ESQLiteException("Not an integer or numeric field");
}

TMemoryStream *TSQLiteTable::ValueStream(int column)
{
    Cell &value = cell(column);
    if (std::holds_alternative<std::monostate>(value))
        return nullptr;
    if (auto *stream = std::get_if<TMemoryStream>(&value))
        return stream;
    throw ESQLiteException("Not a Blob field");
}

std::string TSQLiteTable::ValueStreamText(int column)
{
    TMemoryStream *stream = ValueStream(column);
    return stream ? streamText(*stream) : std::string();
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
    table->Finish();
    return table;
}
