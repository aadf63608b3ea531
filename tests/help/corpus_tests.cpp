// Every input the fuzzer kept, read again: each must end in a document or an
// ERtfError, never a crash, a hang or another exception. The same files stay
// the fuzzer's starting corpus (./fuzz.sh).
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "help/rtfreader.h"

TEST(RtfCorpus, EveryKeptInputIsReadOrRefused)
{
    const QDir corpus(QStringLiteral(TEMIDOR_RTF_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 10) << "the corpus is missing: " << corpus.path().toStdString();
    int read = 0;
    int refused = 0;
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QTextDocument document;
        try {
            ReadRtf(file.readAll(), document);
            ++read;
        } catch (const ERtfError &e) {
            EXPECT_FALSE(std::string(e.what()).empty()) << name.toStdString();
            ++refused;
        }
    }
    // Both ways out are exercised, or the corpus has lost its point.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}
