/*
 * Shows Qt's standard boxes and dialogs for the classic requests the program's windows make
 * through Dialogs. QtNameFilters rewrites classic filter strings for QFileDialog, with anyCase
 * making each letter match both cases. MessageDlg maps box types, button sets and results between
 * the two forms. FontDialog builds its own form around ColorDialog, and the open and save calls
 * share fileDialog. Each box is parented to parent_.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTranslator>

namespace {

// "*.bmp" matches "LOGO.BMP" too, as it does on Windows: every ASCII letter
// becomes a class of its two cases.
QString anyCase(const QString &pattern)
{
    QString result;
    for (const QChar c : pattern) {
        // A character outside Latin-1 gives 0 here and is copied unchanged, as are digits and
        // wildcards: *.db3 becomes *.[dD][bB]3.
        const char latin = c.toLatin1();
        if ((latin >= 'a' && latin <= 'z') || (latin >= 'A' && latin <= 'Z'))
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

} // namespace

QStringList QtNameFilters(const QString &classicFilter)
{
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Descriptions and patterns alternate. A last description with no pattern after it is dropped,
    // and an empty filter gives no filters at all.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            if (pattern.isEmpty())
                continue;
            // On Windows "*.*" matches every name; Qt's "*.*" wants a dot.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : anyCase(pattern));
        }
        // A description whose patterns are all blank still matches every file.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // Example: Bazy|*.db3;*.DB|Wszystkie|*.* gives Bazy (*.[dD][bB]3 *.[dD][bB]) and Wszystkie
        // (*).
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool LoadPolishTranslations()
{
    // Qt's texts for its own dialogs; the program's texts are Polish already.
    // The translator lives as long as the application.
    static QTranslator *translator = nullptr;
    // A failed load leaves translator null, so a later call tries the directories again.
    if (translator)
        return true;
    // The translator is parented to the application, which deletes it with itself; one that loads
    // nothing is deleted below.
    auto *loaded = new QTranslator(QCoreApplication::instance());
    const QString dirs[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    // Qt's own translations directory is tried first, then a translations folder beside the
    // executable; the first that holds the Polish qtbase file is installed.
    for (const QString &dir : dirs)
        if (loaded->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
            QCoreApplication::installTranslator(loaded);
            translator = loaded;
            return true;
        }
    delete loaded;
    return false;
}

TModalResult QtDialogs::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type) {
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; break;
    case TMsgDlgType::mtInformation: icon = QMessageBox::Information; break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; break;
    case TMsgDlgType::mtCustom: break;
    }
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == TMsgDlgButtons::mbYesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == TMsgDlgButtons::mbYesNoCancel)
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

    QMessageBox box(icon, QApplication::applicationName(), text, standard, parent_);
    const std::pair<QMessageBox::StandardButton, const char *> polishNames[] = {
        {QMessageBox::Yes, "&Tak"}, {QMessageBox::No, "&Nie"}, {QMessageBox::Cancel, "Anuluj"}};
    // Only buttons present in the chosen set are renamed; Ok keeps Qt's own text.
    for (const auto &[button, name] : polishNames)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(name));
    switch (box.exec()) {
    case QMessageBox::Yes: return TModalResult::mrYes;
    case QMessageBox::No: return TModalResult::mrNo;
    case QMessageBox::Cancel: return TModalResult::mrCancel;
    case QMessageBox::Ok: return TModalResult::mrOk;
    // Any other result maps to the closing answer for the button set: OK, No or Cancel.
    default:
        return buttons == TMsgDlgButtons::mbOK      ? TModalResult::mrOk
               : buttons == TMsgDlgButtons::mbYesNo ? TModalResult::mrNo
                                                    : TModalResult::mrCancel;
    }
}

bool QtDialogs::ColorDialog(TColor &color)
{
    const QColor chosen = QColorDialog::getColor(ColorToQColor(color), parent_, QStringLiteral("Kolor"));
    // Cancel gives an invalid colour, and color is then left as it was.
    if (!chosen.isValid())
        return false;
    // QColorToColor keeps only red, green and blue.
    color = QColorToColor(chosen);
    return true;
}

bool QtDialogs::FontDialog(TFontChoice &font)
{
    // Qt's own font dialog has no colour, which the program's font commands
    // need; this one holds face, size, style and colour together.
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Czcionka"));
    // Every widget is a child of the dialog on the stack and is destroyed with it on return.
    auto *form = new QFormLayout(&dialog);
    auto *face = new QFontComboBox(&dialog);
    face->setCurrentFont(QFont(font.Name));
    auto *size = new QSpinBox(&dialog);
    // A preset size outside 4 to 96 is clamped by the spin box, so OK saves the clamped value.
    size->setRange(4, 96);
    size->setValue(font.Size);
    const char *styleNames[4] = {"Pogrubiona", "Kursywa", "Podkreślenie", "Przekreślenie"};
    QCheckBox *styles[4];
    auto *styleRow = new QHBoxLayout;
    // Check box number bit sets bit 1 << bit of TFontChoice::Style: bit 0 bold up to bit 3
    // strike-out.
    for (int bit = 0; bit < 4; ++bit) {
        styles[bit] = new QCheckBox(QString::fromUtf8(styleNames[bit]), &dialog);
        styles[bit]->setChecked(font.Style & (1 << bit));
        styleRow->addWidget(styles[bit]);
    }
    // A local copy, so a colour picked before the whole dialog is cancelled leaves font.Color
    // unchanged; paintButton and the click handler both use it by reference.
    TColor color = font.Color;
    auto *colorButton = new QPushButton(QStringLiteral("Kolor..."), &dialog);
    auto paintButton = [&] {
        colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(ColorToQColor(color).name()));
    };
    paintButton();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        if (ColorDialog(color))
            paintButton();
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(QStringLiteral("Czcionka:"), face);
    form->addRow(QStringLiteral("Rozmiar:"), size);
    form->addRow(QStringLiteral("Styl:"), styleRow);
    form->addRow(QStringLiteral("Kolor:"), colorButton);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font.Name = face->currentFont().family();
    font.Size = size->value();
    // Style is rebuilt from the four boxes, so any higher bits of the preset are cleared.
    font.Style = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (styles[bit]->isChecked())
            font.Style |= 1 << bit;
    font.Color = color;
    return true;
}

bool QtDialogs::OpenFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    return fileDialog(false, request, fileName);
}

bool QtDialogs::SaveFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    return fileDialog(true, request, fileName);
}

bool QtDialogs::fileDialog(bool save, const TFileDialogRequest &request, QString &fileName)
{
    const QStringList filters = QtNameFilters(request.Filter);
    const QString caption =
        !request.Title.isEmpty() ? request.Title : save ? QStringLiteral("Zapisz jako") : QStringLiteral("Otwórz");
    QFileDialog dialog(parent_, caption, request.InitialDir);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts only an existing file; save accepts any name, existing or new.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The user sees each description whole; Qt takes the patterns from the
    // last parentheses, which HideNameFilterDetails leaves out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    QString suffix = request.DefaultExt;
    // Qt's default suffix takes no dot, so .db3 becomes db3; an empty DefaultExt adds nothing.
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    // The dialog itself must not ask about overwriting: the program answers
    // an existing file with its own message.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A cancel and an accepted dialog with no selection both give false and leave fileName
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().constFirst();
    return true;
}

bool QtDialogs::ShowModal(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}
