// The real dialogs: Polish texts, what closing a box answers, and file
// filters as Qt receives them.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include "platform/commandguard.h"
#include "platform/dialogs.h"
#include "tests/support/recordingprinter.h"
#include "tests/support/tempdir.h"

// Lets gtest print a QString in a failure message as quoted UTF-8 text. It is defined beside
// QString so that gtest's lookup by argument type finds it.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Runs inspect on the modal dialog of type T once it is up; inspect closes it.
template <class T> void WhenShown(std::function<void(T &)> inspect)
{
    // The timer fires only when an event loop runs, which is inside the modal dialog opened after
    // WhenShown returns. So WhenShown must be called before the call that opens the dialog.
    // qWaitFor keeps processing events until a visible dialog of type T is the active modal
    // widget.
    QTimer::singleShot(0, [inspect] {
        T *dialog = nullptr;
        const bool up = QTest::qWaitFor([&] {
            dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        });
        // If no such dialog appears, the failure is recorded and the ASSERT leaves the lambda
        // without calling inspect.
        ASSERT_TRUE(up) << "no dialog came up";
        inspect(*dialog);
    });
}

// Collects the labels of visible, non-empty buttons anywhere inside the dialog. A set makes the
// comparison ignore button order and duplicate labels.
std::set<QString> ButtonTexts(QWidget &dialog)
{
    std::set<QString> texts;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts.insert(button->text());
    return texts;
}

} // namespace

TEST(QtNameFiltersTest, ClassicFiltersReachQtWhole)
{
    // QtNameFilters turns each classic "description|patterns" pair into one Qt filter and keeps
    // the description whole. Each letter of a pattern becomes a bracketed case pair, so *.bmp also
    // matches LOGO.BMP. Semicolons become spaces, *.* and an empty pattern become *, and a text
    // without a bar, or an empty one, yields no filter.
    const struct {
        QString classic;
        QStringList qt;
    } cases[] = {
        {QStringLiteral("Pliki - Bitmapy (*.BMP)|*.bmp"), {QStringLiteral("Pliki - Bitmapy (*.BMP) (*.[bB][mM][pP])")}},
        {QStringLiteral("Pliki bazowe (*.db; *.db3)|*.db;*.db3|Dowolne pliki (*.*)|*.*"),
         {QStringLiteral("Pliki bazowe (*.db; *.db3) (*.[dD][bB] *.[dD][bB]3)"), QStringLiteral("Dowolne pliki (*.*) (*)")}},
        {QStringLiteral("Wszystko|"), {QStringLiteral("Wszystko (*)")}},
        {QStringLiteral("Bez wzorca"), {}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QtNameFilters(c.classic), c.qt) << c.classic.toStdString();
}

TEST(QtDialogsTest, BoxesOfferPolishButtonsAndClosingAnswersTheSafeChoice)
{
    // Without Qt's Polish translation files the boxes would keep their English labels, so the test
    // stops here.
    ASSERT_TRUE(LoadPolishTranslations()) << "Qt's Polish translations are not installed";
    // Closing a box by Escape or by the window must answer the least committing choice: OK when it
    // is the only button, No when there is no Cancel, and Cancel when there is one. The ampersands
    // are the mnemonic marks in the labels.
    const struct {
        TMsgDlgButtons buttons;
        std::set<QString> labels;
        TModalResult closed;
    } cases[] = {
        {TMsgDlgButtons::mbOK, {QStringLiteral("OK")}, TModalResult::mrOk},
        {TMsgDlgButtons::mbYesNo, {QStringLiteral("&Tak"), QStringLiteral("&Nie")}, TModalResult::mrNo},
        {TMsgDlgButtons::mbYesNoCancel,
         {QStringLiteral("&Tak"), QStringLiteral("&Nie"), QStringLiteral("Anuluj")},
         TModalResult::mrCancel},
    };
    QtDialogs dialogs;
    for (const auto &c : cases)
        for (bool byEscape : {false, true}) {
            std::set<QString> labels;
            QString text;
            // A fresh inspector is set up before every MessageDlg call. It reads the labels and
            // the text, then closes the box in the way this pass tests.
            WhenShown<QMessageBox>([&](QMessageBox &box) {
                labels = ButtonTexts(box);
                text = box.text();
                if (byEscape)
                    QTest::keyClick(&box, Qt::Key_Escape);
                else
                    box.close();
            });
            const TModalResult answer =
                dialogs.MessageDlg(QStringLiteral("Pytanie?"), TMsgDlgType::mtConfirmation, c.buttons);
            EXPECT_EQ(labels, c.labels);
            EXPECT_EQ(text, QStringLiteral("Pytanie?"));
            // The results are compared as ints, so a failure prints numbers rather than raw enum
            // bytes.
            EXPECT_EQ(int(answer), int(c.closed)) << "buttons " << int(c.buttons) << (byEscape ? " Escape" : " close");
        }
}

TEST(QtDialogsTest, OpenDialogShowsTheChosenKindOfFilesInPolish)
{
    ASSERT_TRUE(LoadPolishTranslations());
    TestDir dir;
    // Both cases of the bitmap name are present, so that the translated pattern is shown to match
    // either case.
    for (const char *name : {"stara.db", "nowa.db3", "LOGO.BMP", "logo.bmp", "notatka", "opis.txt"}) {
        QFile file(dir.File(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The combo items must show only the classic descriptions, without the bracketed patterns that
    // QtNameFilters adds.
    const struct {
        const char *filter;
        std::set<QString> listed; // the files of the first choice
        QStringList choices;      // as the user reads them
    } cases[] = {
        {"Pliki bazowe (*.db; *.db3)|*.db;*.db3|Dowolne pliki (*.*)|*.*",
         {"stara.db", "nowa.db3"},
         {"Pliki bazowe (*.db; *.db3)", "Dowolne pliki (*.*)"}},
        {"Dowolne pliki (*.*)|*.*",
         {"stara.db", "nowa.db3", "LOGO.BMP", "logo.bmp", "notatka", "opis.txt"},
         {"Dowolne pliki (*.*)"}},
        {"Pliki - Bitmapy (*.BMP)|*.bmp", {"LOGO.BMP", "logo.bmp"}, {"Pliki - Bitmapy (*.BMP)"}},
    };
    QtDialogs dialogs;
    for (const auto &c : cases) {
        std::set<QString> listed, buttons;
        QStringList shownFilters;
        WhenShown<QFileDialog>([&](QFileDialog &dialog) {
            auto *model = dialog.findChild<QFileSystemModel *>();
            ASSERT_TRUE(model);
            // The model lists the dialog's current directory, which OpenFileDialog receives from
            // the first field of its argument.
            const QModelIndex root = model->index(dir.Path());
            // The directory is read on a thread of the model: wait for the
            // count expected; a wrong filter then fails on the names or count.
            static_cast<void>(QTest::qWaitFor([&] { return model->rowCount(root) == int(c.listed.size()); }, 3000));
            // The names are read after the wait even if the count never matched, so a wrong filter
            // shows up in the comparison below.
            for (int row = 0; row < model->rowCount(root); ++row)
                listed.insert(model->index(row, 0, root).data().toString());
            buttons = ButtonTexts(dialog);
            // The file-type combo is found by its object name, and its items are the filter texts
            // as the user sees them.
            for (QComboBox *box : dialog.findChildren<QComboBox *>())
                if (box->objectName() == QLatin1String("fileTypeCombo"))
                    for (int i = 0; i < box->count(); ++i)
                        shownFilters << box->itemText(i);
            dialog.reject();
        });
        QString chosen;
        // Rejecting the dialog makes OpenFileDialog return false.
        EXPECT_FALSE(dialogs.OpenFileDialog({dir.Path(), QString::fromUtf8(c.filter), QString(), QString()}, chosen));
        EXPECT_EQ(listed, c.listed) << c.filter;
        // A Cancel button in Polish shows that the translations reached the file dialog.
        EXPECT_TRUE(buttons.count(QStringLiteral("Anuluj"))) << "Qt's dialog does not speak Polish";
        EXPECT_EQ(shownFilters, c.choices);
    }
}

TEST(QtDialogsTest, ColourDialogSpeaksPolish)
{
    ASSERT_TRUE(LoadPolishTranslations());
    std::set<QString> labels;
    WhenShown<QColorDialog>([&](QColorDialog &dialog) {
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels.insert(label->text());
        dialog.reject();
    });
    QtDialogs dialogs;
    // The colour is a sentinel: cancelling must leave it unchanged.
    TColor color = clSilver;
    EXPECT_FALSE(dialogs.ColorDialog(color));
    EXPECT_EQ(color, clSilver);
    // The check only requires that the English label is absent, so it does not depend on the exact
    // Polish wording.
    EXPECT_FALSE(labels.count(QStringLiteral("&Basic colors"))) << "the colour dialog speaks English";
}

TEST(ErrorBoxTextTest, DatabaseMessagesGetAPolishSentenceFirst)
{
    // ErrorBoxText puts a Polish sentence before known database messages and keeps the library's
    // message below it. Different table or column errors share one sentence about the table, an
    // unrecognised database error gets a general sentence, and a message that is not from the
    // database comes back unchanged.
    const struct {
        const char *message;
        const char *first; // the start of the Polish sentence, or the message itself
    } cases[] = {
        {"Error executing SQL statement \"VACUUM\" : database is locked", "Baza danych jest w tej chwili używana"},
        {"Error executing SQL statement \"INSERT\" : attempt to write a readonly database",
         "Plik bazy danych jest tylko do odczytu"},
        {"Error executing SQL statement \"INSERT\" : NOT NULL constraint failed: mecenas.X", "Tabeli mecenas"},
        {"Could not prepare SQL statement \"SELECT\" : no such column: Termin", "Tabeli mecenas"},
        {"Field not found in dataset: Klient", "Tabeli mecenas"},
        {"Failed to open database \"/x.db\" : unable to open database file", "Nie można otworzyć pliku bazy"},
        {"Error executing SQL statement \"SELECT\" : file is not a database", "Ten plik nie jest bazą"},
        {"Error executing SQL statement \"UPDATE\" : database or disk is full", "Zapis na dysk się nie powiódł"},
        {"Error executing SQL statement \"INSERT\" : zablokowane", "Operacja na bazie danych nie powiodła się."},
        {"Nieznany błąd programu.", "Nieznany błąd programu."},
    };
    for (const auto &c : cases) {
        const QString message = QString::fromUtf8(c.message);
        const QString text = ErrorBoxText(message);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.first))) << text.toStdString();
        // The separator between the sentence and the library's message is exactly "\n\r\n\r", so
        // it is checked literally.
        if (message.startsWith(QLatin1String("Nieznany")))
            EXPECT_EQ(text, message);
        else
            EXPECT_TRUE(text.endsWith(QStringLiteral("\n\r\n\r") + message)) << "the library's message below";
    }
}

TEST(QtDialogsTest, PrintDialogSetsThePrinterPagesAndCopies)
{
    // The second printer reuses the first one's metrics only so that the dialog's Printer combo
    // has another entry to choose.
    RecordingPrinter printer;
    printer.AddPrinter(QStringLiteral("Druga"), printer.Metrics());
    QtDialogs dialogs;
    TPrintDialogOptions options;
    // MaxPage and ToPage are both 3, so the page range the dialog can offer ends at page 3.
    options.MaxPage = options.ToPage = 3;
    std::set<QString> buttons;
    // The print dialog is found as a plain QDialog, and its widgets by their object names Printer,
    // FromPage and Copies.
    WhenShown<QDialog>([&](QDialog &dialog) {
        buttons = ButtonTexts(dialog);
        dialog.findChild<QComboBox *>(QStringLiteral("Printer"))->setCurrentText(QStringLiteral("Druga"));
        dialog.findChild<QSpinBox *>(QStringLiteral("FromPage"))->setValue(2);
        dialog.findChild<QSpinBox *>(QStringLiteral("Copies"))->setValue(3);
        dialog.accept();
    });
    ASSERT_TRUE(dialogs.PrintDialog(printer, options));
    EXPECT_TRUE(buttons.count(QStringLiteral("&Drukuj")) && buttons.count(QStringLiteral("Anuluj")));
    EXPECT_EQ(printer.PrinterName(), "Druga");
    // Only FromPage was changed, yet the range switches to page numbers.
    EXPECT_EQ(options.PrintRange, TPrintRange::prPageNums) << "changing the pages chooses the page range";
    EXPECT_EQ(options.FromPage, 2);
    EXPECT_EQ(options.ToPage, 3);
    EXPECT_EQ(printer.Copies(), 3);

    // On this pass the copies are changed and the dialog is then cancelled. PrintDialog must
    // return false and leave the printer's settings as the accepted pass left them.
    WhenShown<QDialog>([&](QDialog &dialog) {
        dialog.findChild<QSpinBox *>(QStringLiteral("Copies"))->setValue(5);
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.PrintDialog(printer, options));
    EXPECT_EQ(printer.Copies(), 3) << "Cancel changes nothing";
}
