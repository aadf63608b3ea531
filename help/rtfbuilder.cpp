/*
 * Turns the reader's stream of text runs, paragraph ends and table cell and row events into a
 * QTextDocument, appending at its end inside one edit block. Runs that share a character state
 * wait in pending_ and go in as one insertion when the state changes or a paragraph, cell or table
 * boundary comes. place reads each paragraph's inTable flag and moves the cursor into a new table,
 * the next cell or row, or past the table. Table rows grow in batches and are trimmed when the
 * table ends. Character formats are cached for the last eight states, and a block's format is set
 * again only when it changes.
 */
#include "help/rtfbuilder.h"

#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace rtf {

namespace {

// Lengths on screen: the document lays text out at 96 dots per inch, where a
// twip (1/1440 inch) is 1/15 of a dot.
qreal dots(int twips)
{
    return twips / 15.0;
}

} // namespace

// The edit block opened here spans every insertion until finish or the destructor closes it. The
// cursor starts after whatever the document already holds; ReadRtf clears the document first.
Builder::Builder(QTextDocument &document, const Tables &tables)
    : tables_(tables), edit_(&document), cursor_(&document)
{
    edit_.beginEditBlock();
    editing_ = true;
    cursor_.movePosition(QTextCursor::End);
}

// When reading stops with an exception, finish never runs, so the edit block is closed here and
// the text written so far stays in the document.
Builder::~Builder()
{
    if (editing_)
        edit_.endEditBlock();
}

// Consecutive runs in one character state join pending_ and reach the document as a single
// insertion, and hidden text never enters it. Example: "Ala " then "ma" in the same state become
// one insertText of "Ala ma".
void Builder::text(QStringView run, const CharState &cs, const ParaState &ps)
{
    if (cs.hidden || run.isEmpty())
        return;
    place(ps);
    if (!pending_.isEmpty() && cs != pendingState_)
        flush();
    pendingState_ = cs;
    pending_.append(run);
}

void Builder::flush()
{
    if (pending_.isEmpty())
        return;
    cursor_.insertText(pending_, charFormat(pendingState_));
    pending_.clear();
}

// Pending text goes into the ending block before that block's format is set. The new block starts
// with this paragraph's formats, and blockKnown_ lets the next paragraph skip setting them again
// when they are unchanged.
void Builder::endParagraph(const CharState &cs, const ParaState &ps)
{
    place(ps);
    flush();
    formatBlock(ps);
    breakBefore_ = false;
    // The next paragraph most likely keeps this one's formatting.
    cursor_.insertBlock(blockFormat(ps), charFormat(cs));
    blockKnown_ = true;
    blockState_ = ps;
}

// Gives the current block the formatting of ps, unless it has it already.
void Builder::formatBlock(const ParaState &ps)
{
    // breakBefore_ forces a rewrite, so the page-break policy reaches the block even when the rest
    // of its format is unchanged.
    if (blockKnown_ && blockState_ == ps && !breakBefore_)
        return;
    cursor_.setBlockFormat(blockFormat(ps));
    blockKnown_ = true;
    blockState_ = ps;
}

// The builder has not tracked the format of the block at the new position, so the next formatBlock
// always sets it.
void Builder::moveTo(const QTextCursor &cursor)
{
    cursor_ = cursor;
    blockKnown_ = false;
}

// The break belongs to the next paragraph: endParagraph has already started that block, and the
// flag makes the next formatBlock add the page-break policy to it.
void Builder::pageBreak(const CharState &cs, const ParaState &ps)
{
    endParagraph(cs, ps);
    breakBefore_ = true;
}

// Edges past 64 are dropped, so a row with more cells shares its last column, as place shows.
void Builder::cellEdge(int twips)
{
    if (cellEdges_ < kMaxColumns)
        edges_[cellEdges_++] = twips;
}

void Builder::endCell(const CharState &, const ParaState &ps)
{
    // A cell end is table text whether or not its paragraph said so.
    ParaState inCell = ps;
    inCell.inTable = true;
    place(inCell);
    flush();
    formatBlock(ps);
    cellEnded_ = true;
}

// Outside a table a row end does nothing. Inside one, the next in-table text goes to column 0 of
// the next row.
void Builder::endRow()
{
    if (!table_)
        return;
    flush();
    rowEnded_ = true;
    cellEnded_ = false;
}

// The last table is cut to the rows actually used. A paragraph outside a table gets its formatting
// here, since no paragraph end followed it.
void Builder::finish(const ParaState &ps)
{
    flush();
    if (table_)
        trimRows();
    if (!table_)
        formatBlock(ps);
    editing_ = false;
    edit_.endEditBlock();
}

// Moves the cursor where the next text of a paragraph with these properties
// belongs: into a new table, the next cell or row, or out of the table.
void Builder::place(const ParaState &ps)
{
    if (!ps.inTable) {
        if (table_)
            leaveTable();
        return;
    }
    if (!table_) {
        startTable();
        return;
    }
    if (rowEnded_) {
        flush();
        // Qt recounts a table's whole grid after every change of its shape,
        // so rows come in growing batches and the unused ones go at the end.
        if (++row_ >= table_->rows())
            table_->appendRows(std::min(table_->rows(), kMaxRowBatch));
        column_ = 0;
        rowEnded_ = cellEnded_ = false;
        moveTo(table_->cellAt(row_, column_).lastCursorPosition());
    } else if (cellEnded_) {
        flush();
        cellEnded_ = false;
        bool extra = false;
        if (++column_ >= table_->columns()) {
            if (table_->columns() < kMaxColumns) {
                table_->appendColumns(1);
            } else {
                // Cells beyond the last column share it, a tab apart.
                column_ = table_->columns() - 1;
                extra = true;
            }
        }
        moveTo(table_->cellAt(row_, column_).lastCursorPosition());
        if (extra)
            cursor_.insertText(QStringLiteral("\t"));
    }
}

void Builder::startTable()
{
    flush();
    // Without any column edge the table still gets one column; more columns are added one at a
    // time as cells arrive.
    const int columns = std::max(1, cellEdges_);
    QTextTableFormat format;
    format.setBorder(rowBorders_ ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    QList<QTextLength> widths;
    int left = 0;
    for (int i = 0; i < cellEdges_; ++i) {
        // Each width is measured from the furthest edge so far and clamped to 150..31680 twips.
        // Example: edges 1000 and 3000 give 1000 and 2000 twips, about 66.7 and 133.3 dots; edges
        // 3000 then 2000 give 3000 and the floor of 150.
        const int width = std::clamp(edges_[i] - left, 150, 31680);
        widths.append(QTextLength(QTextLength::FixedLength, dots(width)));
        left = std::max(left, edges_[i]);
    }
    format.setColumnWidthConstraints(widths);
    table_ = cursor_.insertTable(1, columns, format);
    row_ = column_ = 0;
    rowEnded_ = cellEnded_ = false;
    moveTo(table_->cellAt(0, 0).lastCursorPosition());
}

void Builder::trimRows()
{
    if (table_->rows() > row_ + 1)
        table_->removeRows(row_ + 1, table_->rows() - row_ - 1);
}

void Builder::leaveTable()
{
    flush();
    trimRows();
    // After trimming, the cursor moves to the block that follows the table, where text outside it
    // continues.
    QTextCursor after = table_->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    moveTo(after);
    table_ = nullptr;
    rowEnded_ = cellEnded_ = false;
}

const QTextCharFormat &Builder::charFormat(const CharState &cs)
{
    // A hit returns the stored format; a miss overwrites the slots in turn. Example: after three
    // new states nextFormat_ is 3 and three slots are searched; from the eighth on, all eight are.
    // The returned reference points into formats_.
    for (size_t i = 0; i < cachedFormats_; ++i)
        if (formats_[i].first == cs)
            return formats_[i].second;
    auto &slot = formats_[nextFormat_];
    slot = {cs, makeCharFormat(cs)};
    nextFormat_ = (nextFormat_ + 1) % kCachedFormats;
    cachedFormats_ = std::max(cachedFormats_, nextFormat_ == 0 ? kCachedFormats : nextFormat_);
    return slot.second;
}

QTextCharFormat Builder::makeCharFormat(const CharState &cs) const
{
    QTextCharFormat format;
    // Font -1 means the default font. An unknown number or an empty name leaves the family unset.
    // The size is half-points halved, so 24 gives 12 points.
    const auto font = tables_.fonts.find(cs.font < 0 ? tables_.defaultFont : cs.font);
    if (font != tables_.fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies({font->second.name});
    format.setFontPointSize(cs.halfPoints / 2.0);
    format.setFontWeight(cs.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(cs.italic);
    format.setFontUnderline(cs.underline);
    format.setFontStrikeOut(cs.strike);
    auto color = [this](int index) {
        // Index 0 and indexes outside the table mean the automatic colour, so no colour is set for
        // them.
        return index > 0 && size_t(index) < tables_.colors.size() ? tables_.colors[size_t(index)] : QColor();
    };
    if (const QColor fg = color(cs.foreground); fg.isValid())
        format.setForeground(fg);
    if (const QColor bg = color(cs.background); bg.isValid())
        format.setBackground(bg);
    if (cs.vertical > 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (cs.vertical < 0)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}

QTextBlockFormat Builder::blockFormat(const ParaState &ps) const
{
    QTextBlockFormat format;
    switch (ps.align) {
    case Align::Left: format.setAlignment(Qt::AlignLeft); break;
    case Align::Center: format.setAlignment(Qt::AlignHCenter); break;
    case Align::Right: format.setAlignment(Qt::AlignRight); break;
    case Align::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    const int left = std::max(0, ps.left);
    format.setLeftMargin(dots(left));
    format.setRightMargin(dots(std::max(0, ps.right)));
    // A hanging first line may reach back to the page edge, not beyond it.
    format.setTextIndent(dots(std::max(-left, ps.firstLine)));
    format.setTopMargin(dots(std::max(0, ps.before)));
    format.setBottomMargin(dots(std::max(0, ps.after)));
    // Every tab stop becomes a left tab at its position in dots; negative positions are moved to
    // 0.
    if (ps.tabCount > 0) {
        QList<QTextOption::Tab> tabs;
        for (int i = 0; i < ps.tabCount; ++i)
            tabs.append(QTextOption::Tab(dots(std::max(0, ps.tabs[size_t(i)])), QTextOption::LeftTab));
        format.setTabPositions(tabs);
    }
    if (breakBefore_)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

} // namespace rtf
