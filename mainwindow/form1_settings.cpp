// The settings file "temidor.ini" in the program directory, and the two
// appearance commands of the main window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "mainwindow/form1.h"
#include "platform/inifile.h"
#include "platform/qtext.h"
#include "platform/stringgrid.h"

namespace {

const QString kSettingsName = QStringLiteral("temidor.ini");

QFont qfontOf(const TFontChoice &choice)
{
    QFont font(choice.Name);
    font.setPointSize(choice.Size > 0 ? choice.Size : 10);
    font.setBold(choice.Style & 1);
    font.setItalic(choice.Style & 2);
    font.setUnderline(choice.Style & 4);
    font.setStrikeOut(choice.Style & 8);
    return font;
}

} // namespace

QString TForm1::SettingsFilePath() const
{
    // Earlier versions wrote "Temidor.ini"; on a file system that tells letter
    // case apart, whatever spelling is there is the one read and written.
    const QDir dir(ProgramDir);
    if (QFileInfo(dir.filePath(kSettingsName)).isFile())
        return dir.filePath(kSettingsName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(kSettingsName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(kSettingsName);
}

void TForm1::ReadSettings()
{
    const TIniFile ini(nativeFileName(SettingsFilePath()));
    auto integer = [&ini](const char *section, const char *key, int fallback) {
        return int(ini.ReadInteger(section, key, fallback));
    };
    auto caption = [&](QLabel *label, const char *key, int fallback) {
        label->setText(QString::number(integer("Form2", key, fallback)));
    };

    const int left = integer("Form1", "Left", x());
    const int top = integer("Form1", "Top", y());
    const int width = integer("Form1", "Width", this->width());
    const int height = integer("Form1", "Height", this->height());
    move(left, top);
    resize(width, height);

    caption(lblLewa, "Left", 10);
    caption(lblTop, "Top", 10);
    caption(lblSzer, "Width", 454);
    caption(lblWys, "Height", 714);

    EditorAppearance.EditorPanelColor = integer("Kolor", "Planszy", clSilver);
    EditorAppearance.EditorFieldColor = integer("Kolor", "Okien", clWindow);
    EditorAppearance.EditorLabelFontColor = integer("Kolor", "FontOpisu", clBlack);
    EditorAppearance.EditorFieldFontColor = integer("Kolor", "FontFormy", clBlack);
    GridFixedColor = integer("Kolor", "FixedColor", clBtnFace);
    G1->SetFixedColor(ColorToQColor(GridFixedColor));
    EditorAppearance.EditorFieldFontSize = integer("Fonty", "ASize", 10);

    DatabasePath = DatabasePathFromSetting(toQString(ini.ReadString("Plik", "Nazwa", "")));
    Label2->setText(QFileInfo(DatabasePath).fileName());
    SortMode = integer("Plik", "Sort", 3);

    GridFont.Name = toQString(ini.ReadString("Fonty", "Nazwa", "Arial"));
    GridFont.Size = integer("Fonty", "Size", 10);
    GridFont.Color = integer("Fonty", "Kolor", clBlack);
    GridFont.Style = integer("Fonty", "FontStyle", 0);
    applyGridFont();

    TerminWidth = integer("Kolumny", "Termin", 76);
    KlientWidth = integer("Kolumny", "Klient", 156);
    SprawaWidth = integer("Kolumny", "Sprawa", 480);
    RowHeight = integer("Form1", "WysRow", 22);
}

void TForm1::WriteSettings()
{
    TIniFile ini(nativeFileName(SettingsFilePath()));
    auto caption = [](QLabel *label) { return label->text().toInt(); };

    ini.WriteInteger("Form1", "Left", x());
    ini.WriteInteger("Form1", "Top", y());
    ini.WriteInteger("Form1", "Width", width());
    ini.WriteInteger("Form1", "Height", height());
    ini.WriteInteger("Form2", "Left", caption(lblLewa));
    ini.WriteInteger("Form2", "Top", caption(lblTop));
    ini.WriteInteger("Form2", "Width", caption(lblSzer));
    ini.WriteInteger("Form2", "Height", caption(lblWys));
    ini.WriteInteger("Kolor", "Planszy", EditorAppearance.EditorPanelColor);
    ini.WriteInteger("Kolor", "Okien", EditorAppearance.EditorFieldColor);
    ini.WriteInteger("Kolor", "FontOpisu", EditorAppearance.EditorLabelFontColor);
    ini.WriteInteger("Kolor", "FontFormy", EditorAppearance.EditorFieldFontColor);
    ini.WriteInteger("Kolor", "FixedColor", GridFixedColor);
    ini.WriteInteger("Fonty", "ASize", EditorAppearance.EditorFieldFontSize);
    ini.WriteString("Plik", "Nazwa", fromQString(DatabaseSetting()));
    ini.WriteInteger("Plik", "Sort", SortMode);
    ini.WriteString("Fonty", "Nazwa", fromQString(GridFont.Name));
    ini.WriteInteger("Fonty", "Size", GridFont.Size);
    ini.WriteInteger("Fonty", "Kolor", GridFont.Color);
    ini.WriteInteger("Fonty", "FontStyle", GridFont.Style);
    ini.WriteInteger("Kolumny", "Termin", G1->ColWidths(2));
    ini.WriteInteger("Kolumny", "Klient", G1->ColWidths(3));
    ini.WriteInteger("Kolumny", "Sprawa", G1->ColWidths(4));
    ini.WriteInteger("Form1", "WysRow", RowHeight);
    ini.UpdateFile();
}

void TForm1::applyGridFont()
{
    G1->setFont(qfontOf(GridFont));
    G1->SetFontColor(ColorToQColor(GridFont.Color));
}

void TForm1::mnuFixedClick()
{
    TColor color = GridFixedColor;
    if (!dialogs_.ColorDialog(color))
        return;
    GridFixedColor = color;
    G1->SetFixedColor(ColorToQColor(color));
}

void TForm1::mnuFontyClick()
{
    TFontChoice font = GridFont;
    if (!dialogs_.FontDialog(font))
        return;
    GridFont = font;
    applyGridFont();
    RowHeight = font.Size + 12;
    if (G1->RowCount() > 1)
        G1->SetRowHeights(1, RowHeight);
    FormShow();
}
