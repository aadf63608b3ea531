#pragma once
// Positions along one axis of a TStringGrid (private to its .cpp files).
// Every answer walks the shown cells from the fixed ones and then from the
// first scrolled cell forward, stopping at the edge of the view; hidden cells
// are jumped over by the sizes' index of shown cells, so the cost depends on
// what is on screen, never on the number of rows, hidden or not.
#include <utility>
#include <vector>

#include "platform/gridsizes.h"
#include "platform/stringgrid.h"

struct TStringGrid::Axis {
    // A shown cell: its index, start coordinate and extent.
    struct Span {
        int index;
        int pos;
        int extent;
    };

    const GridSizes *sizes = nullptr;
    int count = 0;  // ColCount / RowCount
    int fixed = 0;  // FixedCols / FixedRows
    int first = 0;  // LeftCol / TopRow
    int line = 0;   // pixels of grid line after each shown cell
    int view = 0;   // viewport width / height

    int extent(int i) const { return i < 0 || i >= count ? sizes->Default() : sizes->Size(i); }
    // The first shown cell at or after i (count when none), the last one at
    // or before i (-1 when none).
    int next(int i) const { return sizes->NextShown(i); }
    int prev(int i) const { return sizes->PrevShown(i); }

    int fixedExtent() const
    {
        int pos = 0;
        for (int i = next(0); i < fixed; i = next(i + 1))
            pos += extent(i) + line;
        return pos;
    }

    // Start of cell i in the view, or -1 when no part of it is in view.
    int start(int i) const
    {
        if (i < 0 || i >= count || extent(i) <= 0)
            return -1;
        int pos = 0;
        if (i < fixed) {
            for (int j = next(0); j < i; j = next(j + 1))
                pos += extent(j) + line;
            return pos < view ? pos : -1;
        }
        if (i < first)
            return -1;
        pos = fixedExtent();
        for (int j = next(first); j < i; j = next(j + 1)) {
            if (pos >= view)
                return -1;
            pos += extent(j) + line;
        }
        return pos < view ? pos : -1;
    }

    // The shown cell at a coordinate; the line after a cell belongs to it.
    int at(int coord) const
    {
        if (coord < 0 || coord >= view)
            return -1;
        int pos = 0;
        // The fixed cells, then the scrolled ones from the first shown.
        for (const auto &[from, to] : {std::pair{0, fixed}, std::pair{first, count}}) {
            for (int i = next(from); i < to && pos < view; i = next(i + 1)) {
                const int e = extent(i);
                if (coord < pos + e + line)
                    return i;
                pos += e + line;
            }
        }
        return -1;
    }

    // The last scrolled cell wholly in view (first - 1 when there is none).
    int lastFullyShown() const
    {
        int pos = fixedExtent();
        int last = first - 1;
        for (int i = next(first); i < count; i = next(i + 1)) {
            const int e = extent(i);
            if (pos + e > view)
                break;
            pos += e + line;
            last = i;
        }
        return last;
    }

    // The smallest first cell that puts cell i wholly in view (i itself when
    // it is larger than the view).
    int firstToShow(int i) const
    {
        const int avail = view - fixedExtent();
        int used = 0;
        int result = i;
        for (int j = prev(i); j >= fixed; j = prev(j - 1)) {
            const int e = extent(j);
            if (j != i && used + e > avail)
                break;
            used += e + line;
            result = j;
        }
        return result;
    }

    // The fixed cells, then the scrolled ones up to the edge of the view.
    std::vector<Span> shown() const
    {
        std::vector<Span> out;
        int pos = 0;
        for (int i = next(0); i < fixed && pos < view; i = next(i + 1)) {
            out.push_back({i, pos, extent(i)});
            pos += extent(i) + line;
        }
        for (int i = next(first); i < count && pos < view; i = next(i + 1)) {
            out.push_back({i, pos, extent(i)});
            pos += extent(i) + line;
        }
        return out;
    }

    // The largest first cell that still fills the view, counted from the end.
    int maxFirst() const
    {
        const int avail = view - fixedExtent();
        int used = 0;
        int result = -1;
        for (int i = prev(count - 1); i >= fixed; i = prev(i - 1)) {
            const int e = extent(i);
            if (used + e > avail)
                return result < 0 ? i : result;
            used += e + line;
            result = i;
        }
        return fixed; // everything fits
    }
};
