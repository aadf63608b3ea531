// temidor_bench_grid <database file>
//
// Times the case grid's structural edits on the loaded case list: removing
// and inserting a block of rows, hiding and showing a large block of rows.
// Each figure is the median of several repetitions, printed to stdout as
// "BENCH name value unit".
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "bench/benchsession.h"
#include "grid/fajny.h"

namespace {

constexpr int kRepetitions = 5;

using Clock = std::chrono::steady_clock;

// The median in milliseconds of timing `measured`, each run followed by
// `undo`, which is not timed.
double medianMs(const std::function<void()> &measured, const std::function<void()> &undo)
{
    std::vector<double> times;
    for (int i = 0; i < kRepetitions; ++i) {
        const auto start = Clock::now();
        measured();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        undo();
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const std::string &name, double value, const char *unit)
{
    std::printf("BENCH %s %.1f %s\n", name.c_str(), value, unit);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database file>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    try {
        BenchSession session(QString::fromLocal8Bit(argv[1]));
        session.load();
        session.form().show();
        QApplication::processEvents();
        TFajny &grid = *session.form().G1;
        const int rows = grid.RowCount() - 1;
        const std::string n = std::to_string(rows);

        // A block from the middle of the list, as a user's selection would be.
        const int block = std::min(5000, rows / 2);
        const int first = rows / 2 - block / 2;
        const std::string k = std::to_string(block);
        print("remove_" + k + "_of_" + n + "_rows",
              medianMs([&] { grid.RemoveRows(first, first + block - 1); },
                       [&] { grid.InsertRows(first, block); }),
              "ms");
        print("insert_" + k + "_into_" + n + "_rows",
              medianMs([&] { grid.InsertRows(first, block); },
                       [&] { grid.RemoveRows(first, first + block - 1); }),
              "ms");

        const int hidden = std::min(40000, rows);
        const std::string h = std::to_string(hidden);
        print("hide_" + h + "_of_" + n + "_rows",
              medianMs([&] { grid.HideRows(rows - hidden + 1, rows); }, [&] { grid.ShowRows(1, rows); }), "ms");
        grid.HideRows(rows - hidden + 1, rows);
        print("show_" + h + "_of_" + n + "_rows",
              medianMs([&] { grid.ShowRows(1, rows); }, [&] { grid.HideRows(rows - hidden + 1, rows); }), "ms");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
