// temidor_bench_help <help file> [benchmark flags]
//
// Times the RTF reader on a file of about 5 MB made of the shipped help text
// repeated (headings, lists, a table, Polish letters as \'hh escapes), and as
// a reference Qt's own HTML reader building the same document from its HTML;
// then on one table of 40,000 rows.
// Google Benchmark's table goes to stderr; the figures go to stdout as
// "BENCH name value unit".
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/interleaved.h"
#include "bench/medianreporter.h"
#include "help/rtfreader.h"

namespace {

constexpr int kRepetitions = 7;
constexpr qsizetype kTargetBytes = 5 * 1024 * 1024;

using Clock = std::chrono::steady_clock;

// The help file's body repeated inside its own header until the file is
// kTargetBytes long.
QByteArray largeRtf(const QByteArray &help)
{
    const qsizetype bodyStart = help.indexOf("\\viewkind4");
    const qsizetype bodyEnd = help.lastIndexOf('}');
    if (bodyStart < 0 || bodyEnd <= bodyStart)
        throw std::runtime_error("the help file has not the expected shape");
    const QByteArray body = help.mid(bodyStart, bodyEnd - bodyStart);
    QByteArray rtf = help.left(bodyStart);
    while (rtf.size() < kTargetBytes)
        rtf += body;
    rtf += "}";
    return rtf;
}

// One table of kTableRows rows of two cells: the table's shape changes with
// every row, the costly case for Qt's text tables.
constexpr int kTableRows = 40000;

QByteArray tableRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250 \\trowd\\clbrdrt\\brdrs\\cellx2000\\cellx7000 ";
    for (int row = 0; row < kTableRows; ++row)
        rtf += "\\pard\\intbl Ctrl+" + QByteArray::number(row) + "\\cell Zapisz zmiany w rekordzie\\cell\\row ";
    return rtf + "\\pard}";
}

template <class F>
void timed(benchmark::State &state, F work)
{
    for (auto _ : state) {
        QTextDocument document;
        const auto start = Clock::now();
        work(document);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> args;
    InitializeInterleaved(argc, argv, args);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <help file> [benchmark flags]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    try {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot open " + std::string(argv[1]));
        const QByteArray rtf = largeRtf(file.readAll());
        // The same document as HTML, for Qt's reader to build.
        QTextDocument read;
        ReadRtf(rtf, read);
        const QString html = read.toHtml();

        benchmark::RegisterBenchmark("rtf_read_5mb", [&](benchmark::State &s) {
            timed(s, [&](QTextDocument &d) { ReadRtf(rtf, d); });
        })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        const QByteArray table = tableRtf();
        benchmark::RegisterBenchmark("rtf_read_table_rows", [&](benchmark::State &s) {
            timed(s, [&](QTextDocument &d) { ReadRtf(table, d); });
        })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("qt_html_same_document", [&](benchmark::State &s) {
            timed(s, [&](QTextDocument &d) { d.setHtml(html); });
        })
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

        MedianReporter reporter;
        reporter.SetOutputStream(&std::cerr);
        reporter.SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();

        const auto &m = reporter.medians;
        std::printf("BENCH rtf_file_size %.1f MB\n", rtf.size() / 1048576.0);
        if (m.count("rtf_read_5mb"))
            std::printf("BENCH rtf_read_5mb_median %.1f ms\n", m.at("rtf_read_5mb") * 1e3);
        // On a machine shared with other work the CPU time says more than the wall clock.
        if (reporter.cpuMedians.count("rtf_read_5mb"))
            std::printf("BENCH rtf_read_5mb_cpu_median %.1f ms\n", reporter.cpuMedians.at("rtf_read_5mb") * 1e3);
        if (reporter.cpuMedians.count("rtf_read_table_rows"))
            std::printf("BENCH rtf_read_%d_table_rows_cpu_median %.1f ms\n", kTableRows,
                        reporter.cpuMedians.at("rtf_read_table_rows") * 1e3);
        if (m.count("qt_html_same_document"))
            std::printf("BENCH qt_html_same_document_median %.1f ms\n", m.at("qt_html_same_document") * 1e3);
        if (m.count("rtf_read_5mb") && m.count("qt_html_same_document"))
            std::printf("BENCH rtf_to_qt_html_ratio %.2f ratio\n",
                        m.at("rtf_read_5mb") / m.at("qt_html_same_document"));
        std::fflush(stdout);
        return reporter.failed ? 1 : 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "temidor_bench_help: %s\n", e.what());
        return 1;
    }
}
