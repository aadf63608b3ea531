// temidor_bench_memory <database file>: the peak resident memory of a process
// that builds the program's windows and opens one database, against the size
// of that file. Run on its own so that nothing else has touched the heap.
#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <exception>

#include "bench/benchsession.h"

namespace {

double megabytes(int64_t bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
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
        const QString file = QString::fromLocal8Bit(argv[1]);
        BenchSession session(file);
        session.form().show();
        QApplication::processEvents();
        const int64_t before = residentBytes();
        session.load();
        // The list as the user first sees it: loaded and painted.
        QApplication::processEvents();
        const int64_t peak = peakResidentBytes();
        const int64_t fileSize = QFileInfo(file).size();
        std::printf("BENCH rss_before_load %.1f MB\n", megabytes(before));
        std::printf("BENCH peak_rss_load %.1f MB\n", megabytes(peak));
        std::printf("BENCH db_file_size %.1f MB\n", megabytes(fileSize));
        std::printf("BENCH peak_rss_to_file_ratio %.2f ratio\n", double(peak) / double(fileSize));
        // Every save, add and delete reloads the list while the previous one
        // is still held; that peak matters as much as the first one.
        session.load();
        QApplication::processEvents();
        std::printf("BENCH peak_rss_reload %.1f MB\n", megabytes(peakResidentBytes()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
