// libFuzzer target for the RTF reader (built by ./fuzz.sh). Every input must
// end in a document that Qt can lay out, or in an ERtfError.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "help/rtfreader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Fonts and text layout need an application; libFuzzer's own arguments
    // are kept away from it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "temidor_fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    try {
        ReadRtf(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), document);
    } catch (const ERtfError &) {
        return 0;
    }
    // What the reader built must survive the layout the viewer will do.
    document.setTextWidth(400);
    (void)document.size();
    return 0;
}
