/*
 * Creates the case table in the given SQLite file, then inserts each case in the order given.
 */
#include "tests/mainwindow/casedb.h"

void WriteCaseDatabase(const std::string &file, const std::vector<CaseTable::CaseFields> &cases)
{
    SQLiteDatabasePtr db = OpenSQLiteDatabase(file);
    db->RunStatement(CaseTable::CreateTableSql);
    for (const CaseTable::CaseFields &fields : cases)
        CaseTable::InsertCase(*db, fields);
}
