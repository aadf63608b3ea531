// The settings file "temidor.ini" in the program directory, and the two
// appearance commands of the main window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>
#include <cstdint>
#include <exception>

#include "mainwindow/form1.h"
#include "platform/inifile.h"
#include "platform/placement.h"
#include "platform/qtext.h"
#include "platform/stringgrid.h"

namespace {

const QString kSettingsName = QStringLiteral("temidor.ini");
const char *const kUtf8NameKey = "NazwaUtf8";
const QString kSettingsNotWritten =
    QStringLiteral("Nie mogę zapisać pliku ustawień „%1”.\n\r"
                   "Ustawienia z tej sesji (położenie i wielkość okien, kolory, czcionki, szerokości kolumn, "
                   "wysokość wierszy, otwarta baza i porządek listy) zostały utracone.");

// What a value of the settings file may be; anything else counts as missing
// and the key's default applies (docs/settings.md lists the ranges).
struct Range {
    int least, most;
};
constexpr Range kFontSizes{6, 72};     // points
constexpr Range kFontStyles{0, 15};    // bold 1, italic 2, underline 4, strike-out 8
constexpr Range kColumnWidths{0, 4000}; // pixels; 0 hides the column
constexpr Range kRowHeights{8, 200};    // pixels

bool isColour(int32_t value)
{
    // 0x00BBGGRR, or 0x800000nn for one of the system colours.
    const uint32_t bits = uint32_t(value);
    return bits <= 0xFFFFFFu || ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFFu) <= 30u);
}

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
    auto ranged = [&](const char *section, const char *key, int fallback, Range range) {
        const int value = integer(section, key, fallback);
        return value < range.least || value > range.most ? fallback : value;
    };
    auto colour = [&](const char *section, const char *key, TColor fallback) {
        const int value = integer(section, key, fallback);
        return isColour(value) ? value : fallback;
    };

    // Any bounds are taken and brought onto the screen; the editor's by placeOnDesktop().
    const int left = integer("Form1", "Left", x());
    const int top = integer("Form1", "Top", y());
    const int width = integer("Form1", "Width", this->width());
    const int height = integer("Form1", "Height", this->height());
    PlaceWindow(*this, FitWindowBounds(left, top, width, height, mainWindowMinimum()));

    lblLewa->setText(QString::number(integer("Form2", "Left", 10)));
    lblTop->setText(QString::number(integer("Form2", "Top", 10)));
    lblSzer->setText(QString::number(integer("Form2", "Width", 454)));
    lblWys->setText(QString::number(integer("Form2", "Height", 714)));

    EditorAppearance.EditorPanelColor = colour("Kolor", "Planszy", clSilver);
    EditorAppearance.EditorFieldColor = colour("Kolor", "Okien", clWindow);
    EditorAppearance.EditorLabelFontColor = colour("Kolor", "FontOpisu", clBlack);
    EditorAppearance.EditorFieldFontColor = colour("Kolor", "FontFormy", clBlack);
    GridFixedColor = colour("Kolor", "FixedColor", clBtnFace);
    G1->SetFixedColor(ColorToQColor(GridFixedColor));
    EditorAppearance.EditorFieldFontSize = ranged("Fonty", "ASize", 10, kFontSizes);

    // A path Windows-1250 cannot hold is kept in UTF-8 under a key of its own.
    const std::string utf8Name = ini.ReadString("Plik", kUtf8NameKey, "");
    DatabasePath = DatabasePathFromSetting(utf8Name.empty() ? toQString(ini.ReadString("Plik", "Nazwa", ""))
                                                            : QString::fromUtf8(utf8Name.c_str()));
    Label2->setText(QFileInfo(DatabasePath).fileName());
    SortMode = integer("Plik", "Sort", 3);

    GridFont.Name = toQString(ini.ReadString("Fonty", "Nazwa", "Arial"));
    if (GridFont.Name.trimmed().isEmpty())
        GridFont.Name = QStringLiteral("Arial");
    GridFont.Size = ranged("Fonty", "Size", 10, kFontSizes);
    GridFont.Color = colour("Fonty", "Kolor", clBlack);
    GridFont.Style = ranged("Fonty", "FontStyle", 0, kFontStyles);
    applyGridFont();

    TerminWidth = ranged("Kolumny", "Termin", 76, kColumnWidths);
    KlientWidth = ranged("Kolumny", "Klient", 156, kColumnWidths);
    SprawaWidth = ranged("Kolumny", "Sprawa", 480, kColumnWidths);
    RowHeight = ranged("Form1", "WysRow", 22, kRowHeights);
}

QSize TForm1::mainWindowMinimum() const
{
    // The whole menu bar, the top panel and the list's header with a few rows.
    const QSize menu = menuBar()->sizeHint();
    return QSize(std::max(menu.width(), PanelTop->minimumSizeHint().width()),
                 menu.height() + PanelTop->height() + 4 * 28 + 8);
}

void TForm1::placeOnDesktop()
{
    // Both windows wholly on the screen and large enough for their controls,
    // whatever the settings file said; the editor's bounds live in the labels.
    setMinimumSize(mainWindowMinimum());
    PlaceWindow(*this, FitWindowBounds(x(), y(), width(), height(), mainWindowMinimum()));
    const QRect editor = FitWindowBounds(lblLewa->text().toInt(), lblTop->text().toInt(), lblSzer->text().toInt(),
                                         lblWys->text().toInt(), TForm2::MinimumSize);
    lblLewa->setText(QString::number(editor.x()));
    lblTop->setText(QString::number(editor.y()));
    lblSzer->setText(QString::number(editor.width()));
    lblWys->setText(QString::number(editor.height()));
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
    writeDatabaseSetting(ini);
    ini.WriteInteger("Plik", "Sort", SortMode);
    ini.WriteString("Fonty", "Nazwa", fromQString(GridFont.Name));
    ini.WriteInteger("Fonty", "Size", GridFont.Size);
    ini.WriteInteger("Fonty", "Kolor", GridFont.Color);
    ini.WriteInteger("Fonty", "FontStyle", GridFont.Style);
    ini.WriteInteger("Kolumny", "Termin", G1->ColWidths(2));
    ini.WriteInteger("Kolumny", "Klient", G1->ColWidths(3));
    ini.WriteInteger("Kolumny", "Sprawa", G1->ColWidths(4));
    ini.WriteInteger("Form1", "WysRow", RowHeight);
    try {
        ini.UpdateFile();
    } catch (const std::exception &) {
        // The program is ending: all that can be done is to say what is lost.
        dialogs_.MessageDlg(kSettingsNotWritten.arg(QDir::toNativeSeparators(SettingsFilePath())),
                            TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
}

void TForm1::writeDatabaseSetting(TIniFile &ini) const
{
    // "Nazwa" holds Windows-1250 text. A path it cannot hold (a folder named
    // in Cyrillic, say) would come back as question marks and open nothing:
    // it goes, whole, into its own key in UTF-8, and "Nazwa" stays empty, so
    // that an older version starts without a database rather than another one.
    const QString setting = DatabaseSetting();
    bool encodable = true;
    const std::string name = fromQString(setting, &encodable);
    ini.WriteString("Plik", "Nazwa", encodable ? name : std::string());
    if (!encodable)
        ini.WriteString("Plik", kUtf8NameKey, setting.toUtf8().toStdString());
    else if (ini.ValueExists("Plik", kUtf8NameKey))
        ini.WriteString("Plik", kUtf8NameKey, std::string());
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
