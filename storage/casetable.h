#pragma once
// The one case table, `mecenas`, and every statement the program runs on it.
#include <array>
#include <string>

#include "storage/sqlitedatabase.h"

namespace CaseTable {

// Column names in table order (the order of SELECT *).
extern const std::array<const char *, 9> ColumnNames;

// The texts of one case as the record editor holds them (Windows-1250 bytes;
// long texts with CR LF line ends).
struct CaseFields {
    std::string Termin, Klient, Sprawa, Kryptonim1, Kryptonim2, Opis, Adres, Stan;
};

extern const char *const CreateTableSql;
extern const char *const WholeTableQuery;
extern const char *const VacuumStatement;

// The list query for sort mode 2 (Termin), 3 (Klient) or 4 (Sprawa); empty text
// for any other mode.
std::string ListQuery(int sortMode);
std::string RecordQuery(int64_t id);
std::string DeleteStatement(int64_t id);

// Statement texts with "?" where the values go; the values are bound as text.
extern const char *const SeedStatement;
extern const char *const InsertStatement;
std::string UpdateStatement(int64_t id);

// Creates the table and its seed row ("Pusty") in a new database file.
void CreateWithSeedRow(ISQLiteDatabase &db, const std::string &termin);
// Runs the add statement inside a transaction; rolls back when it fails.
void InsertCase(ISQLiteDatabase &db, const CaseFields &fields);
// Runs the save statement for one id inside a transaction; rolls back when it
// fails. Returns the number of rows changed (0 when the id no longer exists).
int UpdateCase(ISQLiteDatabase &db, int64_t id, const CaseFields &fields);

} // namespace CaseTable
