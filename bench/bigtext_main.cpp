// temidor_bench_bigtext: the record editor with a 10 MB description, as the
// user meets it: "&Koduj" and the hexadecimal text shown, "&Rozkoduj" and the
// plain text shown again, and 10 MB pasted into a memo. Each figure is the
// median of three runs, from the click to the memo painted.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/abortingdialogs.h"
#include "editor/form2.h"
#include "editor/security.h"
#include "mainwindow/windows.h"
#include "platform/edits.h"
#include "platform/qtext.h"
#include "platform/radiogroup.h"

namespace {

// Decimal megabytes: 10 000 000 bytes for both the description and the pasted text.
constexpr size_t kTextBytes = 10 * 1000 * 1000;

// A case description of legal prose in CR LF lines, Polish letters included.
std::string description()
{
    // Each sentence ends in a blank, so consecutive sentences join without running together.
    const char *sentences[] = {
        "Pow\xF3" "dztwo o zap\xB3" "at\xEA kwoty 12 500 z\xB3 wraz z odsetkami ustawowymi. ",
        "S\xB9" "d Rejonowy w Krakowie, sygn. akt I C 1234/24, termin rozprawy wyznaczono na 12 maja. ",
        "Klient dostarczy\xB3 umow\xEA najmu z aneksami oraz korespondencj\xEA z wynajmuj\xB9" "cym. ",
        "Wniesiono o zabezpieczenie roszczenia; postanowienie dor\xEA" "czono pe\xB3nomocnikowi. ",
    };
    std::string text;
    text.reserve(kTextBytes + 200);
    size_t n = 0;
    while (text.size() < kTextBytes) {
        // Sentences cycle in order, with CR LF after every third one.
        text += sentences[n % 4];
        if (++n % 3 == 0)
            text += "\r\n";
    }
    // The cut to exactly kTextBytes may end in the middle of a sentence or a line break.
    text.resize(kTextBytes);
    return text;
}

double medianMs(const std::function<void()> &prepare, const std::function<void()> &run, TMemo &memo)
{
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        // prepare() and the events it queues run before the timer starts, so only run() and the
        // repaint are measured.
        prepare();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        run();
        // Processing events lets the memo lay out the new text; rendering the viewport into an
        // image forces a paint inside the timed span.
        QApplication::processEvents();
        QImage shown(memo.viewport()->size(), QImage::Format_RGB32);
        memo.viewport()->render(&shown);
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // After sorting the three runs, index 1 is the median.
    return runs[1];
}

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    try {
        // A fresh temporary directory serves as program directory, so no settings file from
        // elsewhere affects the editor; it is deleted when the try block ends.
        QTemporaryDir programDir;
        AbortingDialogs dialogs;
        TWindows windows = CreateWindows(programDir.path() + QLatin1Char('/'), dialogs);
        TForm2 &editor = *windows.Form2;
        editor.show();
        // The first item of Radio1 and the password "tajne" in Edit11 match the key and the
        // editor's multiplier and increment used for the expected cipher below.
        editor.Radio1->SetItemIndex(0);
        editor.Edit11->SetText("tajne");
        TMemo &memo = *editor.Memo2;
        const std::string plain = description();
        const std::string cipher =
            TSecurity(TSecurity::EditorMultiplier, TSecurity::EditorIncrement).EncodeToHex(plain, PasswordKey("tajne"));

        // Each encode run starts again from the plain text and each decode run from the cipher, so
        // all three runs do the same work.
        const double encode = medianMs([&] { memo.SetText(plain); }, [&] { editor.btnKoduj->click(); }, memo);
        check(memo.Text() == cipher, "encoding gave another text");
        const double decode = medianMs([&] { memo.SetText(cipher); }, [&] { editor.btnRozkoduj->click(); }, memo);
        check(memo.Text() == plain, "decoding did not give the text back");

        QApplication::clipboard()->setText(toQString(plain));
        const double paste = medianMs([&] { memo.SetText(std::string()); }, [&] { memo.paste(); }, memo);
        // Only the length is compared after pasting the plain text.
        check(memo.Text().size() == plain.size(), "the paste lost text");
        // The hexadecimal text is ASCII, so Latin-1 puts it on the clipboard unchanged.
        QApplication::clipboard()->setText(QString::fromLatin1(cipher.c_str()));
        const double pasteLine = medianMs([&] { memo.SetText(std::string()); }, [&] { memo.paste(); }, memo);
        check(memo.Text() == cipher, "the pasted line came back otherwise");

        std::printf("BENCH encode_and_show_10mb %.0f ms\n", encode);
        std::printf("BENCH decode_and_show_10mb %.0f ms\n", decode);
        std::printf("BENCH paste_10mb_text_into_memo %.0f ms\n", paste);
        std::printf("BENCH paste_20mb_hex_line_into_memo %.0f ms\n", pasteLine);
        // Hidden before the windows are destroyed at the end of the try block.
        editor.hide();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
