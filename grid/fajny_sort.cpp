// TFajny: sorting by a column, the header click that starts it, and undoing
// the last sort.
#include "grid/fajny.h"

#include <QCollator>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

#include "platform/cp1250.h"
#include "platform/locale.h"
#include "platform/qtext.h"
#include "platform/waitcursor.h"

namespace {

// A merge sort of row positions. Unlike the library sorts it stays within its
// arrays whatever the comparison answers, so an inconsistent comparison (keys
// that do not convert under a requested kind, an owner's odd CompareFunc)
// gives some order instead of undefined behaviour.
template <class Less>
void mergeSort(std::vector<int> &v, Less less)
{
    const size_t n = v.size();
    constexpr size_t run = 16;
    for (size_t start = 0; start < n; start += run) {
        const size_t end = std::min(n, start + run);
        for (size_t i = start + 1; i < end; ++i) {
            const int x = v[i];
            size_t j = i;
            for (; j > start && less(x, v[j - 1]); --j)
                v[j] = v[j - 1];
            v[j] = x;
        }
    }
    if (n <= run)
        return;
    std::vector<int> merged(n);
    for (size_t width = run; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(n, lo + width), hi = std::min(n, lo + 2 * width);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                merged[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
            while (i < mid)
                merged[k++] = v[i++];
            while (j < hi)
                merged[k++] = v[j++];
        }
        v.swap(merged);
    }
}

int sign(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

using Converter = bool (*)(std::string_view, double &);

// Numbers, dates or times of the keys, each converted once.
struct ConvertedKeys {
    std::vector<double> values;
    std::vector<char> converts;

    ConvertedKeys(const std::vector<std::string> &texts, Converter convert)
        : values(texts.size()), converts(texts.size())
    {
        for (size_t i = 0; i < texts.size(); ++i)
            converts[i] = convert(texts[i], values[i]);
    }
    // A key that does not convert compares equal to anything.
    int compare(int a, int b) const
    {
        return converts[size_t(a)] && converts[size_t(b)] ? sign(values[size_t(a)], values[size_t(b)]) : 0;
    }
};

} // namespace

int TFajny::sortableLastRow() const
{
    return RowCount() - 1 - sortExcludedRows_;
}

TSortKind TFajny::DetectSortKind(int col)
{
    bool number = true, dateTime = true, time = true;
    double value = 0;
    for (int r = FixedRows(); r <= sortableLastRow() && (number || dateTime || time); ++r) {
        const std::string &text = Cells(col, r);
        number = number && TryStrToFloat(text, value);
        time = time && TryStrToTime(text, value);
        dateTime = dateTime && TryStrToDateTime(text, value);
    }
    if (number)
        return skNumber;
    if (dateTime)
        return skDateTime;
    if (time)
        return skTime;
    return skString;
}

void TFajny::SortByColumn(int col, TSortOptions options)
{
    if (EditorMode() || FixedRows() + 1 >= RowCount())
        return;
    if (options.Kind == skAuto)
        options.Kind = DetectSortKind(col);
    if (OnBeginSort)
        OnBeginSort(col, options);
    SortRows(col, options);
    if (OnEndSort)
        OnEndSort(col);
}

void TFajny::SortRows(int col, TSortOptions options)
{
    sortList_.clear();
    SetSortDirection(options.Direction);
    SetSortColumn(col);

    const int first = FixedRows();
    const int count = std::max(0, sortableLastRow() - first + 1);
    TSortedList entries;
    entries.reserve(size_t(count));
    std::vector<std::string> keys;
    keys.reserve(size_t(count));
    for (int r = first; r < first + count; ++r) {
        entries.push_back({Cells(col, r), r});
        keys.push_back(options.MatchCase ? entries.back().Text : cp1250::upperCase(entries.back().Text));
    }

    // Every key is upper-cased, converted or given its collation key once,
    // not on every comparison; the order is the one the comparison defines.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    const bool descending = options.Direction == sdDescending;
    // Ties keep the earlier row first in both directions: positions are in
    // row order.
    auto sortBy = [&](auto compare) {
        mergeSort(order, [&](int a, int b) {
            const int result = compare(a, b);
            if (result == 0)
                return a < b;
            return descending ? result > 0 : result < 0;
        });
    };
    switch (options.Kind) {
    case skNumber:
    case skDateTime:
    case skTime: {
        const Converter convert = options.Kind == skNumber     ? TryStrToFloat
                                  : options.Kind == skDateTime ? TryStrToDateTime
                                                               : TryStrToTime;
        const ConvertedKeys converted(keys, convert);
        sortBy([&](int a, int b) { return converted.compare(a, b); });
        break;
    }
    case skCustom:
        // Without a comparison every pair is equal and the rows stay.
        if (options.CompareFunc)
            sortBy([&](int a, int b) { return options.CompareFunc(keys[size_t(a)], keys[size_t(b)]); });
        break;
    case skAuto:
    case skString: {
        QCollator collator{QLocale(QLocale::Polish)};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> collated;
        collated.reserve(keys.size());
        for (const std::string &key : keys)
            collated.push_back(collator.sortKey(toQString(key)));
        sortBy([&](int a, int b) { return collated[size_t(a)].compare(collated[size_t(b)]); });
        break;
    }
    }

    std::vector<int> source(static_cast<size_t>(count));
    bool moved = false;
    for (int i = 0; i < count; ++i) {
        source[size_t(i)] = first + order[size_t(i)];
        moved = moved || order[size_t(i)] != i;
    }
    if (moved)
        ReorderRowTexts(first, source);
    sortList_.reserve(size_t(count));
    for (int i : order)
        sortList_.push_back(std::move(entries[size_t(i)]));
    // Rows the grid moved itself are not edits for the validation.
    RememberCell();

    // The current row follows its contents.
    const auto current = std::find(source.begin(), source.end(), Row());
    if (current != source.end())
        GotoCell(Col(), first + int(current - source.begin()));
}

bool TFajny::SortMemoryValid()
{
    // The rows below the sortable ones never took part, so they are not
    // counted: a grid with footer rows can be unsorted too.
    const bool valid = int(sortList_.size()) == std::max(0, sortableLastRow() - FixedRows() + 1);
    if (!valid)
        sortList_.clear();
    return valid;
}

void TFajny::Unsort()
{
    if (!SortMemoryValid())
        return;
    const int first = FixedRows();
    const int count = int(sortList_.size());
    std::vector<int> source(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        const int back = sortList_[size_t(i)].Row - first;
        if (back < 0 || back >= count || source[size_t(back)] >= 0) {
            // The fixed rows changed since the sort: the list no longer fits.
            sortList_.clear();
            return;
        }
        source[size_t(back)] = first + i;
    }
    const int index = Row() - first;
    const int target = index >= 0 && index < count ? sortList_[size_t(index)].Row : -1;
    ReorderRowTexts(first, source);
    RememberCell();
    if (target >= 0)
        GotoCell(Col(), target);
    sortList_.clear();
}

// ---- Sorting by a header click ------------------------------------------------------------

void TFajny::mousePressEvent(QMouseEvent *event)
{
    TStringGrid::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        runGuarded([&] { selectionPress(event); });
}

void TFajny::mouseReleaseEvent(QMouseEvent *event)
{
    // The sort runs the owner's handlers and comparison; whatever they throw
    // is shown like any failed command, and the release is still handled so
    // that no drag state outlives the button.
    runGuarded([&] { sortByHeaderClick(event); });
    struct EndDrag {
        bool &drag;
        ~EndDrag() { drag = false; }
    } endDrag{selectionDrag_};
    TStringGrid::mouseReleaseEvent(event);
}

void TFajny::sortByHeaderClick(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    int col = -1, row = -1;
    MouseToCell(pos.x(), pos.y(), col, row);
    // A press on a header cell becomes a column move once the mouse has gone
    // some way; after that the release ends the move and sorts nothing.
    const TGridState state = GridState();
    const bool dragging = state != gsNormal && state != gsSelecting;
    const Qt::KeyboardModifiers modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!hasFocus() || !sortOnClick_ || dragging || FixedRows() <= 0 || (event->modifiers() & modifiers) ||
        event->buttons() != Qt::NoButton)
        return;
    if (row < 0 || row > FixedRows() - 1)
        return;

    TSortOptions options;
    options.Kind = skAuto;
    options.Direction = event->button() == Qt::RightButton ? sdDescending : sdAscending;
    options.MatchCase = caseSensitive_;
    if (OnClickSort)
        OnClickSort(col, row, options);
    const TWaitCursor wait;
    SortByColumn(col, options);
}
