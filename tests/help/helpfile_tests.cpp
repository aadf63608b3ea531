// The help file the program ships: it reads without an error, and its table
// of keyboard shortcuts lists every shortcut of the main window's menus.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <map>

#include "help/rtfreader.h"
#include "mainwindow/windows.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempdir.h"

namespace {

QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    // Selects from the cell's first to its last cursor position; selectedText gives any paragraph
    // breaks as U+2029.
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

TEST(ShippedHelpFile, ReadsWithHeadingsPolishLettersAndEveryShortcut)
{
    QTextDocument document;
    LoadRtfFile(QStringLiteral(TEMIDOR_HELP_FILE), document);
    const QString text = document.toPlainText();
    for (const char *heading : {"1. Baza danych i jej plik", "2. Lista spraw i jej porządek", "3. Szukanie frazy",
                                "4. Okno edycji rekordu", "5. Szyfrowanie notatki", "6. Drukowanie", "7. Kalendarz",
                                "8. Plik ustawień", "9. Skróty klawiszowe"}) {
        const QTextCursor found = document.find(QString::fromUtf8(heading));
        ASSERT_FALSE(found.isNull()) << heading;
        EXPECT_EQ(found.charFormat().fontWeight(), QFont::Bold) << heading;
    }
    EXPECT_TRUE(text.contains(QString::fromUtf8("Hasło nie jest nigdzie zapisywane")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("ta ochrona jest słaba")));

    QTextTable *table = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columns(), 2);
    std::map<QKeySequence, QString> listed;
    // Row 0 holds the table's column headings.
    for (int row = 1; row < table->rows(); ++row) {
        QString keys = cellText(table, row, 0);
        // The written key names become Qt's portable names Del and Ins, so they parse to the same
        // key sequences as the actions' shortcuts.
        keys.replace(QStringLiteral("Delete"), QStringLiteral("Del")).replace(QStringLiteral("Insert"), QStringLiteral("Ins"));
        // A later row with the same keys replaces an earlier one.
        listed[QKeySequence::fromString(keys, QKeySequence::PortableText)] = cellText(table, row, 1);
    }

    TestDir dir;
    ScriptedDialogs dialogs;
    TWindows windows = CreateWindows(dir.Path(), dialogs);
    int shortcuts = 0;
    for (QAction *action : windows.Form1->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty())
            continue;
        ++shortcuts;
        const auto row = listed.find(action->shortcut());
        ASSERT_NE(row, listed.end()) << "not in the help: " << action->shortcut().toString().toStdString();
        // Mnemonic ampersands are removed so the action's text can be matched at the start of the
        // description, ignoring case.
        QString command = action->text().remove(QLatin1Char('&'));
        EXPECT_TRUE(row->second.startsWith(command, Qt::CaseInsensitive))
            << row->second.toStdString() << " / " << command.toStdString();
    }
    // A minimum number of shortcuts keeps the check from passing when none are found.
    EXPECT_GE(shortcuts, 16);
}

} // namespace
