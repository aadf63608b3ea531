// TPageComposer: the writing operations. Paragraphs are broken to the text
// width with one fit count per line, tabs expanded to the tab stops, lines
// justified by widening their blanks; rules, positioned labels and column rows.
#include <QPainter>
#include <algorithm>
#include <cctype>

#include "pages/pagecomposer.h"
#include "platform/numbers.h"

namespace {

// Matched without regard to case, since each text byte is lowered before it is compared with these
// all-lowercase bytes.
const char kPageToken[] = "<<pagenumber>>";
constexpr size_t kPageTokenLength = sizeof(kPageToken) - 1;

} // namespace

// Only the first occurrence is replaced, by the decimal page number: "Page <<PageNumber>> of
// <<pagenumber>>" on page 3 becomes "Page 3 of <<pagenumber>>".
void TPageComposer::replacePageToken(std::string &text, int pageNumber)
{
    if (text.size() < kPageTokenLength)
        return;
    for (size_t i = 0; i + kPageTokenLength <= text.size(); ++i) {
        size_t k = 0;
        while (k < kPageTokenLength &&
               std::tolower(static_cast<unsigned char>(text[i + k])) == static_cast<unsigned char>(kPageToken[k]))
            ++k;
        if (k == kPageTokenLength) {
            text.replace(i, kPageTokenLength, std::to_string(pageNumber));
            return;
        }
    }
}

// Trailing zeros are dropped. Two or more values are explicit stops, which must be positive and
// strictly ascending. A single value is an interval that repeats 20 times, so 10 gives stops at
// 10, 20 … 200 mm. No values restores the defaults through resetTabs. Unused entries stay 0, and
// drawTabbedLine never picks them, because it only takes a stop to the right of the current x.
void TPageComposer::SetTabStops(const std::vector<int> &mm)
{
    tabs_.fill(0);
    int n = int(std::min<size_t>(mm.size(), 20));
    while (n > 0 && mm[size_t(n - 1)] == 0)
        --n;
    if (n > 1) {
        tabCount_ = n;
        if (mm[0] <= 0)
            throw EPages("Tabs stops must be greater than 0.");
        tabs_[0] = mmToX(mm[0]);
        for (int i = 1; i < n; ++i) {
            if (mm[size_t(i)] <= mm[size_t(i - 1)])
                throw EPages("Tabs stops must be in ascending order");
            tabs_[size_t(i)] = mmToX(mm[size_t(i)]);
        }
    } else if (n == 1) {
        for (int i = 0; i < 20; ++i)
            tabs_[size_t(i)] = mmToX((i + 1) * mm[0]);
        tabCount_ = 20;
    } else {
        resetTabs();
    }
}

void TPageComposer::NewLine()
{
    headerIfDue();
    currentY_ += LineHeight();
}

// Counts below one are ignored; otherwise all n lines are added at once, with no page check
// between them.
void TPageComposer::SkipLines(int n)
{
    if (n < 1)
        return;
    headerIfDue();
    currentY_ += n * LineHeight();
}

// Pieces end at LF, CR or CRLF, and each is written with attributes 0, so the current font and
// alignment hold. "a\n\nb" gives the lines "a", "" and "b", and a trailing break adds no extra
// blank line. Empty text gives one blank line.
void TPageComposer::WriteText(const std::string &text)
{
    ensureRoom();
    if (text.empty()) {
        NewLine();
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            WriteFormattedLine(text.substr(start), 0);
            break;
        }
        WriteFormattedLine(text.substr(start, end - start), 0);
        // CRLF counts as one break; a lone CR or LF counts as one each.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

// Settings are changed only when attributes are non-zero. Cases are tried in this order: rule,
// blank line, positioned label, then a paragraph by alignment. The text is ignored for rules.
void TPageComposer::WriteFormattedLine(const std::string &line, uint32_t attributes)
{
    std::string text = line;
    const size_t kept = text.find_last_not_of(" \t");
    // A line of only blanks and tabs becomes empty and so yields a blank line.
    text.erase(kept == std::string::npos ? 0 : kept + 1);
    // A line that opens the next page carries that page's number, not the
    // number of the page it no longer fits on.
    if (!inHeaderFooter_ && text.find("<<") != std::string::npos)
        ensureRoom();
    replacePageToken(text, pageNumber_);
    if (attributes != 0)
        UnpackAttributes(attributes);
    if (attributes & PageAttr::SingleRule) {
        ensureRoom();
        drawRule(false);
        NewLine();
    } else if (attributes & PageAttr::DoubleRule) {
        ensureRoom();
        drawRule(true);
        NewLine();
    } else if (text.empty()) {
        NewLine();
    } else if (attributes >= 0x10000) {
        WriteTextAt(text, int(attributes >> 16));
    } else if (textAlign_ == TTextAlign::taLeft || textAlign_ == TTextAlign::taJustified) {
        flowingParagraph(std::move(text));
    } else {
        alignedParagraph(std::move(text));
    }
}

// The current line is not advanced, so several labels can share one line until the next NewLine.
// The x is the left edge, the right edge or the centre, by alignment: an anchor of 1000 with a
// text 200 wide starts at 1000 for left, 799 for right and 899 for centre.
void TPageComposer::WriteTextAt(const std::string &label, int xmm)
{
    // An empty label draws nothing and does not check for room.
    if (label.empty())
        return;
    ensureRoom();
    int x = mmToX(xmm);
    std::string text = label;
    replacePageToken(text, pageNumber_);
    const int width = measure().TextWidth(text);
    if (textAlign_ == TTextAlign::taRight)
        x = x - width - 1;
    else if (textAlign_ == TTextAlign::taCenter)
        x = x - width / 2 - 1;
    drawText(x, currentY_, text);
}

void TPageComposer::drawText(int x, int y, const std::string &text)
{
    if (!canvas_)
        throw EPages("No document is being composed");
    TextOut(*canvas_, x, y, DrawnText(text), measure().Ascent());
}

// The pen width follows the font: lineUnit_ × Size / 8, plus one when bold. The rule spans the
// margins at the middle of the current line. The double rule puts its two strokes one pen width
// above and below that middle, and the single rule is lifted by half a width.
void TPageComposer::drawRule(bool twice)
{
    const int width = MulDiv(lineUnit_, font_.Size, 8) + (font_.Bold ? 1 : 0);
    const int h = LineHeight() / 2 + currentY_;
    const int left = leftMargin_, right = pageWidth_ - rightMargin_;
    // Save and restore keep the rule's pen from reaching later text drawing.
    canvas_->save();
    canvas_->setPen(QPen(font_.Color, width));
    if (twice) {
        PenLine(*canvas_, QPoint(left, h - width), QPoint(right, h - width));
        PenLine(*canvas_, QPoint(left, h + width), QPoint(right, h + width));
    } else {
        PenLine(*canvas_, QPoint(left, h - width / 2), QPoint(right, h - width / 2));
    }
    canvas_->restore();
}

// FitCount gives how many leading characters fit. The break backs up to just after the last blank,
// tab or control byte, falls back to a hard break when there is none, and uses one character when
// none fits. For "the quick brown" with a fit of 12, it backs up from "the quick br" to 10: line
// "the quick", rest "brown".
void TPageComposer::BreakToWidth(const std::string &text, int maxWidth, std::string &line, std::string &rest)
{
    rest.clear();
    line.clear();
    if (text.empty())
        return;
    const int length = int(text.size());
    int fit = measure().FitCount(text, maxWidth);
    if (fit == length) {
        line = text;
        return;
    }
    const int f0 = fit;
    while (fit > 0 && static_cast<unsigned char>(text[size_t(fit - 1)]) > 32)
        --fit;
    if (fit == 0)
        fit = f0;
    // Not even one character fits: it goes on a line of its own, so that
    // the paragraph always moves on.
    if (fit == 0)
        fit = 1;
    size_t restStart = size_t(fit);
    // Blanks at the start of the rest are skipped, but its last character is always kept.
    while (restStart + 1 < text.size() && text[restStart] == ' ')
        ++restStart;
    rest = text.substr(restStart);
    line = text.substr(0, size_t(fit));
    const size_t kept = line.find_last_not_of(' ');
    line.erase(kept == std::string::npos ? 0 : kept + 1);
}

// Margins are read again for each line after ensureRoom, so a paragraph can cross pages. A
// negative hang indents only the first line; a positive one indents the later lines.
void TPageComposer::flowingParagraph(std::string text)
{
    const int hang = mmToX(hangIndent_);
    bool firstLine = true;
    std::string line, rest;
    while (true) {
        ensureRoom();
        int left = leftMargin_;
        const int right = pageWidth_ - rightMargin_;
        int width = right - left;
        if (hang != 0) {
            if (firstLine) {
                if (hang < 0) {
                    left += -hang;
                    width -= -hang;
                }
            } else if (hang > 0 && width > hang) {
                left += hang;
                width -= hang;
            }
        }
        BreakToWidth(text, width, line, rest);
        drawTabbedLine(line, rest, left, right);
        if (rest.empty())
            break;
        text = std::move(rest);
        NewLine();
        firstLine = false;
    }
    // The closing NewLine leaves the next writing one line below the paragraph.
    NewLine();
}

// Tabs become four blanks, as right and centred text do not use tab stops. Searching again from
// tab + 4 skips the blanks just inserted.
void TPageComposer::alignedParagraph(std::string text)
{
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', tab + 4))
        text.replace(tab, 1, "    ");
    std::string line, rest;
    while (true) {
        const int left = leftMargin_, right = pageWidth_ - rightMargin_;
        BreakToWidth(text, right - left, line, rest);
        const int width = measure().TextWidth(line);
        // With left 200, right 1800 and a width of 400, right alignment draws at 1399 and centring
        // draws at 800.
        const int x = textAlign_ == TTextAlign::taRight ? right - width - 1 : left + (right - left - width) / 2;
        ensureRoom();
        drawText(x, currentY_, line);
        if (rest.empty())
            break;
        text = std::move(rest);
        NewLine();
    }
    NewLine();
}

// At each tab, the text before it plus a blank is drawn at x. Then x jumps to the first stop past
// that text. The text after the tab joins carry, and carry is broken again to the width still
// left.
void TPageComposer::drawTabbedLine(std::string line, std::string &rest, int x, int right)
{
    std::string carry;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t')) {
        const std::string after = line.substr(tab + 1);
        // Text after this tab goes ahead of the carry left from earlier breaks, so word order is
        // kept.
        carry = carry.empty() ? after : after + " " + carry;
        const std::string segment = line.substr(0, tab) + " ";
        const int w = measure().TextWidth(segment);
        const auto stop = std::find_if(tabs_.begin(), tabs_.end(), [&](int t) { return t > x + w; });
        // When no stop lies left of the right edge less 5, the tab's text moves to the next line
        // through carry.
        if (stop == tabs_.end() || *stop >= right - 5) {
            line = segment.substr(0, segment.size() - 1);
            break;
        }
        drawText(x, currentY_, segment);
        x = *stop;
        std::string next;
        BreakToWidth(carry, right - x, line, next);
        carry = std::move(next);
    }
    if (!carry.empty())
        rest = carry + " " + rest;
    // Lines that are left-aligned, end a paragraph or have no blank are drawn plainly; every other
    // line is justified out to the right edge.
    if (textAlign_ == TTextAlign::taLeft || rest.empty() || line.find(' ') == std::string::npos) {
        drawText(x, currentY_, line);
        return;
    }
    if (!canvas_)
        throw EPages("No document is being composed");
    JustifiedTextOut(*canvas_, measure(), x, currentY_, line, right - x);
}

// ---- Column rows ---------------------------------------------------------------------

void TPageComposer::AddColumn(int leftMM, int rightMM, TColumnKind kind)
{
    // Millimetres are converted with the metrics in effect now. Cells are matched to columns by
    // the order they were added.
    columns_.push_back({mmToX(leftMM), mmToX(rightMM), kind});
}

void TPageComposer::AddColumnHeaderLine(const std::string &cells, uint32_t attributes)
{
    // Header lines beyond 20 are dropped without notice.
    if (columnHeaders_.size() < 20)
        columnHeaders_.emplace_back(cells, attributes);
}

namespace {

// Each NUL separates two cells, so n NULs give n + 1 cells. A trailing NUL adds an empty last
// cell, and an empty string gives one empty cell.
std::vector<std::string> splitCells(const std::string &cells)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t nul = cells.find('\0', start);
        out.push_back(cells.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
        if (nul == std::string::npos)
            return out;
        start = nul + 1;
    }
}

} // namespace

void TPageComposer::PrintColumnRow(const std::string &cells)
{
    ensureRoom();
    if (!columnHeaders_.empty() && columnHeaderDue_) {
        // The header lines plus two more must fit. Otherwise a new page is started, so the header
        // is not left at the foot of a page with no rows under it.
        if (!fits(int(columnHeaders_.size()) + 2)) {
            startNewPage();
            if (!headerDone_)
                printPageHeader();
        }
        printColumnHeader();
    }
    drawColumnCells(splitCells(cells));
    NewLine();
}

// Each header line applies its own attributes. Afterwards size, style and alignment are restored,
// but the font name and colour are not.
void TPageComposer::printColumnHeader()
{
    columnHeaderDue_ = false;
    if (OnStartColumnHeader)
        OnStartColumnHeader();
    const TPageFontSpec saved = font_;
    const TTextAlign savedAlign = textAlign_;
    for (const auto &[cells, attributes] : columnHeaders_) {
        UnpackAttributes(attributes);
        drawColumnCells(splitCells(cells));
        NewLine();
    }
    if (OnEndColumnHeader)
        OnEndColumnHeader();
    // A gap of a third of a line separates the header from the rows.
    currentY_ += BaseLineHeight() / 3;
    font_.Size = saved.Size;
    font_.Bold = saved.Bold;
    font_.Italic = saved.Italic;
    font_.Underline = saved.Underline;
    font_.StrikeOut = saved.StrikeOut;
    textAlign_ = savedAlign;
    applyFont();
}

// Cells are drawn from right to left. Each left-aligned cell is clipped at the left edge of the
// next non-empty cell to its right, or at the right margin, so long text can run over empty
// neighbours. Right-aligned and currency cells are clipped to their own column. Extra cells are
// ignored; missing ones leave columns blank.
void TPageComposer::drawColumnCells(const std::vector<std::string> &cells)
{
    if (!canvas_)
        throw EPages("No document is being composed");
    const int top = currentY_, bottom = currentY_ + LineHeight();
    int nextDrawnLeft = pageWidth_ - rightMargin_;
    const int count = int(std::min(cells.size(), columns_.size()));
    for (int i = count - 1; i >= 0; --i) {
        std::string text = cells[size_t(i)];
        if (text.empty())
            continue;
        const Column &column = columns_[size_t(i)];
        if (column.kind == TColumnKind::ckLeft) {
            ClippedTextOut(*canvas_, QRect(column.left, top, nextDrawnLeft - column.left, bottom - top), column.left,
                           top, DrawnText(text));
        } else {
            // With the option set, "-12.50" becomes "(12.50)".
            if (column.kind == TColumnKind::ckCurrency && negsToParentheses_ && text[0] == '-')
                text = "(" + text.substr(1) + ")";
            int x = column.right - measure().TextWidth(text) - 1;
            // A closing parenthesis is moved past the right edge by its own width, so the digits
            // line up with amounts that have none.
            if (column.kind == TColumnKind::ckCurrency && text.back() == ')')
                x += measure().CharWidth(')');
            ClippedTextOut(*canvas_, QRect(column.left, top, column.right - column.left, bottom - top), x, top,
                           DrawnText(text));
        }
        // Empty cells skip this step, so the cell to their left may use their space.
        nextDrawnLeft = column.left;
    }
}
