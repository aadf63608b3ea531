// QtDialogs: the print dialog, the printer set-up and the open-picture
// dialog. The first two are the program's own small dialogs on the Printer
// seam, so that they offer exactly the printers the program prints on.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace {

// A drop-down of the printer's installed printers with the current one chosen; with no printers it
// is empty and its text is empty.
QComboBox *printerBox(QDialog &dialog, Printer &printer)
{
    auto *box = new QComboBox(&dialog);
    box->setObjectName(QStringLiteral("Printer"));
    box->addItems(printer.Printers());
    box->setCurrentText(printer.PrinterName());
    return box;
}

// Ok and Cancel with the caller's label on Ok; they close the dialog with the result that exec
// returns.
QDialogButtonBox *okCancel(QDialog &dialog, const QString &ok)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace

bool QtDialogs::PrintDialog(Printer &printer, TPrintDialogOptions &options)
{
    // The dialog lives on the stack; every widget and layout below is owned through it and is
    // destroyed when the method returns.
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Drukowanie"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *top = new QFormLayout;
    QComboBox *printers = printerBox(dialog, printer);
    top->addRow(QStringLiteral("Drukarka:"), printers);
    layout->addLayout(top);

    auto *range = new QGroupBox(QStringLiteral("Zakres wydruku"), &dialog);
    auto *rangeLayout = new QVBoxLayout(range);
    auto *all = new QRadioButton(QStringLiteral("&Wszystko"), range);
    all->setObjectName(QStringLiteral("AllPages"));
    auto *selection = new QRadioButton(QStringLiteral("&Zaznaczenie"), range);
    selection->setObjectName(QStringLiteral("Selection"));
    selection->setEnabled(options.SelectionEnabled);
    auto *pagesRow = new QHBoxLayout;
    auto *pageNums = new QRadioButton(QStringLiteral("&Strony od"), range);
    pageNums->setObjectName(QStringLiteral("PageNums"));
    pageNums->setEnabled(options.PageNumbersEnabled);
    auto *from = new QSpinBox(range);
    from->setObjectName(QStringLiteral("FromPage"));
    auto *to = new QSpinBox(range);
    to->setObjectName(QStringLiteral("ToPage"));
    // The upper bound is kept at least MinPage, so MaxPage 0 with MinPage 1 gives the range 1 to
    // 1.
    for (QSpinBox *spin : {from, to})
        spin->setRange(options.MinPage, std::max(options.MinPage, options.MaxPage));
    // QSpinBox clamps to its range, so a FromPage of 0 with range 1 to 5 shows 1.
    from->setValue(options.FromPage);
    to->setValue(options.ToPage);
    pagesRow->addWidget(pageNums);
    pagesRow->addWidget(from);
    pagesRow->addWidget(new QLabel(QStringLiteral("do"), range));
    pagesRow->addWidget(to);
    rangeLayout->addWidget(all);
    rangeLayout->addWidget(selection);
    rangeLayout->addLayout(pagesRow);
    (options.PrintRange == TPrintRange::prPageNums  ? pageNums
     : options.PrintRange == TPrintRange::prSelection ? selection
                                                      : all)
        ->setChecked(true);
    auto choosePages = [pageNums] { pageNums->setChecked(true); };
    // Connected after the values were set, so only the user's changes choose the page range.
    QObject::connect(from, qOverload<int>(&QSpinBox::valueChanged), &dialog, choosePages);
    QObject::connect(to, qOverload<int>(&QSpinBox::valueChanged), &dialog, choosePages);
    layout->addWidget(range);

    auto *copiesForm = new QFormLayout;
    auto *copies = new QSpinBox(&dialog);
    copies->setObjectName(QStringLiteral("Copies"));
    copies->setRange(1, 999);
    // At least one copy; values above 999 are clamped by the range.
    copies->setValue(std::max(1, options.Copies));
    copiesForm->addRow(QStringLiteral("Liczba kopii:"), copies);
    layout->addLayout(copiesForm);
    layout->addWidget(okCancel(dialog, QStringLiteral("&Drukuj")));

    // On cancel neither the printer nor options are changed.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer is changed only for a different, non-empty name, so an empty list never reaches
    // SetPrinterName (which raises on TNoPrinter).
    if (printers->currentText() != printer.PrinterName() && !printers->currentText().isEmpty())
        printer.SetPrinterName(printers->currentText());
    options.Copies = copies->value();
    // The copy count goes both back into options and to the printer.
    printer.SetCopies(options.Copies);
    // From and to pages are written back only for a page range; other choices keep the earlier
    // numbers in options.
    if (pageNums->isChecked()) {
        options.PrintRange = TPrintRange::prPageNums;
        options.FromPage = from->value();
        options.ToPage = to->value();
    } else {
        options.PrintRange = selection->isChecked() ? TPrintRange::prSelection : TPrintRange::prAllPages;
    }
    return true;
}

// Printer choice and orientation only, with the same rules for the name as PrintDialog.
bool QtDialogs::PrinterSetupDialog(Printer &printer)
{
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    dialog.setWindowTitle(QStringLiteral("Ustawienia wydruku"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    QComboBox *printers = printerBox(dialog, printer);
    form->addRow(QStringLiteral("Drukarka:"), printers);
    layout->addLayout(form);
    auto *orientation = new QGroupBox(QStringLiteral("Orientacja"), &dialog);
    auto *orientationLayout = new QVBoxLayout(orientation);
    auto *portrait = new QRadioButton(QStringLiteral("&Pionowa"), orientation);
    portrait->setObjectName(QStringLiteral("Portrait"));
    auto *landscape = new QRadioButton(QStringLiteral("Po&zioma"), orientation);
    landscape->setObjectName(QStringLiteral("Landscape"));
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);
    (printer.Orientation() == poLandscape ? landscape : portrait)->setChecked(true);
    layout->addWidget(orientation);
    layout->addWidget(okCancel(dialog, QStringLiteral("OK")));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printers->currentText() != printer.PrinterName() && !printers->currentText().isEmpty())
        printer.SetPrinterName(printers->currentText());
    // The orientation is set on every accept, whether changed or not.
    printer.SetOrientation(landscape->isChecked() ? poLandscape : poPortrait);
    return true;
}

bool QtDialogs::OpenPictureDialog(const TFileDialogRequest &request, QString &fileName)
{
    return fileDialog(false, request, fileName);
}
