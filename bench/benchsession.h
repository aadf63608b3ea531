#pragma once
// The program's windows built as main() builds them, with the case list of
// one database file loaded, for the benchmarks to measure.
#include <QString>
#include <cstdint>

#include "bench/abortingdialogs.h"
#include "mainwindow/windows.h"

class BenchSession {
public:
    // The program directory is the directory of the database file, as if the
    // user kept the file beside the executable. Throws std::runtime_error when
    // that directory holds a settings file (it would change the sort order and
    // the layout being measured).
    explicit BenchSession(const QString &databaseFile);

    TForm1 &form() { return *windows_.Form1; }
    // Rows of table mecenas in the file, counted with the SQLite library.
    int64_t rowsInFile() const { return rowsInFile_; }

    // Loads the case list the way opening the file in the program does, then
    // checks that the grid shows every row of the file (std::runtime_error
    // otherwise). A load that fails shows a box and ends the run.
    void load();
    void checkLoaded();

private:
    AbortingDialogs dialogs_;
    TWindows windows_;
    QString fileName_;
    int64_t rowsInFile_ = 0;
};

// Peak and current resident memory of this process, in bytes.
int64_t peakResidentBytes();
int64_t residentBytes();
