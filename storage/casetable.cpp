#include "storage/casetable.h"

namespace CaseTable {

const std::array<const char *, 9> ColumnNames = {
    "ID", "Termin", "Klient", "Sprawa", "Kryptonim1", "Kryptonim2", "Opis", "Adres", "Stan",
};

// Two pieces joined with nothing between them; the spacing is part of the
// schema text that SQLite keeps in the file.
const char *const CreateTableSql =
    "CREATE TABLE mecenas (ID INTEGER PRIMARY KEY,Termin VARCHAR(15),Klient VARCHAR(40), Sprawa VARCHAR(120),"
    "Kryptonim1 VARCHAR(20), Kryptonim2 VARCHAR(20),  Opis BLOB, Adres BLOB, Stan BLOB COLLATE NOCASE);";

const char *const WholeTableQuery = "SELECT * FROM mecenas";

// SQLite reads a word after VACUUM as a schema name, so "VACUUM mecenas" is
// rejected; the plain form compacts the whole file, which is what is wanted.
const char *const VacuumStatement = "VACUUM";

// The values are bound, never spliced in: a double-quoted value that happens
// to equal a column name (a client called Stan) would otherwise be read as
// that column, and no text can break the statement.
const char *const SeedStatement = "INSERT INTO mecenas(ID,Termin,Klient) VALUES (NULL,?, ?);";

const char *const InsertStatement =
    "INSERT INTO mecenas(ID,Termin,Klient,Sprawa,Kryptonim1,Kryptonim2,Opis,Adres,Stan)"
    "VALUES (NULL,?, ?, ?,?, ?,?, ?, ?);";

std::string ListQuery(int sortMode)
{
    switch (sortMode) {
    case 2:
        return "SELECT * FROM mecenas ORDER BY Termin";
    case 3:
        return "SELECT * FROM mecenas ORDER BY Klient";
    case 4:
        return "SELECT * FROM mecenas ORDER BY Sprawa";
    default:
        return {};
    }
}

std::string RecordQuery(int64_t id)
{
    return "SELECT * FROM mecenas WHERE ID=" + std::to_string(id);
}

std::string DeleteStatement(int64_t id)
{
    return "DELETE FROM mecenas WHERE ID=" + std::to_string(id);
}

std::string UpdateStatement(int64_t id)
{
    return "UPDATE mecenas SET Termin=?, Klient=?, Sprawa=?, Kryptonim1=?,Kryptonim2=?, Opis=?, Adres=?, Stan=? WHERE ID="
           + std::to_string(id) + ";";
}

namespace {

std::vector<std::string> boundValues(const CaseFields &f)
{
    return {f.Termin, f.Klient, f.Sprawa, f.Kryptonim1, f.Kryptonim2, f.Opis, f.Adres, f.Stan};
}

// Runs the work inside a transaction. A failure rolls it back before the
// error goes on, so the connection is never left with a half-done change and
// a transaction flag that would refuse the user's next add or save.
template <typename Work>
void inTransaction(ISQLiteDatabase &db, Work work)
{
    db.StartTransaction();
    try {
        work();
        db.CommitTransaction();
    } catch (...) {
        if (db.TransactionActive()) {
            try {
                db.RollbackTransaction();
            } catch (...) {
                // The first error is the one the user needs to see.
            }
        }
        throw;
    }
}

} // namespace

void CreateWithSeedRow(ISQLiteDatabase &db, const std::string &termin)
{
    db.RunStatement(CreateTableSql);
    db.RunStatement(SeedStatement, {termin, "Pusty"});
}

void InsertCase(ISQLiteDatabase &db, const CaseFields &fields)
{
    inTransaction(db, [&] { db.RunStatement(InsertStatement, boundValues(fields)); });
}

int UpdateCase(ISQLiteDatabase &db, int64_t id, const CaseFields &fields)
{
    int changed = 0;
    inTransaction(db, [&] {
        db.RunStatement(UpdateStatement(id), boundValues(fields));
        // Read before COMMIT, so that the count is the UPDATE's own.
        changed = db.ChangedRows();
    });
    return changed;
}

} // namespace CaseTable
