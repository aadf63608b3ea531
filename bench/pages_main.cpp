// temidor_bench_pages: the record document of a case whose description is
// about 1,000 A4 pages of generated Polish prose. Times composing it against
// Qt's own QTextDocument paginating the same text at the same page size and
// font, painting one preview page of a 1-page and of the 1,000-page document,
// and saving the 1,000 pages as PDF. Figures go to stdout as
// "BENCH name value unit".
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "bench/casegen.h"
#include "pages/pages.h"
#include "pages/recorddocument.h"
#include "platform/cp1250.h"
#include "platform/screen.h"

namespace {

constexpr int kRepetitions = 5;
constexpr int kTargetPages = 1000;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double seconds(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An A4 printer at 600 dpi, as the tests use: the page metrics are fixed, so
// the figures do not depend on the printers of the machine.
class A4Printer : public Printer {
public:
    QStringList Printers() const override { return {QStringLiteral("A4 600 dpi")}; }
    QString PrinterName() const override { return Printers().front(); }
    void SetPrinterName(const QString &) override {}
    TPrinterMetrics Metrics() const override
    {
        return {600, 600, 4960, 7016, 150, 100, 4660, 6816};
    }
    TPrinterOrientation Orientation() const override { return poPortrait; }
    void SetOrientation(TPrinterOrientation) override {}
    QString Title() const override { return {}; }
    void SetTitle(const QString &) override {}
    int Copies() const override { return 1; }
    void SetCopies(int) override {}
    void BeginDoc() override { throw EPrinter("the benchmark does not print"); }
    void NewPage() override {}
    void EndDoc() override {}
    bool Printing() const override { return false; }
    QPainter &Canvas() override { throw EPrinter("the benchmark does not print"); }
};

// Plain descriptions of generated cases joined until the text has bytes bytes.
std::string prose(size_t bytes)
{
    CaseGenerator generator(20240501);
    std::string text;
    while (text.size() < bytes) {
        const std::string opis = generator.next().Opis;
        if (opis.find(' ') == std::string::npos)
            continue; // an encrypted one
        text += opis;
        text += "\r\n";
    }
    text.resize(bytes);
    return text;
}

TRecordTexts caseTexts(std::string description)
{
    TRecordTexts texts;
    texts.Termin = "2024-05-01";
    texts.Klient = "Wr\xf3" "blewska-\xaf" "ak"; // Wróblewska-Żak
    texts.Sprawa = "O zap\xb3" "at\xea";
    texts.Opis = std::move(description);
    texts.Adres = "ul. \xa3\xb9kowa 5\r\n90-001 \xa3\xf3" "d\x9f";
    texts.Stan = "W toku";
    return texts;
}

// Qt's pagination of the same text: the text area of the record document
// (A4 less 20 mm left and right, 25 mm top and 15 mm bottom) at the screen's
// resolution, bold Arial of the body size.
double qtPagination(const QString &text, int &pages)
{
    const double ppi = ScreenPixelsPerInch();
    QTextDocument document;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(170 / 25.4 * ppi, 257 / 25.4 * ppi));
    return seconds([&] {
        document.setPlainText(text);
        pages = document.documentLayout()->pageCount();
    });
}

double paintPage(TPages &pages, int page)
{
    pages.SetPreviewPage(page);
    QWidget *box = pages.PageBox();
    QImage image(box->size(), QImage::Format_RGB32);
    std::vector<double> times;
    for (int i = 0; i < 15; ++i)
        times.push_back(seconds([&] { box->render(&image); }));
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    try {
        ScopedScreenPixelsPerInch ppi(96);
        A4Printer printer;
        TPages pages(printer);
        pages.resize(800, 1000);
        pages.show();
        QApplication::processEvents();

        // About 1,000 pages: measure the pages of a sample, then scale.
        const size_t sample = 400000;
        ComposeRecordDocument(pages, caseTexts(prose(sample)));
        const size_t bytes = size_t(double(sample) * kTargetPages / pages.PageCount());
        const TRecordTexts texts = caseTexts(prose(bytes));

        std::vector<double> compose, qt;
        int qtPages = 0;
        QString unicode;
        for (unsigned char c : texts.Opis)
            if (c != '\r')
                unicode += QChar(cp1250::toUnicode(c));
        for (int i = 0; i < kRepetitions; ++i) {
            pages.ClearDocument();
            compose.push_back(seconds([&] { ComposeRecordDocument(pages, texts); }));
            qt.push_back(qtPagination(unicode, qtPages));
        }
        const double composeMedian = median(compose), qtMedian = median(qt);
        std::printf("BENCH record_document_bytes %zu bytes\n", texts.Opis.size());
        std::printf("BENCH record_document_pages %d pages\n", pages.PageCount());
        std::printf("BENCH record_document_compose_median %.3f s\n", composeMedian);
        std::printf("BENCH qt_textdocument_paginate_median %.3f s\n", qtMedian);
        std::printf("BENCH qt_textdocument_pages %d pages\n", qtPages);
        std::printf("BENCH record_document_compose_to_qt_ratio %.2f ratio\n", composeMedian / qtMedian);

        pages.SetZoom(100);
        const double late = paintPage(pages, 900);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sprawa.pdf"));
        const double save = seconds([&] { pages.SaveToPdf(pdf, QStringLiteral("Sprawa")); });
        std::printf("BENCH pdf_save_1000_pages %.3f s\n", save);
        std::printf("BENCH pdf_file_size %.1f MB\n", QFileInfo(pdf).size() / (1024.0 * 1024.0));

        // A page as full of text, in a document of its own.
        ComposeRecordDocument(pages, caseTexts(prose(bytes / size_t(pages.PageCount()) * 3 / 4)));
        const double single = paintPage(pages, 1);
        std::printf("BENCH preview_paint_page1_of_1 %.2f ms\n", single * 1000);
        std::printf("BENCH preview_paint_page900_of_1000 %.2f ms\n", late * 1000);
        std::printf("BENCH preview_paint_page900_to_page1_ratio %.2f ratio\n", late / single);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
