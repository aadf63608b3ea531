// temidor_bench_list <database file> <100-case database file> <text dump of the database> [benchmark flags]
//
// Times the program's case-list load against the sqlite3 shell running the
// same query on the same file, the painting of one screenful of the case grid
// with a small and with a large list, a search of the whole list against grep
// on a text dump of the same rows, sorting the list by client, and the sort
// command (a re-query and reload). Google Benchmark's table goes to
// stderr; the figures go to stdout as "BENCH name value unit".
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "bench/interleaved.h"
#include "bench/medianreporter.h"
#include "bench/benchsession.h"
#include "grid/fajny.h"

extern char **environ;

namespace {

constexpr int kRepetitions = 7;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void loadCaseList(benchmark::State &state, BenchSession &session)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        session.form().LoadCaseList();
        state.SetIterationTime(secondsSince(start));
        try {
            session.checkLoaded();
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        // The repaint the load scheduled, outside the measured time.
        QApplication::processEvents();
    }
}

// The reference: the sqlite3 shell reading the same rows in the same order on
// the same connection settings as the program's (it sets these two PRAGMAs on
// every connection it opens), writing them to /dev/null.
// Runs a program with its output thrown away; true when it exits with one of
// the accepted codes.
bool runQuietly(std::vector<std::string> argv, std::initializer_list<int> accepted, char **env = environ)
{
    std::vector<char *> args;
    for (std::string &arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return false;
    for (int code : accepted)
        if (WEXITSTATUS(status) == code)
            return true;
    return false;
}

bool runShell(const std::string &file)
{
    const std::string sql =
        "PRAGMA SYNCHRONOUS=NORMAL; PRAGMA temp_store = MEMORY; " + CaseTable::ListQuery(3) + ";";
    return runQuietly({"sqlite3", "-init", "/dev/null", file, sql}, {0});
}

// A phrase that stands in no case ("żadna taka fraza" in Windows-1250), so
// that every cell is examined.
const std::string kMissingPhrase = "\xBF" "adna taka fraza qx";

// The reference for the search: grep counting the lines of the dump that hold
// the phrase, ignoring letter case, in the plain byte locale (the text is
// Windows-1250, not UTF-8).
bool runGrep(const std::string &dump)
{
    std::string lcAll = "LC_ALL=C";
    char *env[] = {lcAll.data(), nullptr};
    return runQuietly({"grep", "-c", "-F", "-i", kMissingPhrase, dump}, {0, 1}, env);
}

void timedProgram(benchmark::State &state, const std::function<bool()> &run, const char *failure)
{
    if (!run()) { // warm-up, and a check that the program is there
        state.SkipWithError(failure);
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool ok = run();
        state.SetIterationTime(secondsSince(start));
        if (!ok) {
            state.SkipWithError(failure);
            break;
        }
    }
}

void findNowhere(benchmark::State &state, BenchSession &session)
{
    TFajny &grid = *session.form().G1;
    grid.SetSearchSubstring(true);
    grid.SetKeyType(soString);
    for (auto _ : state) {
        int col = -1, row = -1;
        const auto start = Clock::now();
        const bool found = grid.FindFirst(kMissingPhrase, true, col, row);
        state.SetIterationTime(secondsSince(start));
        if (found) {
            state.SkipWithError("the phrase that stands nowhere was found");
            break;
        }
    }
}

void sortByClient(benchmark::State &state, BenchSession &session)
{
    TFajny &grid = *session.form().G1;
    for (auto _ : state) {
        // From the order by date, so that the client column is far from sorted.
        grid.SortByColumn(2, session.form().DefaultSortOptions);
        const auto start = Clock::now();
        grid.SortByColumn(3, session.form().DefaultSortOptions);
        state.SetIterationTime(secondsSince(start));
    }
    // Back to the order of the list query for whatever runs next.
    session.form().ReloadCaseList();
}

void sortCommand(benchmark::State &state, BenchSession &session)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        session.form().mnuSortuj3Click();
        state.SetIterationTime(secondsSince(start));
        QApplication::processEvents();
    }
}


void paintScreenful(benchmark::State &state, BenchSession &session)
{
    TFajny &grid = *session.form().G1;
    // Every row at the window's row height, as after the program's start (a
    // reload gives new rows the grid's default height until the next show).
    session.form().ApplyRowHeights();
    grid.SetTopRow(grid.RowCount() / 2);
    QApplication::processEvents();
    if (grid.VisibleRowCount() < 5) {
        state.SkipWithError("the grid shows fewer than five rows; the window was not laid out");
        for (auto _ : state) {
        }
        return;
    }
    QWidget &view = *grid.viewport();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        view.render(&image);
    state.SetLabel(std::to_string(view.width()) + "x" + std::to_string(view.height()) + " px, "
                   + std::to_string(grid.VisibleRowCount()) + " rows from row " + std::to_string(grid.TopRow()));
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> args;
    InitializeInterleaved(argc, argv, args);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <database file> <100-case database file> <text dump> [benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QString bigFile = QString::fromLocal8Bit(argv[1]);
    const QString smallFile = QString::fromLocal8Bit(argv[2]);
    try {
        // Start-up as the program does it: windows built, the list loaded, the
        // window shown. This first load and paint also warm the caches, the
        // fonts and the file's pages for what follows.
        BenchSession big(bigFile);
        big.load();
        big.form().show();
        QApplication::processEvents();
        BenchSession small(smallFile);
        small.load();
        small.form().show();
        QApplication::processEvents();

        const std::string bigRows = std::to_string(big.rowsInFile());
        const std::string smallRows = std::to_string(small.rowsInFile());
        const std::string paintBig = "paint_screenful_" + bigRows + "_rows";
        const std::string paintSmall = "paint_screenful_" + smallRows + "_rows";
        const std::string shellFile = QFile::encodeName(QFileInfo(bigFile).absoluteFilePath()).toStdString();
        const std::string dumpFile = argv[3];

        benchmark::RegisterBenchmark("load_case_list", [&](benchmark::State &s) { loadCaseList(s, big); })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("sqlite3_shell_list",
                                     [&](benchmark::State &s) {
                                         timedProgram(s, [&] { return runShell(shellFile); },
                                                      "the sqlite3 shell failed (is the package sqlite3 installed?)");
                                     })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("find_first_nowhere", [&](benchmark::State &s) { findNowhere(s, big); })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("grep_dump",
                                     [&](benchmark::State &s) {
                                         timedProgram(s, [&] { return runGrep(dumpFile); }, "grep failed");
                                     })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("sort_by_client", [&](benchmark::State &s) { sortByClient(s, big); })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("sort_command", [&](benchmark::State &s) { sortCommand(s, big); })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (const auto &[name, session] : {std::pair{paintSmall, &small}, std::pair{paintBig, &big}}) {
            BenchSession *target = session;
            benchmark::RegisterBenchmark(name.c_str(), [target](benchmark::State &s) { paintScreenful(s, *target); })
                ->Repetitions(kRepetitions)
                ->MinWarmUpTime(0.1)
                ->MinTime(0.2)
                ->Unit(benchmark::kMicrosecond);
        }

        MedianReporter reporter;
        reporter.SetOutputStream(&std::cerr);
        reporter.SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();

        const auto &m = reporter.medians;
        auto print = [&](const std::string &name, const std::string &key, double scale, const char *unit) {
            if (m.count(key))
                std::printf("BENCH %s %.1f %s\n", name.c_str(), m.at(key) * scale, unit);
        };
        print("load_case_list_median", "load_case_list", 1e3, "ms");
        print("sqlite3_shell_list_median", "sqlite3_shell_list", 1e3, "ms");
        if (m.count("load_case_list") && m.count("sqlite3_shell_list"))
            std::printf("BENCH load_ratio %.2f ratio\n", m.at("load_case_list") / m.at("sqlite3_shell_list"));
        print("find_first_nowhere_median", "find_first_nowhere", 1e3, "ms");
        print("grep_dump_median", "grep_dump", 1e3, "ms");
        if (m.count("find_first_nowhere") && m.count("grep_dump"))
            std::printf("BENCH find_ratio %.2f ratio\n", m.at("find_first_nowhere") / m.at("grep_dump"));
        print("sort_by_client_median", "sort_by_client", 1e3, "ms");
        print("sort_command_median", "sort_command", 1e3, "ms");
        if (m.count("sort_command") && m.count("sqlite3_shell_list"))
            std::printf("BENCH sort_command_ratio %.2f ratio\n", m.at("sort_command") / m.at("sqlite3_shell_list"));
        // The sort command is a re-query and reload: against the load itself.
        if (m.count("sort_command") && m.count("load_case_list"))
            std::printf("BENCH sort_command_to_load_ratio %.2f ratio\n", m.at("sort_command") / m.at("load_case_list"));
        print(paintSmall, paintSmall, 1e6, "us");
        print(paintBig, paintBig, 1e6, "us");
        std::fflush(stdout);
        if (reporter.failed)
            return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
