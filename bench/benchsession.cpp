/*
 * Builds the program's windows over one database file and checks that loading the case list shows
 * every row the file holds. The row count comes straight from SQLite before the windows exist, so
 * it is independent of the program's loading code. load() runs the form's own loader and then
 * compares the grid and the count label against that number. Two helpers read this process's
 * resident memory from /proc.
 */
#include "bench/benchsession.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/stringgrid.h"

namespace {

// Opens read-only so counting leaves the file as it was; rows stays -1 when opening, preparing or
// stepping fails, and that becomes the exception below.
int64_t countRows(const QString &file)
{
    const std::string name = QFile::encodeName(file).toStdString();
    sqlite3 *db = nullptr;
    int64_t rows = -1;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM mecenas", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // Closed even when opening failed, because SQLite can return a handle together with the error.
    sqlite3_close(db);
    if (rows < 0)
        throw std::runtime_error("cannot count the cases in " + name);
    return rows;
}

// A field of /proc/self/status such as "VmHWM:   123456 kB", in bytes.
int64_t statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        // The number after the colon has leading blanks, which stoll skips; the kB figure is
        // multiplied by 1024.
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

} // namespace

BenchSession::BenchSession(const QString &databaseFile) : fileName_(QFileInfo(databaseFile).fileName())
{
    const QFileInfo info(databaseFile);
    if (!info.isFile())
        throw std::runtime_error("no database file " + databaseFile.toStdString());
    const QString programDir = info.absolutePath() + QLatin1Char('/');
    if (QFileInfo::exists(programDir + QStringLiteral("temidor.ini")))
        throw std::runtime_error("remove the settings file temidor.ini from " + programDir.toStdString());
    // Counted from the absolute path before any window exists.
    rowsInFile_ = countRows(info.absoluteFilePath());
    windows_ = CreateWindows(programDir, dialogs_);
    form().Label2->setText(fileName_);
    // Points the form at the file the way opening it in the program would, with the file name
    // shown in Label2.
    form().DatabasePath = form().ProgramDir + fileName_;
}

void BenchSession::load()
{
    form().LoadCaseList();
    checkLoaded();
}

void BenchSession::checkLoaded()
{
    // The grid has one row besides the cases, so a file of 500 cases needs RowCount() 501 and the
    // count label "500".
    const int64_t shown = form().G1->RowCount() - 1;
    if (shown != rowsInFile_ || form().LabelCount->text() != QString::number(rowsInFile_))
        throw std::runtime_error("the grid shows " + std::to_string(shown) + " rows and the count "
                                 + form().LabelCount->text().toStdString() + ", the file holds "
                                 + std::to_string(rowsInFile_));
}

int64_t peakResidentBytes()
{
    return statusBytes("VmHWM");
}

int64_t residentBytes()
{
    return statusBytes("VmRSS");
}
