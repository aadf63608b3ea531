// TFajny: filling a row or column from one text, inserting, removing, moving,
// exchanging, hiding and showing rows and columns.
#include "grid/fajny.h"

#include <stdexcept>

// ---- Remembered sizes -------------------------------------------------------------

int TOldRowColValueList::Find(int kind, int index) const
{
    for (const Entry &e : entries_)
        if (e.Kind == kind && e.Index == index)
            return e.OldSize;
    return -1;
}

void TOldRowColValueList::ShiftInserted(int kind, int index, int count)
{
    for (Entry &e : entries_)
        if (e.Kind == kind && e.Index >= index)
            e.Index += count;
}

void TOldRowColValueList::RemoveRange(int kind, int first, int last)
{
    // Removing last, then last - 1, ... deletes the last entry of each removed
    // index; an entry of a removed index that survives (a row hidden twice)
    // ends on first, and the entries below the range move up by its length.
    const int removed = last - first + 1;
    DeleteLastInRange(kind, first, std::vector<char>(size_t(removed), 1));
    for (Entry &e : entries_)
        if (e.Kind == kind && e.Index > last)
            e.Index -= removed;
        else if (e.Kind == kind && e.Index >= first)
            e.Index = first;
}

bool TOldRowColValueList::SetFirst(int kind, int index, int oldSize)
{
    for (Entry &e : entries_)
        if (e.Kind == kind && e.Index == index) {
            e.OldSize = oldSize;
            return true;
        }
    return false;
}

std::vector<int> TOldRowColValueList::FindRange(int kind, int first, int last) const
{
    std::vector<int> sizes(size_t(last - first + 1), -1);
    for (const Entry &e : entries_)
        if (e.Kind == kind && e.Index >= first && e.Index <= last && sizes[size_t(e.Index - first)] < 0)
            sizes[size_t(e.Index - first)] = e.OldSize;
    return sizes;
}

void TOldRowColValueList::DeleteLastInRange(int kind, int first, const std::vector<char> &take)
{
    std::vector<char> done(take.size(), 0);
    std::vector<char> drop(entries_.size(), 0);
    for (size_t i = entries_.size(); i-- > 0;) {
        const Entry &e = entries_[i];
        if (e.Kind != kind || e.Index < first || size_t(e.Index - first) >= take.size())
            continue;
        const size_t at = size_t(e.Index - first);
        if (take[at] && !done[at]) {
            done[at] = 1;
            drop[i] = 1;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!drop[i])
            entries_[kept++] = entries_[i];
    entries_.resize(kept);
}

// ---- The editor during structural changes --------------------------------------------

class TFajny::EditorSuspension {
public:
    explicit EditorSuspension(TFajny &grid)
        : grid_(grid)
    {
        if (grid_.Options() & goAlwaysShowEditor) {
            grid_.SetOptions(grid_.Options() & ~TGridOptions(goAlwaysShowEditor));
            grid_.editorSuspended_ = true;
        }
    }
    ~EditorSuspension()
    {
        if (grid_.editorSuspended_) {
            grid_.SetOptions(grid_.Options() | goAlwaysShowEditor);
            grid_.editorSuspended_ = false;
        }
    }
    EditorSuspension(const EditorSuspension &) = delete;
    EditorSuspension &operator=(const EditorSuspension &) = delete;

private:
    TFajny &grid_;
};

namespace {

[[noreturn]] void indexOutOfRange()
{
    throw std::out_of_range("Grid index out of range");
}

// Calls write(i, part) for the parts of values between separators; returns
// their number. An empty separator leaves values whole.
template <class Write>
int splitInto(const std::string &values, const std::string &separator, Write write)
{
    int i = 0;
    size_t from = 0;
    if (!separator.empty())
        for (size_t at; (at = values.find(separator, from)) != std::string::npos; from = at + separator.size())
            write(i++, values.substr(from, at - from));
    write(i, values.substr(from));
    return i + 1;
}

} // namespace

// ---- Filling from a text --------------------------------------------------------------

int TFajny::ModifyRow(int aRow, std::string values, const std::string &separator)
{
    return splitInto(values, separator, [&](int col, std::string part) { SetCells(col, aRow, std::move(part)); });
}

int TFajny::ModifyCol(int aCol, std::string values, const std::string &separator)
{
    return splitInto(values, separator, [&](int row, std::string part) { SetCells(aCol, row, std::move(part)); });
}

// ---- Inserting and removing -----------------------------------------------------------
// Each checks its index first, so that a bad one changes nothing; and each
// remembers the current cell afresh, since texts the grid moves are no edits
// for the validation.

void TFajny::InsertRow(int aRow)
{
    if (aRow < 0 || aRow > RowCount())
        indexOutOfRange();
    insertRowsAt(aRow, 1);
}

void TFajny::InsertColumn(int aCol)
{
    if (aCol < 0 || aCol > ColCount())
        indexOutOfRange();
    insertColumnsAt(aCol, 1);
}

bool TFajny::InsertRows(int aRow, int count)
{
    if (aRow < 0 || aRow >= RowCount())
        return false;
    if (count > 0)
        insertRowsAt(aRow, count);
    return true;
}

bool TFajny::InsertColumns(int aCol, int count)
{
    if (aCol < 0 || aCol >= ColCount())
        return false;
    if (count > 0)
        insertColumnsAt(aCol, count);
    return true;
}

// Inserting count rows one by one would move the rows below once for each;
// the grid inserts them at once and reports each as inserting would.
void TFajny::insertRowsAt(int aRow, int count)
{
    {
        EditorSuspension suspension(*this);
        InsertRowRange(aRow, count);
    }
    oldSizes_.ShiftInserted(TOldRowColValueList::kRow, aRow, count);
    RememberCell();
    SetRow(aRow);
    if (OnRowInsert)
        for (int i = 0; i < count; ++i)
            OnRowInsert(aRow);
}

void TFajny::insertColumnsAt(int aCol, int count)
{
    {
        EditorSuspension suspension(*this);
        InsertColumnRange(aCol, count);
    }
    oldSizes_.ShiftInserted(TOldRowColValueList::kColumn, aCol, count);
    RememberCell();
    SetCol(aCol);
    if (OnColumnInsert)
        for (int i = 0; i < count; ++i)
            OnColumnInsert(aCol);
}

void TFajny::RemoveRow(int aRow)
{
    if (aRow < 0 || aRow >= RowCount())
        indexOutOfRange();
    removeRowRange(aRow, aRow);
}

void TFajny::RemoveColumn(int aCol)
{
    if (aCol < 0 || aCol >= ColCount())
        indexOutOfRange();
    removeColumnRange(aCol, aCol);
}

bool TFajny::RemoveRows(int first, int last)
{
    if (first < 0 || first >= RowCount() || last < first || last >= RowCount())
        return false;
    removeRowRange(first, last);
    return true;
}

bool TFajny::RemoveColumns(int first, int last)
{
    if (first < 0 || first >= ColCount() || last < first || last >= ColCount())
        return false;
    removeColumnRange(first, last);
    return true;
}

// The rows go at once, in time linear in the grid's size; the remembered
// sizes, the selection and the events end as removing last, then last - 1,
// ... down to first would leave them.
void TFajny::removeRowRange(int first, int last)
{
    const int removed = last - first + 1;
    // Every selected row below the removed ones moves up with its row,
    // selected or not the removed ones were.
    std::vector<int> selected;
    selected.reserve(selectedRows_.size());
    for (int r : selectedRows_)
        if (r < first)
            selected.push_back(r);
        else if (r > last)
            selected.push_back(r - removed);
    selectedRows_ = std::move(selected);
    {
        EditorSuspension suspension(*this);
        oldSizes_.RemoveRange(TOldRowColValueList::kRow, first, last);
        DeleteRowRange(first, last);
    }
    RememberCell();
    if (OnRowDelete)
        for (int r = last; r >= first; --r)
            OnRowDelete(r);
    if (RowCount() - FixedRows() < footerRows_)
        SetFooterRows(RowCount() - FixedRows());
}

void TFajny::removeColumnRange(int first, int last)
{
    {
        EditorSuspension suspension(*this);
        oldSizes_.RemoveRange(TOldRowColValueList::kColumn, first, last);
        DeleteColumnRange(first, last);
    }
    RememberCell();
    if (OnColumnDelete)
        for (int c = last; c >= first; --c)
            OnColumnDelete(c);
}

// ---- Moving and exchanging ---------------------------------------------------------------

void TFajny::MoveRowTo(int fromIndex, int toIndex)
{
    {
        EditorSuspension suspension(*this);
        MoveRow(fromIndex, toIndex);
    }
    RememberCell();
}

void TFajny::MoveColumnTo(int fromIndex, int toIndex)
{
    {
        EditorSuspension suspension(*this);
        MoveColumn(fromIndex, toIndex);
    }
    RememberCell();
}

void TFajny::SwapRows(int a, int b)
{
    if (a < b) {
        MoveRowTo(b, a);
        MoveRowTo(a + 1, b);
    } else if (b < a) {
        MoveRowTo(a, b);
        MoveRowTo(b + 1, a);
    }
}

void TFajny::SwapColumns(int a, int b)
{
    if (a < b) {
        MoveColumnTo(b, a);
        MoveColumnTo(a + 1, b);
    } else if (b < a) {
        MoveColumnTo(a, b);
        MoveColumnTo(b + 1, a);
    }
}

// ---- Hiding and showing ------------------------------------------------------------------

void TFajny::hideRange(bool rows, int first, int last)
{
    const int kind = rows ? TOldRowColValueList::kRow : TOldRowColValueList::kColumn;
    for (int i = first; i <= last; ++i) {
        const int size = rows ? RowHeights(i) : ColWidths(i);
        // Set first: an index out of range throws before it is remembered.
        if (rows)
            SetRowHeights(i, 0);
        else
            SetColWidths(i, 0);
        oldSizes_.Add(kind, i, size);
    }
}

void TFajny::showRange(bool rows, int first, int last)
{
    // Rows (columns) that do not exist cannot be hidden.
    first = std::max(first, 0);
    last = std::min(last, (rows ? RowCount() : ColCount()) - 1);
    if (last < first)
        return;
    const int kind = rows ? TOldRowColValueList::kRow : TOldRowColValueList::kColumn;
    // One pass over the remembered sizes for the whole range, so that showing
    // many rows does not search the list once per row.
    const std::vector<int> sizes = oldSizes_.FindRange(kind, first, last);
    std::vector<char> shown(sizes.size(), 0);
    for (int i = first; i <= last; ++i) {
        const int size = sizes[size_t(i - first)];
        if ((rows ? RowHeights(i) : ColWidths(i)) != 0 || size < 0)
            continue;
        if (rows)
            SetRowHeights(i, size);
        else
            SetColWidths(i, size);
        shown[size_t(i - first)] = 1;
    }
    oldSizes_.DeleteLastInRange(kind, first, shown);
}

void TFajny::HideRows(int first, int last)
{
    hideRange(true, first, last);
}

void TFajny::ShowRows(int first, int last)
{
    showRange(true, first, last);
}

void TFajny::HideColumns(int first, int last)
{
    hideRange(false, first, last);
}

void TFajny::ShowColumns(int first, int last)
{
    showRange(false, first, last);
}
