// TFajny: fitting column widths and row heights to their texts, locating a
// cell by its text, and delimited text files.
#include "grid/fajny.h"

#include <QFile>
#include <QFontMetrics>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

#include "platform/canvas.h"
#include "platform/cp1250.h"
#include "platform/qtext.h"

namespace {

// Wide enough that DisplayText keeps the whole text, for measuring it.
constexpr int kWholeText = 1 << 29;
// Taller than any text, for measuring word-wrapped text.
constexpr int kAnyHeight = 1 << 24;

// A cell text for measuring as wrapped text: its own line breaks kept.
QString wrappedText(const std::string &text)
{
    QString out = toQString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar(u'\r'), QChar(u'\n'));
    return out;
}

[[noreturn]] void fileError(const char *what, const QString &fileName, const QString &reason)
{
    const QString message = QString::fromUtf8(what).arg(fileName, reason);
    throw std::runtime_error(message.toStdString());
}

} // namespace

// ---- Auto-sizing -----------------------------------------------------------------------------

void TFajny::AutoSizeColumn(int aCol)
{
    if (aCol < 0 || aCol >= ColCount())
        return;
    const TGridRect selection = Selection();
    QBrush brush;
    QFont font = this->font();
    QColor ink = FontColor();
    int widest = 0;
    for (int r = 0; r < RowCount(); ++r) {
        // Each cell is measured in the font it is drawn with, as painting
        // starts every cell from the grid's font.
        font = this->font();
        TFormatOptions format{brush, font, ink, AlignmentHorz(), AlignmentVert(), BevelStyle(), QColor(), QColor(),
                              false};
        GetDefaultFormat(aCol, r, format);
        if (OnGetCellFormat) {
            TGridDrawState state = 0;
            if (r < FixedRows() || aCol < FixedCols())
                state |= gdFixed;
            if (hasFocus_ && aCol == Col() && r == Row())
                state |= gdFocused;
            if (aCol >= selection.Left && aCol <= selection.Right && r >= selection.Top && r <= selection.Bottom)
                state |= gdSelected;
            OnGetCellFormat(aCol, r, state, format);
        }
        const std::string &text = Cells(aCol, r);
        if (!text.empty())
            widest = std::max(widest, QFontMetrics(font).horizontalAdvance(DisplayText(text, kWholeText)));
    }
    SetColWidths(aCol, widest + QFontMetrics(font).horizontalAdvance(QStringLiteral("x")));
}

void TFajny::AutoSizeColumns(bool includeFixed, int extra)
{
    const int from = includeFixed ? 0 : FixedCols();
    for (int c = from; c < ColCount(); ++c) {
        AutoSizeColumn(c);
        if (extra != 0)
            SetColWidths(c, ColWidths(c) + extra);
    }
}

void TFajny::AutoSizeRow(int aRow)
{
    if (aRow < 0 || aRow >= RowCount())
        return;
    const QFontMetrics metrics(font());
    int height = DefaultRowHeight();
    for (int c = 0; c < ColCount(); ++c) {
        // The text is wrapped into its column's width, wherever the row is;
        // a hidden column shows nothing and asks for nothing.
        const int width = ColWidths(c);
        const std::string &text = Cells(c, aRow);
        if (width <= 0 || text.empty())
            continue;
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, kAnyHeight), Qt::TextWordWrap, wrappedText(text));
        height = std::max(height, needed.height() + 1);
    }
    if (!oldSizes_.SetFirst(TOldRowColValueList::kRow, aRow, height))
        SetRowHeights(aRow, height);
}

void TFajny::AutoSizeRows(int first, int last)
{
    for (int r = std::max(first, 0); r <= last && r < RowCount(); ++r)
        AutoSizeRow(r);
}

void TFajny::AutoSizeVisibleRows(int first, int last)
{
    for (int r = std::max(first, 0); r <= last && r < RowCount(); ++r)
        if (RowHeights(r) != 0)
            AutoSizeRow(r);
}

void TFajny::AutoSizeHiddenRows(int first, int last)
{
    for (int r = std::max(first, 0); r <= last && r < RowCount(); ++r)
        if (RowHeights(r) == 0)
            AutoSizeRow(r);
}

// ---- Locating ------------------------------------------------------------------------------------

bool TFajny::LocateText(const std::string &text, int &aCol, int &aRow)
{
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            if (cp1250::sameText(Cells(c, r), text)) {
                aCol = c;
                aRow = r;
                return true;
            }
    return false;
}

// ---- Text files ------------------------------------------------------------------------------------

void TFajny::LoadFromTextFile(const QString &fileName, char separator)
{
    ClearAll();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fileError("Nie można otworzyć pliku „%1”: %2", fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fileError("Nie można odczytać pliku „%1”: %2", fileName, file.errorString());

    // Lines end with CR LF, LF or CR; a break at the very end ends the last
    // line and starts no other.
    std::vector<std::string> lines;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines.emplace_back(data + start, size_t(i - start));
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.emplace_back(data + start, size_t(size - start));

    SetRowCount(int(lines.size()));
    SetColCount(FixedCols() + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t at; (at = lines[i].find(separator, from)) != std::string::npos; from = at + 1)
            fields.push_back(lines[i].substr(from, at - from));
        fields.push_back(lines[i].substr(from));
        if (int(fields.size()) > ColCount())
            SetColCount(int(fields.size()));
        SetRows(int(i), std::move(fields));
    }
    RememberCell();
}

void TFajny::SaveToTextFile(const QString &fileName, char separator)
{
    // Written beside the old file and put in its place only when complete, so
    // that a failure leaves the old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fileError("Nie można zapisać pliku „%1”: %2", fileName, file.errorString());
    std::string line;
    for (int r = 0; r < RowCount(); ++r) {
        line.clear();
        for (int c = 0; c < ColCount(); ++c) {
            if (c > 0)
                line += separator;
            line += Cells(c, r);
        }
        line += "\r\n";
        file.write(line.data(), qint64(line.size()));
    }
    if (!file.commit())
        fileError("Nie można zapisać pliku „%1”: %2", fileName, file.errorString());
}
