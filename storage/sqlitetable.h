#pragma once
// A fully fetched, read-only query result with a row cursor. Built by
// ISQLiteDatabase::RunQuery: every row is copied in and the library statement
// is finalised before the query returns, so a result set holds no library
// resources and outlives its connection.
#include <cstdint>
#include <memory>
#include <string>

#include "storage/memorystream.h"
#include "storage/sqliteexception.h"

// Value kinds of a column: SQLite's fundamental datatype codes.
enum class TValueKind : int { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 };

class ISQLiteTable {
public:
    virtual ~ISQLiteTable() = default;

    virtual std::string ValueText(int column) = 0;
    // The text of a text or blob cell as the result set holds it: the same
    // bytes as ValueText, valid and unchanged for the life of the result set,
    // so that a caller that keeps the result set alive can show it without a
    // copy. Reading a blob so counts as reading it with ValueText. nullptr
    // where ValueText has to make its text (NULL, numbers, a blob whose
    // stream has been handed out).
    virtual const std::string *ValueTextRef(int column) = 0;
    virtual bool AtEnd() const = 0;
    virtual bool AtStart() const = 0;
    virtual std::string ColumnName(int column) const = 0;
    virtual std::string ValueTextByName(const std::string &columnName) = 0;
    virtual int ColumnIndex(const std::string &columnName) const = 0;
    virtual int32_t NumRows() const = 0;
    virtual int32_t FirstValueAsInt() = 0;
    virtual int32_t NumColumns() const = 0;
    virtual int32_t CurrentRow() const = 0;
    virtual int32_t TotalRows() const = 0;
    virtual int64_t ValueInt64(int column) = 0;
    // The blob cell's stream, still owned by the result set; nullptr for NULL.
    virtual TMemoryStream *ValueStream(int column) = 0;
    virtual std::string ValueStreamText(int column) = 0;
    virtual bool ValueIsNull(int column) = 0;
    virtual std::string ValueTextOrEmpty(int column) = 0;
    virtual double ValueDouble(int column) = 0;
    virtual bool GoNext() = 0;
    virtual bool GoPrevious() = 0;
    virtual bool GoFirst() = 0;
    virtual bool GoLast() = 0;
};

using SQLiteTablePtr = std::shared_ptr<ISQLiteTable>;
