// temidor_bench_grid <database file>
//
// Times the case grid's structural edits on the loaded case list (removing
// and inserting a block of rows, hiding and showing a large block of rows)
// and its printing: counting the pages, drawing the first and the last page
// of the preview, and the whole list as a PDF file.
// Each figure is the median of several repetitions, printed to stdout as
// "BENCH name value unit".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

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

void print(const std::string &name, int count, const char *unit)
{
    std::printf("BENCH %s %d %s\n", name.c_str(), count, unit);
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
        grid.ShowRows(1, rows);

        // Printing, on the page the windows lay out for (A4 at 600 dpi
        // without a printer).
        int pages = 0;
        print("count_pages_" + n + "_rows", medianMs([&] { pages = grid.CountPages(); }, [] {}), "ms");
        print("pages_" + n + "_rows", pages, "pages");
        QImage image(grid.PageImageSize(), QImage::Format_RGB888);
        auto drawPage = [&](int page) {
            grid.PrintOptions().PreviewPage = page;
            return medianMs(
                [&] {
                    QPainter p(&image);
                    grid.DrawPreviewPage(p);
                },
                [] {});
        };
        print("draw_preview_first_page_" + n + "_rows", drawPage(1), "ms");
        print("draw_preview_last_page_" + n + "_rows", drawPage(pages), "ms");

        const QString pdf = QFileInfo(QString::fromLocal8Bit(argv[1])).dir().filePath(QStringLiteral("list.pdf"));
        int pdfPages = 0;
        const auto start = Clock::now();
        pdfPages = grid.SaveToPdf(pdf);
        print("pdf_whole_list_" + n + "_rows", std::chrono::duration<double>(Clock::now() - start).count(), "s");
        print("pdf_whole_list_pages", pdfPages, "pages");
        print("pdf_whole_list_size", double(QFileInfo(pdf).size()) / (1024.0 * 1024.0), "MB");
        QFile::remove(pdf);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
