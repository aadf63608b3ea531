// The RTF reader against small files: every construct it reads, state kept by
// groups, skipped destinations, and broken files that must give a clear error.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <string>

#include "help/rtfreader.h"

namespace {

// The Unicode paragraph separator, which the document's raw text puts between blocks, so expected
// strings are built with it.
constexpr char16_t kParagraph = 0x2029;

// Unlike toPlainText, toRawText keeps U+2029, U+2028 and no-break spaces as they are, so the tests
// can tell a paragraph from a line break and see a \~ as U+00A0.
QString raw(const QTextDocument &document)
{
    return document.toRawText();
}

// Reads text (Latin-1 bytes, so \xNN in a literal is that byte) into document.
void read(const std::string &text, QTextDocument &document)
{
    // Throws ERtfError on a broken file. fromStdString takes the string's full size, so zero bytes
    // inside the text reach the reader too.
    ReadRtf(QByteArray::fromStdString(text), document);
}

// Each call reads into a fresh document, so no state from one expectation can carry into the next.
QString readText(const std::string &text)
{
    QTextDocument document;
    read(text, document);
    return raw(document);
}

// The format of the character at the start of the first occurrence of word.
QTextCharFormat formatOf(const QTextDocument &document, const QString &word)
{
    // Whole words matter here: a plain search for "italic" would first hit the inside of
    // "bolditalic".
    const QTextCursor found = document.find(word, 0, QTextDocument::FindWholeWords);
    // A missing word fails the check and names the word, and the test goes on.
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    // QTextCursor takes a non-const document; this cursor only reads a format.
    QTextCursor at(const_cast<QTextDocument *>(&document));
    // A cursor's charFormat is that of the character before it. At selectionStart the result would
    // come from the blank before the word, for example the plain blank before "bold", so the
    // cursor steps one character in.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// The block format of the paragraph holding the word's first whole-word occurrence.
QTextBlockFormat blockOf(const QTextDocument &document, const QString &word)
{
    const QTextCursor found = document.find(word, 0, QTextDocument::FindWholeWords);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    return found.block().blockFormat();
}

TEST(RtfReader, TextParagraphsLinesAndTabs)
{
    // \par gives U+2029, \line gives U+2028 and \tab a tab. The raw CR LF is dropped, so "four"
    // and "five" join. A backslash before a newline acts as \par, which puts the separator between
    // "five" and "six".
    EXPECT_EQ(readText("{\\rtf1 one\\par two\\line three\\tab four\r\nfive\\\nsix}"),
              QStringLiteral("one") + kParagraph + "two" + QChar(0x2028) + "three\tfourfive" + kParagraph + "six");
    // Escaped braces and backslash, special characters, the blank ending a word.
    EXPECT_EQ(readText("{\\rtf1 \\{a\\}\\\\ b\\~c\\emdash d\\bullet\\ldblquote e\\rdblquote}"),
              QString::fromUtf8("{a}\\ b\u00a0c\u2014d\u2022\u201ce\u201d"));
}

TEST(RtfReader, PolishLettersByEscapesUnicodeAndFontCharsets)
{
    const QString polish = QString::fromUtf8("zażółć gęślą jaźń ŁÓDŹ");
    const struct {
        const char *name;
        std::string rtf;
    } cases[] = {
        {"\\' in Windows-1250", "{\\rtf1\\ansi\\ansicpg1250 za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1 "
                                "\\'a3\\'d3D\\'8f}"},
        {"raw bytes in Windows-1250", "{\\rtf1\\ansi\\ansicpg1250 za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 "
                                      "\xa3\xd3" "D\x8f}"},
        {"no code page named: the program's", "{\\rtf1 za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1 "
                                             "\\'a3\\'d3D\\'8f}"},
        {"\\u with one stand-in", "{\\rtf1\\ansi\\ansicpg1252 za\\u380?\\u243\\'f3\\u322?\\u263? "
                                  "g\\u281?\\u347?l\\u261? ja\\u378?\\u324? \\u321?\\u211?D\\u377?}"},
        {"\\uc2 skips two", "{\\rtf1\\uc2 za\\u380??\\u243 \\'f3\\'f3\\u322{}\\u263\\'3f? g\\u281??\\u347??l"
                            "\\u261?? ja\\u378??\\u324?? \\u321??\\u211??D\\u377??}"},
        {"\\uc0 skips none", "{\\rtf1\\uc0 za\\u380 \\u243 \\u322 \\u263  g\\u281 \\u347 l\\u261  ja\\u378 \\u324  "
                             "\\u321 \\u211 D\\u377 }"},
        {"font charset 238 in a Windows-1252 file",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
         "\\f0 za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1 \\'a3\\'d3D\\'8f}"},
    };
    // The case name is printed on a mismatch, so a failure says which spelling broke.
    for (const auto &c : cases)
        EXPECT_EQ(readText(c.rtf).toStdString(), polish.toStdString()) << c.name;
    // A Windows-1252 font: the same byte is another letter.
    EXPECT_EQ(readText("{\\rtf1\\ansicpg1250{\\fonttbl{\\f1\\fcharset0 Arial;}}\\f1 \\'b9}"),
              QString::fromUtf8("¹"));
    // Text in no font of its own follows the default font, even one named
    // after some text was read.
    EXPECT_EQ(readText("{\\rtf1\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset0 B;}}"
                       "\\'b9\\deff1 \\'b9}"),
              QString::fromUtf8("ą¹"));
    // A character outside the basic plane, written as two halves.
    EXPECT_EQ(readText("{\\rtf1 \\u-10179?\\u-8704?}"), QString::fromUtf8("😀"));
    // A first half followed by an ordinary letter, not its second half, gives U+FFFD in its place
    // and keeps the "b".
    EXPECT_EQ(readText("{\\rtf1 a\\u-10179?b}"), QString::fromUtf8("a\uFFFDb"));
}

TEST(RtfReader, CharacterFormattingAndGroupsRestoringIt)
{
    QTextDocument document;
    read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
         "plain {\\b bold {\\i bolditalic \\b0 italic} boldagain} "
         "{\\ul under \\ul0 notunder \\ul under2 \\ulnone none} {\\strike struck \\strike0 whole} "
         "{\\fs40 big {\\fs16 small} bigagain} {\\f1 arial} times "
         "{\\cf1 red {\\cf2 blue} redagain} {\\highlight3 marked} {\\cb1 redback} "
         "{\\b\\i\\fs36\\cf2 \\plain reset} {\\super up} {\\sub down} {\\v hidden}shown}",
         document);
    // The font state one word must show.
    struct Expect {
        const char *word;
        bool bold, italic, underline, strike;
        double points;
        const char *family;
    };
    // Point sizes are half of \fs: \fs40 gives 20 and \fs16 gives 8. 12 is the size with no \fs at
    // all, and the one \plain returns to. The family comes from \deff0 unless \f1 picks Arial.
    const Expect expectations[] = {
        {"plain", false, false, false, false, 12, "Times New Roman"},
        {"bold", true, false, false, false, 12, "Times New Roman"},
        {"bolditalic", true, true, false, false, 12, "Times New Roman"},
        {"italic", false, true, false, false, 12, "Times New Roman"},
        {"boldagain", true, false, false, false, 12, "Times New Roman"},
        {"under", false, false, true, false, 12, "Times New Roman"},
        {"notunder", false, false, false, false, 12, "Times New Roman"},
        {"under2", false, false, true, false, 12, "Times New Roman"},
        {"none", false, false, false, false, 12, "Times New Roman"},
        {"struck", false, false, false, true, 12, "Times New Roman"},
        {"whole", false, false, false, false, 12, "Times New Roman"},
        {"big", false, false, false, false, 20, "Times New Roman"},
        {"small", false, false, false, false, 8, "Times New Roman"},
        {"bigagain", false, false, false, false, 20, "Times New Roman"},
        {"arial", false, false, false, false, 12, "Arial"},
        {"times", false, false, false, false, 12, "Times New Roman"},
        {"reset", false, false, false, false, 12, "Times New Roman"},
    };
    for (const Expect &e : expectations) {
        const QTextCharFormat f = formatOf(document, QString::fromLatin1(e.word));
        // Compared against Bold, so any weight other than Bold counts as not bold.
        EXPECT_EQ(f.fontWeight() == QFont::Bold, e.bold) << e.word;
        EXPECT_EQ(f.fontItalic(), e.italic) << e.word;
        EXPECT_EQ(f.fontUnderline(), e.underline) << e.word;
        EXPECT_EQ(f.fontStrikeOut(), e.strike) << e.word;
        EXPECT_EQ(f.fontPointSize(), e.points) << e.word;
        // value(0) gives an empty name when no family was set, which then fails against the
        // expected name.
        EXPECT_EQ(f.fontFamilies().toStringList().value(0).toStdString(), e.family) << e.word;
    }
    // \cf indexes the colour table, whose entry 0 is the empty one before the first ";". So \cf1
    // is the first listed colour, 255,0,0.
    EXPECT_EQ(formatOf(document, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(document, "blue").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatOf(document, "redagain").foreground().color(), QColor(255, 0, 0));
    // Text outside every \cf group has no foreground at all, not an explicit black.
    EXPECT_FALSE(formatOf(document, "times").hasProperty(QTextFormat::ForegroundBrush));
    // \highlight uses the same table: entry 3 is 255,255,0.
    EXPECT_EQ(formatOf(document, "marked").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatOf(document, "redback").background().color(), QColor(255, 0, 0));
    // \plain in the same group drops the colour that \cf2 set just before it.
    EXPECT_FALSE(formatOf(document, "reset").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatOf(document, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(document, "down").verticalAlignment(), QTextCharFormat::AlignSubScript);
    // \v text is left out of the document, not kept as hidden text.
    EXPECT_FALSE(raw(document).contains("hidden"));
    // The blank between "{\sub down}" and the hidden group must survive, so "shown" keeps a blank
    // in front of it.
    EXPECT_TRUE(raw(document).contains(" shown"));
}

TEST(RtfReader, ParagraphFormattingKeptByGroupsAndResetByPard)
{
    QTextDocument document;
    read("{\\rtf1 {\\qc centred\\par}{\\qr right\\par}{\\qj justified\\par}left\\par"
         "\\li1440\\ri720\\fi-360\\sb240\\sa120\\tx2880\\tx4320 indented\\par "
         "still\\par\\pard reset\\par{\\pard\\qc inner\\par}outer\\page next}",
         document);
    // \qc, \qr and \qj are each set inside a group, and each closing brace returns alignment to
    // left for "left".
    EXPECT_EQ(blockOf(document, "centred").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockOf(document, "right").alignment(), Qt::AlignRight);
    EXPECT_EQ(blockOf(document, "justified").alignment(), Qt::AlignJustify);
    EXPECT_EQ(blockOf(document, "left").alignment(), Qt::AlignLeft);
    // "still" follows a \par with no \pard, so it inherits every paragraph property set before
    // "indented".
    for (const char *word : {"indented", "still"}) {
        const QTextBlockFormat b = blockOf(document, word);
        EXPECT_EQ(b.leftMargin(), 96) << word; // twips at 96 dots per inch
        EXPECT_EQ(b.rightMargin(), 48) << word;
        // \fi keeps its sign: -360 / 15 = -24.
        EXPECT_EQ(b.textIndent(), -24) << word;
        EXPECT_EQ(b.topMargin(), 16) << word;
        // \sa120 becomes 120 / 15 = 8.
        EXPECT_EQ(b.bottomMargin(), 8) << word;
        ASSERT_EQ(b.tabPositions().size(), 2) << word;
        // Tab stops are kept in the order written; the second, \tx4320, becomes 4320 / 15 = 288.
        EXPECT_EQ(b.tabPositions()[1].position, 288) << word;
    }
    // \pard drops margins, indent and tab stops together.
    const QTextBlockFormat reset = blockOf(document, "reset");
    EXPECT_EQ(reset.leftMargin(), 0);
    EXPECT_EQ(reset.textIndent(), 0);
    EXPECT_TRUE(reset.tabPositions().isEmpty());
    EXPECT_EQ(blockOf(document, "inner").alignment(), Qt::AlignHCenter);
    // The paragraph properties left the group with it; the earlier ones stay reset.
    EXPECT_EQ(blockOf(document, "outer").alignment(), Qt::AlignLeft);
    // \page makes the next paragraph start a page, while the paragraph before it keeps the
    // automatic policy.
    EXPECT_EQ(blockOf(document, "next").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blockOf(document, "outer").pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

TEST(RtfReader, DestinationsWithoutTextAreSkipped)
{
    // Only field results ("shown", "1"), the list text "1.\t", the object's \result "res" and
    // ordinary text reach the document. After \bin3 the delimiting blank is not data; the three
    // bytes "{}x" are skipped as binary, so the braces open no group and only "y" is left.
    EXPECT_EQ(readText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset238{\\*\\panose 0204}Arial{\\*\\falt Helv};}}"
                       "{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
                       "{\\info{\\title Tytul}{\\author Ktos}}{\\*\\generator Writer;}"
                       "{\\header nagłówek}{\\footer stopka}{\\footerl lewa}"
                       "{\\pict\\wmetafile8\\picw10 0123456789abcdef{\\*\\blipuid 00}}"
                       "{\\*\\unknowndestination ukryte {\\b nested}}"
                       "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}} "
                       "{\\field{\\fldinst PAGE}{\\fldrslt 1}}"
                       "{\\*\\bkmkstart b}text{\\pntext\\f0 1.\\tab}item"
                       "{\\object{\\*\\objdata 0102}{\\result res}}"
                       "\\bin3 {}xy}"),
              QStringLiteral("shown 1text1.\titemresy"));
}

TEST(RtfReader, SimpleTableBecomesATextTable)
{
    QTextDocument document;
    read("{\\rtf1 before\\par"
         "\\trowd\\trgaph70\\clbrdrt\\brdrs\\cellx2000\\cellx6000"
         "\\pard\\intbl F1\\cell Pomoc\\cell\\row"
         "\\trowd\\cellx2000\\cellx6000\\pard\\intbl\\b F2\\b0\\cell Edycja\\par rekordu\\cell\\row"
         "\\pard after}",
         document);
    QTextTable *table = nullptr;
    // The ternary keeps the first table found and ignores any later frame.
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    // Selects from the cell's first to its last cursor position. selectedText gives a paragraph
    // break inside the cell as U+2029, which the check on the second row expects.
    auto cellText = [&](int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor c = cell.firstCursorPosition();
        c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return c.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "F1");
    EXPECT_EQ(cellText(0, 1), "Pomoc");
    EXPECT_EQ(cellText(1, 0), "F2");
    // A \par inside a cell adds a block to that cell instead of ending it.
    EXPECT_EQ(cellText(1, 1), QStringLiteral("Edycja") + kParagraph + "rekordu");
    EXPECT_EQ(formatOf(document, "F2").fontWeight(), QFont::Bold);
    // The \clbrdrt\brdrs border on a cell gives the whole table a border of 1.
    EXPECT_EQ(table->format().border(), 1);
    // \cellx values are right edges: 6000 - 2000 = 4000 twips for the second column, and 4000 / 15
    // is about 266.67 pixels.
    EXPECT_EQ(table->format().columnWidthConstraints().value(1).rawValue(), 4000 / 15.0);
    // Text after the table is outside it.
    EXPECT_EQ(QTextCursor(document.find("after")).currentTable(), nullptr);
    EXPECT_EQ(QTextCursor(document.find("before")).currentTable(), nullptr);
}

TEST(RtfReader, TablesKeepExactlyTheirRowsAndCells)
{
    // Rows are made in batches; a table has the rows the file wrote, whether
    // text follows it or the document ends in it. A row with more cells than
    // the others widens the table; cells past 64 columns share the last one.
    std::string rtf = "{\\rtf1 \\trowd\\cellx1000\\cellx2000 ";
    for (int row = 0; row < 5; ++row)
        rtf += "\\intbl a" + std::to_string(row) + "\\cell b" + std::to_string(row) + "\\cell\\row ";
    // The second table starts with a three-cell row written with \intbl alone, with no \trowd of
    // its own.
    rtf += "\\pard between\\par \\intbl x\\cell y\\cell z\\cell\\row ";
    for (int row = 0; row < 5; ++row)
        rtf += "\\intbl c" + std::to_string(row) + "\\cell\\row ";
    rtf += "\\intbl ";
    // 66 cells in one row, two more than the 64-column cap.
    for (int cell = 0; cell < 66; ++cell)
        rtf += "w" + std::to_string(cell) + "\\cell ";
    rtf += "\\row}";
    QTextDocument document;
    read(rtf, document);
    std::vector<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.push_back(table);
    ASSERT_EQ(tables.size(), 2u);
    auto cellText = [](QTextTable *table, int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor c = cell.firstCursorPosition();
        c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return c.selectedText();
    };
    // Exactly five rows: batching must leave no spare empty row, even though text follows.
    EXPECT_EQ(tables[0]->rows(), 5);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(cellText(tables[0], 4, 1), "b4");
    // 1 three-cell row + 5 one-cell rows + 1 wide row = 7, with the document ending inside the
    // table.
    EXPECT_EQ(tables[1]->rows(), 7);
    EXPECT_EQ(tables[1]->columns(), 64);
    // Row 0 had three cells, so it widened the table past the first cell count seen.
    EXPECT_EQ(cellText(tables[1], 0, 2), "z");
    // Row 5 is the fifth one-cell row (after the row at index 0), so it holds "c4".
    EXPECT_EQ(cellText(tables[1], 5, 0), "c4");
    // Cells w63, w64 and w65 all land in column 63, joined by tabs.
    EXPECT_EQ(cellText(tables[1], 6, 63), "w63\tw64\tw65");
    EXPECT_EQ(QTextCursor(document.find("between")).currentTable(), nullptr);
}

TEST(RtfReader, CharactersTheDocumentKeepsForItselfAreNotForged)
{
    // Frame marks and paragraph separators written as \u must not become structure.
    QTextDocument document;
    read("{\\rtf1 a\\u64976?b\\u64977?c\\u8233?d\\u65532?e\\u10?f\\u0?g\\u13?h}", document);
    EXPECT_EQ(document.blockCount(), 1);
    EXPECT_TRUE(document.rootFrame()->childFrames().isEmpty());
    EXPECT_EQ(raw(document), QString::fromUtf8("a\uFFFDb\uFFFDc\u2028d\uFFFDe\u2028fg\u2028h"));
}

TEST(RtfReader, BrokenFilesGiveAClearError)
{
    // 1000 braces inside the outer \rtf group make 1001 open levels.
    const std::string deep = "{\\rtf1 " + std::string(1000, '{') + "x" + std::string(1000, '}') + "}";
    // message is only a fragment of the error text. The eleven-digit case fails on length alone,
    // while 9999999999 has ten digits and fails only because it does not fit in 32 bits.
    const struct {
        const char *name;
        std::string rtf;
        const char *message; // a part of the error's text
    } cases[] = {
        {"empty", "", "nie zaczyna się od „{\\rtf”"},
        {"plain text", "Zwykły tekst", "nie zaczyna się od „{\\rtf”"},
        {"unclosed group", "{\\rtf1 {\\b text}", "przed zamknięciem 1 grupy"},
        {"unclosed groups", "{\\rtf1 {\\b {text", "przed zamknięciem 3 grup"},
        {"brace without pair", "{\\rtf1 text}}", "nawias „}” bez pary"},
        {"text after the end", "{\\rtf1 text} more", "tekst za końcem dokumentu"},
        {"escape cut short", "{\\rtf1 text\\'4", "dwie cyfry szesnastkowe"},
        {"escape not hexadecimal", "{\\rtf1 text\\'zz}", "dwie cyfry szesnastkowe"},
        {"escape in a skipped group", "{\\rtf1 {\\*\\x \\'g0}}", "dwie cyfry szesnastkowe"},
        {"backslash at the end", "{\\rtf1 text\\", "znakiem „\\”"},
        {"number of eleven digits", "{\\rtf1 \\fs12345678901 x}", "ma więcej niż 10 cyfr"},
        {"number beyond 32 bits", "{\\rtf1 \\li9999999999 x}", "zbyt duża"},
        {"long control word", "{\\rtf1 \\" + std::string(33, 'a') + " x}", "dłuższe niż 32 litery"},
        {"deep nesting", deep, "głębiej niż 1000"},
        {"binary data past the end", "{\\rtf1 \\bin100 abc}", "\\bin"},
        {"unknown code page", "{\\rtf1\\ansi\\ansicpg1251 \\'e0}", "stronie kodowej 1251"},
    };
    for (const auto &c : cases) {
        QTextDocument document;
        try {
            read(c.rtf, document);
            // Reaching this line means the reader accepted the file.
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const ERtfError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            // A parse error carries a byte position of zero or more, unlike the unopened file
            // below.
            EXPECT_GE(e.Offset, 0) << c.name;
        }
    }
}

TEST(RtfReader, WithinTheLimitsIsRead)
{
    // Nesting just inside the limit, the largest number, trailing blanks and zero bytes.
    const std::string nested = "{\\rtf1 " + std::string(998, '{') + "x" + std::string(998, '}') + "}";
    EXPECT_EQ(readText(nested), "x");
    // \fs takes the largest 32-bit value and \li the smallest. The CR LF and the two zero bytes
    // after the closing brace are not counted as text after the end.
    EXPECT_EQ(readText("{\\rtf1 \\fs2147483647\\li-2147483648 y}\r\n" + std::string(2, '\0')), "y");
    // Sizes are kept between 2 and 1638 points.
    QTextDocument document;
    // \fs1 asks for 0.5 point and is raised to 2; \fs99999 asks for 49999.5 and is lowered to
    // 1638; \fs0 gives the usual 12.
    read("{\\rtf1 {\\fs1\\super tiny} {\\fs99999 huge} {\\fs0 usual}}", document);
    EXPECT_EQ(formatOf(document, "tiny").fontPointSize(), 2);
    EXPECT_EQ(formatOf(document, "huge").fontPointSize(), 1638);
    EXPECT_EQ(formatOf(document, "usual").fontPointSize(), 12);
}

TEST(RtfReader, LoadingAFileNamesItInItsErrors)
{
    QTextDocument document;
    try {
        LoadRtfFile(QStringLiteral("/nonexistent/Temidor.rtf"), document);
        ADD_FAILURE() << "a missing file was read";
    } catch (const ERtfError &e) {
        EXPECT_NE(std::string(e.what()).find("Nie mogę otworzyć pliku „/nonexistent/Temidor.rtf”"), std::string::npos)
            << e.what();
        // Offset is -1 when the error has no byte position in the file.
        EXPECT_EQ(e.Offset, -1);
    }
}

} // namespace
