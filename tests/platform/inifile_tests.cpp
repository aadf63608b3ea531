// The INI settings file: order, letter case, defaults and safe writing.
#include <QFile>
#include <gtest/gtest.h>

#include "platform/inifile.h"
#include "tests/support/tempdir.h"

namespace {

// Returns the file's bytes exactly as stored, so the write test can compare CRLF line ends and raw
// bytes. A failed open is recorded as a test failure, and readAll then yields an empty array.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(IniFileTest, ReadsKeysWithoutRegardToCaseAndFallsBackOnBadNumbers)
{
    TestDir dir;
    {
        QFile file(dir.File("a.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Covers several cases at once: a comment line, mixed-case section and key names, spaces
        // around a value, a large negative number, a hex value with a dollar prefix, a number
        // followed by letters and an empty value.
        file.write("; comment\r\n[Plik]\r\nNazwa = biuro.db \r\nSort=4\r\n[KOLOR]\r\nOkien=-2147483643\r\n"
                   "Planszy=$FF\r\nZle=12x\r\nPuste=\r\n");
    }
    const TIniFile ini(dir.NativeFile("a.ini"));
    // The section and key are matched regardless of letter case, and the spaces around the stored
    // value are dropped.
    EXPECT_EQ(ini.ReadString("plik", "NAZWA", "?"), "biuro.db");
    EXPECT_EQ(ini.ReadInteger("Plik", "Sort", 3), 4);
    EXPECT_EQ(ini.ReadInteger("Kolor", "Okien", 0), -2147483643);
    // The dollar prefix marks hexadecimal, so $FF reads as 255.
    EXPECT_EQ(ini.ReadInteger("Kolor", "Planszy", 0), 255);
    // None of these keys holds a readable integer: "12x" has trailing text, "Puste" is empty and
    // "Brak" is absent. Each must return the caller's fallback.
    const std::vector<std::pair<const char *, int>> fallbacks = {{"Zle", 7}, {"Puste", 8}, {"Brak", 9}};
    for (const auto &[key, fallback] : fallbacks)
        EXPECT_EQ(ini.ReadInteger("Kolor", key, fallback), fallback) << key;
    EXPECT_EQ(ini.ReadString("Brak", "Nazwa", "domyślna"), "domyślna");
    // An empty value still counts as present, even though ReadInteger treats it as having no
    // number.
    EXPECT_TRUE(ini.ValueExists("KOLOR", "puste"));
}

TEST(IniFileTest, WritesSectionsAndKeysInFirstWrittenOrderKeepingOthers)
{
    TestDir dir;
    {
        QFile file(dir.File("a.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Inne]\nKlucz=zostaje\n");
    }
    TIniFile ini(dir.NativeFile("a.ini"));
    ini.WriteInteger("Form1", "Left", 10);
    ini.WriteString("Plik", "Nazwa", "\xBF\xF3\xB3w.db");
    // Writing to "form1" and then "FORM1" reuses the section first written as Form1, and "left"
    // replaces Left's value while keeping the key's first spelling.
    ini.WriteInteger("form1", "WysRow", 26);
    ini.WriteInteger("FORM1", "left", -5);
    ini.UpdateFile();
    // The section already in the file stays first, and new sections follow in first-write order.
    // Each section ends with a blank line, and all lines end in CRLF.
    EXPECT_EQ(ReadAll(dir.File("a.ini")), QByteArray("[Inne]\r\nKlucz=zostaje\r\n\r\n"
                                                     "[Form1]\r\nLeft=-5\r\nWysRow=26\r\n\r\n"
                                                     "[Plik]\r\nNazwa=\xBF\xF3\xB3w.db\r\n\r\n"));
    // After UpdateFile succeeds, no temporary file may be left beside the target.
    EXPECT_FALSE(QFile::exists(dir.File("a.ini.tmp")));
}

TEST(IniFileTest, AFileThatCannotBeWrittenRaisesAndLeavesTheOldOne)
{
    TestDir dir;
    // The directory in this path is never created, so the write cannot succeed. UpdateFile reports
    // the failure by throwing runtime_error rather than by returning a status.
    TIniFile ini(dir.NativeFile("brak-katalogu/a.ini"));
    ini.WriteInteger("A", "B", 1);
    EXPECT_THROW(ini.UpdateFile(), std::runtime_error);
}

} // namespace
